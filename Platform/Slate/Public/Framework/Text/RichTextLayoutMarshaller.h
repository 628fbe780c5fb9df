#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/ITextLayoutMarshaller.h"
#include "Framework/Text/ITextDecorator.h"
#include "Framework/Text/RichTextMarkupProcessing.h"

class FSlateTextLayout;
class IRun;
class ISlateStyle;

// Turns rich-text markup into the runs of a text layout. An element goes to the first decorator
// that supports it; otherwise, when the decorator style set holds a text style of the element's
// name, its content is drawn in that style; any other element is drawn as written, markup
// included, in the layout's default style, as is plain text.
class SLATE_API FRichTextLayoutMarshaller : public ITextLayoutMarshaller
{
public:
	static TSharedRef<FRichTextLayoutMarshaller> Create(TArray<TSharedRef<ITextDecorator>> InDecorators, const ISlateStyle* const InDecoratorStyleSet);
	static TSharedRef<FRichTextLayoutMarshaller> Create(TSharedPtr<IRichTextMarkupParser> InParser,
		TArray<TSharedRef<ITextDecorator>> InDecorators, const ISlateStyle* const InDecoratorStyleSet);

	// Replaces the lines of the layout with those of the markup.
	void SetText(const FString& SourceString, FSlateTextLayout& TargetTextLayout);

	void AppendInlineDecorator(const TSharedRef<ITextDecorator>& DecoratorToAdd) { InlineDecorators.Add(DecoratorToAdd); }
	const ISlateStyle* GetDecoratorStyleSet() const { return DecoratorStyleSet; }
	void SetDecoratorStyleSet(const ISlateStyle* const InDecoratorStyleSet) { DecoratorStyleSet = InDecoratorStyleSet; }

protected:
	FRichTextLayoutMarshaller(TSharedPtr<IRichTextMarkupParser> InParser, TArray<TSharedRef<ITextDecorator>> InDecorators,
		const ISlateStyle* const InDecoratorStyleSet);

	TSharedPtr<ITextDecorator> TryGetDecorator(const FString& Line, const FTextRunParseResults& TextRun) const;
	TSharedRef<IRun> CreateRun(const FTextRunParseResults& TextRun, const FString& ProcessedString,
		const TSharedRef<FString>& ModelString, FSlateTextLayout& TargetTextLayout) const;

	TSharedPtr<IRichTextMarkupParser> Parser;
	TArray<TSharedRef<ITextDecorator>> Decorators;
	TArray<TSharedRef<ITextDecorator>> InlineDecorators;
	const ISlateStyle* DecoratorStyleSet;
};
