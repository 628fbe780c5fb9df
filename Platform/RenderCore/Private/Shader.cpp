#include "Shader.h"

namespace
{
	bool IsIdentifierCharacter(TCHAR Character)
	{
		return (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9') || Character == '_';
	}

	// Operators, calls and assignments in one line of code; declarations and braces cost nothing.
	uint32 CountLineInstructions(const FString& Line)
	{
		uint32 Count = 0;
		const int32 Length = Line.Len();
		for (int32 Index = 0; Index < Length; ++Index)
		{
			const TCHAR Character = Line[Index];
			const TCHAR Next = Index + 1 < Length ? Line[Index + 1] : TCHAR(0);
			if (Character == '/' && Next == '/') { break; }
			if (FString(TEXT("+-*/=<>?")).Contains(FString(1, &Character), ESearchCase::CaseSensitive))
			{
				++Count;
				if (Next == '=' || (Character == '-' && Next == '>')) { ++Index; }
			}
			else if (Character == '(' && Index > 0 && IsIdentifierCharacter(Line[Index - 1]))
			{
				++Count;
			}
		}
		return Count;
	}
}

FShaderStatistics MeasureShaderSource(const FString& Source)
{
	FShaderStatistics Statistics;
	TArray<FString> Lines;
	Source.ParseIntoArrayLines(Lines, false);
	bool bInFunction = false;
	for (const FString& Line : Lines)
	{
		const FString Trimmed = Line.TrimStartAndEnd();
		if (Trimmed.StartsWith(TEXT("SamplerState ")))
		{
			++Statistics.NumTextureSamplers;
		}
		if (Trimmed == TEXT("{")) { bInFunction = true; continue; }
		if (Trimmed == TEXT("}")) { bInFunction = false; continue; }
		if (bInFunction)
		{
			Statistics.NumInstructions += CountLineInstructions(Trimmed);
		}
	}
	Statistics.CodeSize = (uint32)Source.Len();
	return Statistics;
}
