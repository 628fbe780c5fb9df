#pragma once
#include "CoreMinimal.h"
#include <initializer_list>

// The texts as an engine array of strings, for comparing with what the code under test returns.
inline TArray<FString> Strings(std::initializer_list<const TCHAR*> Texts)
{
	TArray<FString> Result;
	for (const TCHAR* Text : Texts) { Result.Add(Text); }
	return Result;
}
