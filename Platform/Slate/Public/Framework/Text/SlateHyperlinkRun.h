#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/ISlateRun.h"
#include "Styling/SlateTypes.h"
#include "Widgets/IToolTip.h"

// A run drawn as a link; clicking it hands the run's attributes to the navigate delegate.
class SLATE_API FSlateHyperlinkRun : public ISlateRun, public TSharedFromThis<FSlateHyperlinkRun>
{
public:
	typedef TMap<FString, FString> FMetadata;
	DECLARE_DELEGATE_OneParam(FOnClick, const FMetadata&);
	DECLARE_DELEGATE_RetVal_OneParam(FText, FOnGetTooltipText, const FMetadata&);
	DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<IToolTip>, FOnGenerateTooltip, const FMetadata&);

	static TSharedRef<FSlateHyperlinkRun> Create(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText,
		const FHyperlinkStyle& InStyle, FOnClick InNavigateDelegate, FOnGenerateTooltip InTooltipDelegate,
		FOnGetTooltipText InTooltipTextDelegate, const FTextRange& InRange);

	virtual FTextRange GetTextRange() const override { return Range; }
	virtual const FRunInfo& GetRunInfo() const override { return RunInfo; }
	virtual void AppendTextTo(FString& AppendToText) const override;

	// Stand-in accessor: the style the link is drawn in.
	const FHyperlinkStyle& GetHyperlinkStyle() const { return Style; }
	// Stand-in driver: a click on the link.
	void OnNavigate() const { NavigateDelegate.ExecuteIfBound(RunInfo.MetaData); }

protected:
	FSlateHyperlinkRun(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText, const FHyperlinkStyle& InStyle,
		FOnClick InNavigateDelegate, FOnGenerateTooltip InTooltipDelegate, FOnGetTooltipText InTooltipTextDelegate, const FTextRange& InRange);

	FRunInfo RunInfo;
	TSharedRef<const FString> Text;
	FHyperlinkStyle Style;
	FTextRange Range;
	FOnClick NavigateDelegate;
	FOnGenerateTooltip TooltipDelegate;
	FOnGetTooltipText TooltipTextDelegate;
};
