#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Framework/Text/SlateTextLayout.h"
#include "Framework/Text/SlateTextRun.h"
#include "Styling/ISlateStyle.h"

TSharedRef<FRichTextLayoutMarshaller> FRichTextLayoutMarshaller::Create(TArray<TSharedRef<ITextDecorator>> InDecorators,
	const ISlateStyle* const InDecoratorStyleSet)
{
	return Create(nullptr, MoveTemp(InDecorators), InDecoratorStyleSet);
}

TSharedRef<FRichTextLayoutMarshaller> FRichTextLayoutMarshaller::Create(TSharedPtr<IRichTextMarkupParser> InParser,
	TArray<TSharedRef<ITextDecorator>> InDecorators, const ISlateStyle* const InDecoratorStyleSet)
{
	if (!InParser.IsValid())
	{
		InParser = FDefaultRichTextMarkupParser::Create();
	}
	return MakeShareable(new FRichTextLayoutMarshaller(InParser, MoveTemp(InDecorators), InDecoratorStyleSet)).ToSharedRef();
}

FRichTextLayoutMarshaller::FRichTextLayoutMarshaller(TSharedPtr<IRichTextMarkupParser> InParser,
	TArray<TSharedRef<ITextDecorator>> InDecorators, const ISlateStyle* const InDecoratorStyleSet)
	: Parser(MoveTemp(InParser)), Decorators(MoveTemp(InDecorators)), DecoratorStyleSet(InDecoratorStyleSet)
{
}

void FRichTextLayoutMarshaller::SetText(const FString& SourceString, FSlateTextLayout& TargetTextLayout)
{
	TArray<FTextLineParseResults> Lines;
	FString ProcessedString;
	Parser->Process(Lines, SourceString, ProcessedString);

	TArray<FTextLayout::FNewLineData> LinesToAdd;
	for (const FTextLineParseResults& Line : Lines)
	{
		TSharedRef<FString> ModelString = MakeShared<FString>();
		TArray<TSharedRef<IRun>> Runs;
		for (const FTextRunParseResults& TextRun : Line.Runs)
		{
			Runs.Add(CreateRun(TextRun, ProcessedString, ModelString, TargetTextLayout));
		}
		LinesToAdd.Emplace(ModelString, Runs);
	}
	TargetTextLayout.ClearLines();
	TargetTextLayout.AddLines(LinesToAdd);
}

TSharedPtr<ITextDecorator> FRichTextLayoutMarshaller::TryGetDecorator(const FString& Line, const FTextRunParseResults& TextRun) const
{
	for (const TArray<TSharedRef<ITextDecorator>>* List : { &Decorators, &InlineDecorators })
	{
		for (const TSharedRef<ITextDecorator>& Decorator : *List)
		{
			if (Decorator->Supports(TextRun, Line))
			{
				return Decorator;
			}
		}
	}
	return nullptr;
}

TSharedRef<IRun> FRichTextLayoutMarshaller::CreateRun(const FTextRunParseResults& TextRun, const FString& ProcessedString,
	const TSharedRef<FString>& ModelString, FSlateTextLayout& TargetTextLayout) const
{
	if (TSharedPtr<ITextDecorator> Decorator = TryGetDecorator(ProcessedString, TextRun))
	{
		return Decorator->Create(StaticCastSharedRef<FTextLayout>(TargetTextLayout.AsShared()), TextRun, ProcessedString, ModelString, DecoratorStyleSet);
	}

	FRunInfo RunInfo(TextRun.Name);
	for (const auto& Pair : TextRun.MetaData)
	{
		RunInfo.MetaData.Add(Pair.Key, ProcessedString.Mid(Pair.Value.BeginIndex, Pair.Value.Len()));
	}
	const bool bNamedStyle = !TextRun.Name.IsEmpty() && DecoratorStyleSet
		&& DecoratorStyleSet->HasWidgetStyle<FTextBlockStyle>(FName(TextRun.Name));
	const FTextRange& SourceRange = bNamedStyle ? TextRun.ContentRange : TextRun.OriginalRange;
	const FTextBlockStyle& Style = bNamedStyle
		? DecoratorStyleSet->GetWidgetStyle<FTextBlockStyle>(FName(TextRun.Name))
		: TargetTextLayout.GetDefaultTextStyle();

	FTextRange ModelRange;
	ModelRange.BeginIndex = ModelString->Len();
	*ModelString += ProcessedString.Mid(SourceRange.BeginIndex, SourceRange.Len());
	ModelRange.EndIndex = ModelString->Len();
	return FSlateTextRun::Create(RunInfo, ModelString, Style, ModelRange);
}
