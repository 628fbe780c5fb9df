#include "Framework/Text/TextRange.h"

void FTextRange::CalculateLineRangesFromString(const FString& Input, TArray<FTextRange>& LineRanges)
{
	int32 LineBegin = 0;
	for (int32 Index = 0; Index < Input.Len(); ++Index)
	{
		const TCHAR C = Input[Index];
		if (C != '\r' && C != '\n') { continue; }
		LineRanges.Emplace(LineBegin, Index);
		if (C == '\r' && Index + 1 < Input.Len() && Input[Index + 1] == '\n') { ++Index; }
		LineBegin = Index + 1;
	}
	LineRanges.Emplace(LineBegin, Input.Len());
}
