#pragma once
#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Types/SlateStructs.h"

// What a toast notification shows and how long: its text, icon and width, its hyperlink, and its
// fade-in, stay and fade-out times in seconds. A fire-and-forget toast goes by itself once its
// time is up; any other stays until it is told to fade out.
struct FNotificationInfo
{
	explicit FNotificationInfo(const FText& InText) : Text(InText) {}

	TAttribute<FText> Text;
	const FSlateBrush* Image = nullptr;
	float FadeInDuration = 0.5f;
	float FadeOutDuration = 2.0f;
	float ExpireDuration = 1.0f;
	bool bUseThrobber = false;
	bool bUseSuccessFailIcons = true;
	bool bUseLargeFont = true;
	// The toast's width; the list's own width when unset.
	FOptionalSize WidthOverride;
	bool bFireAndForget = true;
	// Run when the hyperlink is clicked; the hyperlink shows HyperlinkText.
	FSimpleDelegate Hyperlink;
	TAttribute<FText> HyperlinkText;
};

// One toast that the notification manager shows. Headless: nothing is drawn; the toast keeps what
// it shows and the times of the virtual clock at which it fades, and tests click its hyperlink.
class SLATE_API SNotificationItem : public TSharedFromThis<SNotificationItem>
{
public:
	SNotificationItem(const FNotificationInfo& InInfo, double InShownTime);

	void SetText(const TAttribute<FText>& InText) { Info.Text = InText; }
	void SetExpireDuration(float InExpireDuration) { Info.ExpireDuration = InExpireDuration; }
	// Starts the fade-out now (a fire-and-forget toast that is already fading keeps its times).
	void ExpireAndFadeout();

	// Stand-in drivers and readers.
	const FNotificationInfo& GetInfo() const { return Info; }
	FText GetText() const { return Info.Text.Get(FText()); }
	FText GetHyperlinkText() const { return Info.HyperlinkText.Get(FText()); }
	double GetShownTime() const { return ShownTime; }
	// When the toast starts to fade out; unset while it waits to be told.
	TOptional<double> GetExpireTime() const { return ExpireTime; }
	// Whether the toast is still on screen at the time of the virtual clock.
	bool IsShown() const;
	// Clicks the hyperlink: runs its delegate when the toast is on screen and has one bound.
	bool ClickHyperlink();

private:
	FNotificationInfo Info;
	double ShownTime;
	TOptional<double> ExpireTime;
};
