#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/TextLayout.h"
#include "Styling/SlateTypes.h"

class SWidget;

// The text layout of a Slate text widget: its lines, and the style of text that names no style.
class SLATE_API FSlateTextLayout : public FTextLayout, public TSharedFromThis<FSlateTextLayout>
{
public:
	static TSharedRef<FSlateTextLayout> Create(SWidget* InOwner, FTextBlockStyle InDefaultTextStyle);

	const FTextBlockStyle& GetDefaultTextStyle() const { return DefaultTextStyle; }
	void SetDefaultTextStyle(FTextBlockStyle InDefaultTextStyle) { DefaultTextStyle = MoveTemp(InDefaultTextStyle); }

protected:
	FSlateTextLayout(SWidget* InOwner, FTextBlockStyle InDefaultTextStyle);

	SWidget* Owner;
	FTextBlockStyle DefaultTextStyle;
};
