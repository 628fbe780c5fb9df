/*
 * Keeps FText display strings as shared immutable FStrings, with an empty text held as a null
 * pointer, and builds localized and formatted texts on top of them.
 */
#include "Internationalization/Text.h"

const FString& FText::ToString() const
{
	static const FString EmptyString;
	return Source ? *Source : EmptyString;
}

void FText::SetSource(FString&& Text)
{
	Source = Text.IsEmpty() ? FTextDisplayStringPtr() : FTextDisplayStringPtr(MakeShared<const FString>(MoveTemp(Text)));
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::MakeLocalized(const TCHAR* InNamespace, const TCHAR* InKey, const TCHAR* InSource)
{
	FText Result;
	Result.SetSource(FString(InSource));
	Result.Namespace = InNamespace;
	Result.Key = InKey;
	return Result;
}

FText FText::Format(const FText& Pattern, const TArray<FText>& Arguments)
{
	FString Result = Pattern.ToString();
	for (int32 Index = 0; Index < Arguments.Num(); ++Index)
	{
		// Placeholders are replaced in index order. Example: "{0} of {1}" with "3" and "5" gives
		// "3 of 5". A "{2}" with only two arguments stays as written.
		Result.ReplaceInline(FString::Printf(TEXT("{%d}"), Index), Arguments[Index].ToString(), ESearchCase::CaseSensitive);
	}
	return FromString(MoveTemp(Result));
}
