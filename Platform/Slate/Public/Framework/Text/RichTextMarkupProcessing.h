#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/ITextDecorator.h"

// Splits rich-text markup into lines and runs.
class SLATE_API IRichTextMarkupParser
{
public:
	virtual ~IRichTextMarkupParser() = default;
	// Fills Results with the lines and runs of Input; Output is Input with its escape sequences
	// resolved, and every range of Results points into Output.
	virtual void Process(TArray<FTextLineParseResults>& Results, const FString& Input, FString& Output) = 0;
};

// The engine's markup: <Name attr="value">content</> and <Name attr="value"/> on one line;
// everything else is plain text. &quot; &lt; &gt; and &amp; stand for " < > and &.
// An element that is not closed on its line stays plain text.
class SLATE_API FDefaultRichTextMarkupParser : public IRichTextMarkupParser
{
public:
	static TSharedRef<FDefaultRichTextMarkupParser> Create();
	virtual void Process(TArray<FTextLineParseResults>& Results, const FString& Input, FString& Output) override;
};
