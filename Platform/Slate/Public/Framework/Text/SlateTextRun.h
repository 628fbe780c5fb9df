#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/ISlateRun.h"
#include "Styling/SlateTypes.h"

// A run of plain text in one text style, over a range of its line's text.
class SLATE_API FSlateTextRun : public ISlateRun, public TSharedFromThis<FSlateTextRun>
{
public:
	static TSharedRef<FSlateTextRun> Create(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText,
		const FTextBlockStyle& Style, const FTextRange& InRange);

	virtual FTextRange GetTextRange() const override { return Range; }
	virtual const FRunInfo& GetRunInfo() const override { return RunInfo; }
	virtual void AppendTextTo(FString& AppendToText) const override;

	// Stand-in accessor: the style the run is drawn in.
	const FTextBlockStyle& GetTextStyle() const { return Style; }

protected:
	FSlateTextRun(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText, const FTextBlockStyle& InStyle, const FTextRange& InRange);

	FRunInfo RunInfo;
	TSharedRef<const FString> Text;
	FTextBlockStyle Style;
	FTextRange Range;
};
