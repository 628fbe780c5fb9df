#include "Framework/Text/SlateTextRun.h"
#include "Framework/Text/SlateHyperlinkRun.h"
#include "Framework/Text/SlateTextLayout.h"

namespace
{
	void AppendRange(FString& AppendToText, const FString& Text, const FTextRange& Range)
	{
		AppendToText += Text.Mid(Range.BeginIndex, Range.Len());
	}
}

TSharedRef<FSlateTextRun> FSlateTextRun::Create(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText,
	const FTextBlockStyle& Style, const FTextRange& InRange)
{
	return MakeShareable(new FSlateTextRun(InRunInfo, InText, Style, InRange)).ToSharedRef();
}

FSlateTextRun::FSlateTextRun(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText, const FTextBlockStyle& InStyle, const FTextRange& InRange)
	: RunInfo(InRunInfo), Text(InText), Style(InStyle), Range(InRange)
{
}

void FSlateTextRun::AppendTextTo(FString& AppendToText) const
{
	AppendRange(AppendToText, *Text, Range);
}

TSharedRef<FSlateHyperlinkRun> FSlateHyperlinkRun::Create(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText,
	const FHyperlinkStyle& InStyle, FOnClick InNavigateDelegate, FOnGenerateTooltip InTooltipDelegate,
	FOnGetTooltipText InTooltipTextDelegate, const FTextRange& InRange)
{
	return MakeShareable(new FSlateHyperlinkRun(InRunInfo, InText, InStyle, InNavigateDelegate, InTooltipDelegate, InTooltipTextDelegate, InRange)).ToSharedRef();
}

FSlateHyperlinkRun::FSlateHyperlinkRun(const FRunInfo& InRunInfo, const TSharedRef<const FString>& InText, const FHyperlinkStyle& InStyle,
	FOnClick InNavigateDelegate, FOnGenerateTooltip InTooltipDelegate, FOnGetTooltipText InTooltipTextDelegate, const FTextRange& InRange)
	: RunInfo(InRunInfo)
	, Text(InText)
	, Style(InStyle)
	, Range(InRange)
	, NavigateDelegate(InNavigateDelegate)
	, TooltipDelegate(InTooltipDelegate)
	, TooltipTextDelegate(InTooltipTextDelegate)
{
}

void FSlateHyperlinkRun::AppendTextTo(FString& AppendToText) const
{
	AppendRange(AppendToText, *Text, Range);
}

TSharedRef<FSlateTextLayout> FSlateTextLayout::Create(SWidget* InOwner, FTextBlockStyle InDefaultTextStyle)
{
	return MakeShareable(new FSlateTextLayout(InOwner, MoveTemp(InDefaultTextStyle))).ToSharedRef();
}

FSlateTextLayout::FSlateTextLayout(SWidget* InOwner, FTextBlockStyle InDefaultTextStyle)
	: Owner(InOwner), DefaultTextStyle(MoveTemp(InDefaultTextStyle))
{
}
