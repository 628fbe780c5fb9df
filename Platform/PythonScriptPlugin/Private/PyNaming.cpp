/*
 * Turns reflected C++ names into the names Python scripts use. PythonizeName splits a name into
 * words at case changes, puts every letter in the requested case, then guards the result against a
 * leading digit and against Python keywords. The property and enum-entry helpers strip a bool
 * prefix or take a ScriptName override before passing the name to it. Enum type names skip that
 * conversion and keep their own case.
 */
#include "PyNaming.h"
#include "UObject/UnrealType.h"

namespace
{
	bool IsPythonKeyword(const FString& Name)
	{
		// The check runs on the already converted name, so with lower case "Class" becomes
		// "class", which matches here and gets "class_".
		static const TCHAR* const Keywords[] = { TEXT("and"), TEXT("as"), TEXT("assert"), TEXT("async"), TEXT("await"), TEXT("break"),
			TEXT("class"), TEXT("continue"), TEXT("def"), TEXT("del"), TEXT("elif"), TEXT("else"), TEXT("except"), TEXT("finally"),
			TEXT("for"), TEXT("from"), TEXT("global"), TEXT("if"), TEXT("import"), TEXT("in"), TEXT("is"), TEXT("lambda"),
			TEXT("nonlocal"), TEXT("not"), TEXT("or"), TEXT("pass"), TEXT("raise"), TEXT("return"), TEXT("try"), TEXT("while"),
			TEXT("with"), TEXT("yield") };
		for (const TCHAR* Keyword : Keywords)
		{
			if (Name.ToStd() == Keyword) { return true; }
		}
		return false;
	}

	// A word starts at an upper-case letter that follows a lower-case one, or that ends an
	// acronym (an upper-case letter followed by a lower-case one after another upper-case one).
	bool StartsWord(const FString& Name, int32 Index)
	{
		// Index 0 never starts a word, so splitting alone adds no leading "_"; in "GetHLSLCode"
		// only "H" (after "t") and "C" (after "L", before "o") start words.
		if (Index == 0 || !FChar::IsUpper(Name[Index])) { return false; }
		const TCHAR Previous = Name[Index - 1];
		if (FChar::IsLower(Previous)) { return true; }
		return FChar::IsUpper(Previous) && Index + 1 < Name.Len() && FChar::IsLower(Name[Index + 1]);
	}
}

FString PythonizeName(const FString& Name, EPyNameCase Case)
{
	FString Result;
	for (int32 Index = 0; Index < Name.Len(); ++Index)
	{
		if (StartsWord(Name, Index)) { Result.AppendChar('_'); }
		const TCHAR Char = Name[Index];
		Result.AppendChar(Case == EPyNameCase::Lower ? FChar::ToLower(Char) : FChar::ToUpper(Char));
	}
	// "3DWidget" becomes "3d_widget" here, then "_3d_widget".
	if (Result.Len() > 0 && FChar::IsDigit(Result[0])) { Result = TEXT("_") + Result; }
	if (IsPythonKeyword(Result)) { Result.AppendChar('_'); }
	return Result;
}

FString PythonizePropertyName(const FProperty* Property)
{
	FString Name = Property->GetName();
	// Only a bool loses the prefix, and only when an upper-case letter follows "b"; a non-bool
	// "bValue" becomes "b_value".
	if (CastField<FBoolProperty>(Property) && Name.Len() > 1 && Name[0] == 'b' && FChar::IsUpper(Name[1]))
	{
		Name = Name.RightChop(1);
	}
	return PythonizeName(Name);
}

FString PythonizeEnumName(const UEnum* Enum)
{
	const FString ScriptName = Enum->GetMetaData(TEXT("ScriptName"));
	if (!ScriptName.IsEmpty()) { return ScriptName; }
	const FString Name = Enum->GetName();
	const bool bHasTypePrefix = Name.Len() > 1 && Name[0] == 'E' && FChar::IsUpper(Name[1]);
	return bHasTypePrefix ? Name.RightChop(1) : Name;
}

FString PythonizeEnumEntryName(const UEnum* Enum, int32 EntryIndex)
{
	const FString ScriptName = Enum->GetMetaData(TEXT("ScriptName"), EntryIndex);
	return PythonizeName(ScriptName.IsEmpty() ? Enum->GetNameStringByIndex(EntryIndex) : ScriptName, EPyNameCase::Upper);
}
