#pragma once
#include "UObject/NameTypes.h"
#include "Templates/SharedPointer.h"

// The string a text shows, shared by every copy of the text and never changed.
typedef TSharedPtr<const FString> FTextDisplayStringPtr;

// Display text. The stand-in keeps the source string; namespaces and keys are
// recorded for localized texts so that tests can tell them apart. As the engine's texts share
// their data, copies of a text share its string: copying a text costs nothing whatever its
// length, and a text handed on unchanged is known by its string, not by its characters.
class CORE_API FText
{
public:
	FText() = default;

	static FText FromString(const FString& Text) { return FromString(FString(Text)); }
	static FText FromString(FString&& Text) { FText Result; Result.SetSource(MoveTemp(Text)); return Result; }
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

	const FString& ToString() const;
	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool IsEmptyOrWhitespace() const { return ToString().TrimStartAndEnd().IsEmpty(); }
	// Copies of one text are identical at once; other texts when their strings are equal.
	bool IdenticalTo(const FText& Other) const { return Source == Other.Source || ToString().Equals(Other.ToString()); }
	bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString()); }
	const FString& GetNamespace() const { return Namespace; }
	const FString& GetKey() const { return Key; }

private:
	void SetSource(FString&& Text);

	// Null for an empty text, so that the many empty texts allocate nothing.
	FTextDisplayStringPtr Source;
	FString Namespace;
	FString Key;

	friend class FTextInspector;
};

// What the engine lets its own systems see of a text beyond its string.
class CORE_API FTextInspector
{
public:
	// The string the text and all its copies share; null for an empty text.
	static FTextDisplayStringPtr GetSharedDisplayString(const FText& Text) { return Text.Source; }
};

#define NSLOCTEXT(InNamespace, InKey, InText) FText::MakeLocalized(TEXT(InNamespace), TEXT(InKey), TEXT(InText))
#define LOCTEXT(InKey, InText) FText::MakeLocalized(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InText))
#define INVTEXT(InText) FText::AsCultureInvariant(TEXT(InText))
