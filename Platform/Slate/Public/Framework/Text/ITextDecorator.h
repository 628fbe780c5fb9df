#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/TextRange.h"

class FTextLayout;
class ISlateRun;
class ISlateStyle;

// One run found by a markup parser: the element's name (empty for plain text), the range of the
// whole element in the parsed text, the range of its content, and the range of each attribute's value.
struct SLATE_API FTextRunParseResults
{
	FTextRunParseResults(FString InName, const FTextRange& InOriginalRange)
		: Name(MoveTemp(InName)), OriginalRange(InOriginalRange), ContentRange(InOriginalRange)
	{
	}
	FTextRunParseResults(FString InName, const FTextRange& InOriginalRange, const FTextRange& InContentRange)
		: Name(MoveTemp(InName)), OriginalRange(InOriginalRange), ContentRange(InContentRange)
	{
	}

	FString Name;
	FTextRange OriginalRange;
	FTextRange ContentRange;
	TMap<FString, FTextRange> MetaData;
};

// The runs of one line of parsed text.
struct SLATE_API FTextLineParseResults
{
	FTextLineParseResults() = default;
	explicit FTextLineParseResults(const FTextRange& InRange) : Range(InRange) {}

	FTextRange Range;
	TArray<FTextRunParseResults> Runs;
};

// Makes the runs of the markup elements it supports.
class SLATE_API ITextDecorator
{
public:
	virtual ~ITextDecorator() = default;

	virtual bool Supports(const FTextRunParseResults& RunInfo, const FString& Text) const = 0;
	// Makes the run of the element and appends its text to the line's model text.
	virtual TSharedRef<ISlateRun> Create(const TSharedRef<FTextLayout>& TextLayout, const FTextRunParseResults& RunParseResult,
		const FString& OriginalText, const TSharedRef<FString>& InOutModelText, const ISlateStyle* Style) = 0;
};
