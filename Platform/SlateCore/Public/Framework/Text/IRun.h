#pragma once
#include "CoreMinimal.h"
#include "Framework/Text/TextRange.h"

// What a run of text is: the name of the markup element it came from and that element's
// attributes, keyed without regard to case.
struct SLATECORE_API FRunInfo
{
	FRunInfo() = default;
	explicit FRunInfo(FString InName) : Name(MoveTemp(InName)) {}

	FString Name;
	TMap<FString, FString> MetaData;
};

// One run of a line of a text layout: a range of the line's text drawn one way.
class SLATECORE_API IRun
{
public:
	virtual ~IRun() = default;

	virtual FTextRange GetTextRange() const = 0;
	virtual const FRunInfo& GetRunInfo() const = 0;
	// Appends the run's characters to Text.
	virtual void AppendTextTo(FString& Text) const = 0;
};
