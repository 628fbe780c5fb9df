// The text forms of struct values and of the parameter defaults that reflected functions record.
#include "ObjectSystemInternals.h"
#include "PropertyText.h"
#include "UObject/UnrealType.h"
#include <cstdlib>

void UScriptStruct::ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope, bool bAllowNativeOverride) const
{
	// When ExportTextItem returns false, the member-by-member form below is written instead.
	if (bAllowNativeOverride && CppStructOps && CppStructOps->HasExportTextItem()
		&& CppStructOps->ExportTextItem(ValueStr, Value, Defaults, OwnerObject, PortFlags, ExportRootScope))
	{
		return;
	}
	ValueStr.AppendChar('(');
	bool bFirst = true;
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		// Deprecated members are never written.
		if (It->HasAnyPropertyFlags(CPF_Deprecated)) { continue; }
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			// Against defaults, only the members that differ are written.
			if (Defaults && It->Identical_InContainer(Value, Defaults, Index, PortFlags)) { continue; }
			if (!bFirst) { ValueStr.AppendChar(','); }
			bFirst = false;
			// A member Pos with ArrayDim 2 is written as "Pos[0]=...,Pos[1]=...", and with
			// ArrayDim 1 as "Pos=...".
			ValueStr += It->ArrayDim > 1 ? FString::Printf(TEXT("%s[%d]="), *It->GetName(), Index) : It->GetName() + TEXT("=");
			// Members are exported delimited, so their text can be read back by stopping at ',' or
			// ')'.
			It->ExportText_InContainer(Index, ValueStr, Value, Defaults, OwnerObject, PortFlags | PPF_Delimited, ExportRootScope);
		}
	}
	ValueStr.AppendChar(')');
}

const TCHAR* UScriptStruct::ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText, const FString& StructName, bool bAllowNativeOverride) const
{
	// With a native import the generic parser is never tried, and ImportTextItem moves Cursor past
	// what it read.
	if (bAllowNativeOverride && CppStructOps && CppStructOps->HasImportTextItem())
	{
		const TCHAR* Cursor = Buffer;
		return CppStructOps->ImportTextItem(Cursor, Value, PortFlags, OwnerObject, ErrorText) ? Cursor : nullptr;
	}
	const TCHAR* Cursor = PropertyText::Expect(Buffer, '(');
	if (!Cursor) { return nullptr; }
	for (;;)
	{
		Cursor = PropertyText::SkipWhitespace(Cursor);
		// This ends the text, so "()" reads no members and "(A=1,)" accepts the trailing comma.
		if (*Cursor == ')') { return Cursor + 1; }
		FString MemberName;
		Cursor = PropertyText::ReadIdentifier(Cursor, MemberName);
		if (!Cursor) { return nullptr; }
		int32 Index = 0;
		// "Pos[1]=" sets Index to 1, and a name without brackets uses index 0.
		if (const TCHAR* Bracket = PropertyText::Expect(Cursor, '['))
		{
			char* End = nullptr;
			Index = (int32)std::strtol(Bracket, &End, 10);
			Cursor = PropertyText::Expect(End, ']');
			if (!Cursor) { return nullptr; }
		}
		Cursor = PropertyText::Expect(Cursor, '=');
		if (!Cursor) { return nullptr; }
		FProperty* Member = FindPropertyByName(FName(*MemberName));
		if (!Member) { Member = CustomFindProperty(FName(*MemberName)); }
		// An index outside the member's array is treated like an unknown member and skipped.
		if (!Member || Index < 0 || Index >= Member->ArrayDim)
		{
			// As the engine does, the other members are still read; the error device hears of it.
			if (ErrorText) { ErrorText->Logf(TEXT("Importing %s: %s has no member %s"), *StructName, *GetName(), *MemberName); }
			else { UE_LOG(LogProperty, Warning, TEXT("Importing %s: %s has no member %s"), *StructName, *GetName(), *MemberName); }
			Cursor = PropertyText::SkipValue(Cursor);
		}
		else
		{
			Cursor = PropertyText::ImportElement(Member, Cursor, Member->ContainerPtrToValuePtr<void>(Value, Index), PortFlags, OwnerObject, ErrorText, true);
		}
		if (!Cursor) { return nullptr; }
		Cursor = PropertyText::SkipWhitespace(Cursor);
		if (*Cursor == ',') { ++Cursor; }
		else if (*Cursor != ')') { return nullptr; }
	}
}

namespace
{
	// "1.000000,2.000000,3.000000": the members of a struct of numbers, in order.
	bool ImportNumberList(const FStructProperty* Property, const FString& Text, void* Value)
	{
		TArray<FString> Parts;
		// Empty parts are kept, so "1,,3" fails on its empty number.
		Text.ParseIntoArray(Parts, TEXT(","), false);
		int32 Part = 0;
		// The parts are assigned to the numeric members in the order they are iterated, each as a
		// floating-point value.
		for (TFieldIterator<FNumericProperty> It(Property->Struct); It; ++It)
		{
			if (Part >= Parts.Num()) { return false; }
			const FString Number = Parts[Part++].TrimStartAndEnd();
			char* End = nullptr;
			const double Parsed = std::strtod(*Number, &End);
			if (Number.IsEmpty() || *End) { return false; }
			It->SetFloatingPointPropertyValue(It->ContainerPtrToValuePtr<void>(Value), Parsed);
		}
		// With three numeric members, "1,2,3" succeeds, "1,2" fails inside the loop, and "1,2,3,4"
		// fails here.
		return Part == Parts.Num();
	}
}

bool ImportCppDefaultValue(const FProperty* Property, const FString& DefaultText, void* Value)
{
	if (!Property || !Value) { return false; }
	// An empty default succeeds and leaves the value as it was initialised.
	if (DefaultText.IsEmpty()) { return true; }
	const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
	// A struct default like "0.0,1.0", not wrapped in parentheses, is read as a list of numbers;
	// any other default goes through ImportText.
	if (StructProperty && !DefaultText.StartsWith(TEXT("(")) && DefaultText.Contains(TEXT(",")))
	{
		return ImportNumberList(StructProperty, DefaultText, Value);
	}
	const TCHAR* End = Property->ImportText(*DefaultText, Value, PPF_None, nullptr);
	// Anything other than whitespace after the value makes the default fail.
	return End && !*PropertyText::SkipWhitespace(End);
}
