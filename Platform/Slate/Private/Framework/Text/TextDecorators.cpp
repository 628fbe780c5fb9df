#include "Framework/Text/TextDecorators.h"
#include "Framework/Text/TextLayout.h"
#include "Styling/CoreStyle.h"

namespace
{
	FString RangeText(const FString& Text, const FTextRange& Range)
	{
		return Text.Mid(Range.BeginIndex, Range.Len());
	}
}

TSharedRef<FHyperlinkDecorator> FHyperlinkDecorator::Create(FString Id, const FSlateHyperlinkRun::FOnClick& NavigateDelegate,
	const FSlateHyperlinkRun::FOnGetTooltipText& ToolTipTextDelegate, const FSlateHyperlinkRun::FOnGenerateTooltip& ToolTipDelegate)
{
	return MakeShareable(new FHyperlinkDecorator(MoveTemp(Id), NavigateDelegate, ToolTipTextDelegate, ToolTipDelegate)).ToSharedRef();
}

FHyperlinkDecorator::FHyperlinkDecorator(FString InId, const FSlateHyperlinkRun::FOnClick& InNavigateDelegate,
	const FSlateHyperlinkRun::FOnGetTooltipText& InToolTipTextDelegate, const FSlateHyperlinkRun::FOnGenerateTooltip& InToolTipDelegate)
	: NavigateDelegate(InNavigateDelegate), Id(MoveTemp(InId)), ToolTipTextDelegate(InToolTipTextDelegate), ToolTipDelegate(InToolTipDelegate)
{
}

bool FHyperlinkDecorator::Supports(const FTextRunParseResults& RunParseResult, const FString& Text) const
{
	const FTextRange* IdRange = RunParseResult.MetaData.Find(TEXT("id"));
	const FString RunId = IdRange ? RangeText(Text, *IdRange) : FString();
	return RunParseResult.Name == TEXT("a") && RunId == Id;
}

TSharedRef<ISlateRun> FHyperlinkDecorator::Create(const TSharedRef<FTextLayout>& TextLayout, const FTextRunParseResults& RunParseResult,
	const FString& OriginalText, const TSharedRef<FString>& InOutModelText, const ISlateStyle* Style)
{
	FString StyleName = TEXT("Hyperlink");
	FRunInfo RunInfo(RunParseResult.Name);
	for (const auto& Pair : RunParseResult.MetaData)
	{
		RunInfo.MetaData.Add(Pair.Key, RangeText(OriginalText, Pair.Value));
	}
	if (const FString* RequestedStyle = RunInfo.MetaData.Find(TEXT("style")))
	{
		StyleName = *RequestedStyle;
	}

	FTextRange ModelRange;
	ModelRange.BeginIndex = InOutModelText->Len();
	*InOutModelText += RangeText(OriginalText, RunParseResult.ContentRange);
	ModelRange.EndIndex = InOutModelText->Len();

	if (!Style || !Style->HasWidgetStyle<FHyperlinkStyle>(FName(StyleName)))
	{
		Style = &FCoreStyle::Get();
	}
	return FSlateHyperlinkRun::Create(RunInfo, InOutModelText, Style->GetWidgetStyle<FHyperlinkStyle>(FName(StyleName)),
		NavigateDelegate, ToolTipDelegate, ToolTipTextDelegate, ModelRange);
}
