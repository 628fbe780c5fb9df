#pragma once
#include "UObject/NameTypes.h"

// Display text. The stand-in keeps the source string; namespaces and keys are
// recorded for localized texts so that tests can tell them apart.
class CORE_API FText
{
public:
	FText() = default;

	static FText FromString(const FString& Text) { FText Result; Result.Source = Text; return Result; }
	static FText FromName(const FName& Name) { return FromString(Name.ToString()); }
	static FText AsCultureInvariant(const FString& Text) { return FromString(Text); }
	static FText AsNumber(int32 Value) { return FromString(FString::FromInt(Value)); }
	static FText AsNumber(double Value) { return FromString(FString::SanitizeFloat(Value, 0)); }
	static const FText& GetEmpty();
	static FText MakeLocalized(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source);
	// Replaces "{0}", "{1}" ... with the given texts.
	static FText Format(const FText& Pattern, const TArray<FText>& Arguments);
	template <typename... ArgTypes> static FText Format(const FText& Pattern, const ArgTypes&... Arguments)
	{
		return Format(Pattern, TArray<FText>{ Arguments... });
	}

	const FString& ToString() const { return Source; }
	bool IsEmpty() const { return Source.IsEmpty(); }
	bool IsEmptyOrWhitespace() const { return Source.TrimStartAndEnd().IsEmpty(); }
	bool IdenticalTo(const FText& Other) const { return Source.Equals(Other.Source); }
	bool EqualTo(const FText& Other) const { return Source.Equals(Other.Source); }
	const FString& GetNamespace() const { return Namespace; }
	const FString& GetKey() const { return Key; }

private:
	FString Source;
	FString Namespace;
	FString Key;
};

#define NSLOCTEXT(InNamespace, InKey, InText) FText::MakeLocalized(TEXT(InNamespace), TEXT(InKey), TEXT(InText))
#define LOCTEXT(InKey, InText) FText::MakeLocalized(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InText))
#define INVTEXT(InText) FText::AsCultureInvariant(TEXT(InText))
