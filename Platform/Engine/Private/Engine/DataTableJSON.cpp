// The JSON form of a table: an array of objects, one per row, with the row name under "Name" and
// each member under its display name. Numbers and bools are JSON numbers and bools, arrays and
// sets JSON arrays, maps JSON objects keyed by the key's text; every other value is its text.
#include "Engine/DataTable.h"
#include "DataTableCells.h"
#include "UObject/UnrealType.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonSerializer.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace
{
	const TCHAR* const RowNameKey = TEXT("Name");

	FString ElementText(const FProperty* Property, const void* Value)
	{
		FString Text;
		Property->ExportTextItem(Text, Value, nullptr, nullptr, PPF_None);
		return Text;
	}

	// A float as the double with the same shortest decimal form (0.2f is written 0.2, not 0.20000000298...).
	double FloatAsDouble(float Value)
	{
		char Digits[32];
		const std::to_chars_result End = std::to_chars(Digits, Digits + sizeof(Digits), Value);
		*End.ptr = 0;
		return std::strtod(Digits, nullptr);
	}

	double NumberOf(const FNumericProperty* Numeric, const void* Value)
	{
		if (const FFloatProperty* Float = CastField<FFloatProperty>(Numeric)) { return FloatAsDouble(Float->GetPropertyValue(Value)); }
		return Numeric->IsFloatingPoint() ? Numeric->GetFloatingPointPropertyValue(Value) : (double)Numeric->GetSignedIntPropertyValue(Value);
	}

	TSharedPtr<FJsonValue> WriteValue(const FProperty* Property, const void* Value)
	{
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property); Numeric && !Numeric->IsEnum())
		{
			return MakeShared<FJsonValueNumber>(NumberOf(Numeric, Value));
		}
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) { return MakeShared<FJsonValueBoolean>(Bool->GetPropertyValue(Value)); }
		TArray<TSharedPtr<FJsonValue>> Elements;
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			for (int32 Index = 0; Index < Helper.Num(); ++Index) { Elements.Add(WriteValue(Array->Inner, Helper.GetRawPtr(Index))); }
			return MakeShared<FJsonValueArray>(MoveTemp(Elements));
		}
		if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(Set, Value);
			for (int32 Index = 0; Index < Helper.Num(); ++Index) { Elements.Add(WriteValue(Set->ElementProp, Helper.GetElementPtr(Index))); }
			return MakeShared<FJsonValueArray>(MoveTemp(Elements));
		}
		if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper Helper(Map, Value);
			TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
			for (int32 Index = 0; Index < Helper.Num(); ++Index) { Object->SetField(ElementText(Map->KeyProp, Helper.GetKeyPtr(Index)), WriteValue(Map->ValueProp, Helper.GetValuePtr(Index))); }
			return MakeShared<FJsonValueObject>(Object);
		}
		return MakeShared<FJsonValueString>(ElementText(Property, Value));
	}

	// A scratch element value of a property, destroyed with the holder.
	struct FScratchValue
	{
		explicit FScratchValue(const FProperty* InProperty) : Property(InProperty)
		{
			Memory.SetNumZeroed(FMath::Max(InProperty->GetSize(), 1) + 16);
			Data = (uint8*)(((uintptr_t)Memory.GetData() + 15) & ~(uintptr_t)15);
			Property->InitializeValue(Data);
		}
		~FScratchValue() { Property->DestroyValue(Data); }
		const FProperty* Property;
		TArray<uint8> Memory;
		uint8* Data;
	};

	// Whether the number is one of the property's values: a whole number within an integer type's
	// range, or a number within a float's range.
	bool NumberFits(const FNumericProperty* Numeric, double Number)
	{
		if (Numeric->IsFloatingPoint()) { return !CastField<FFloatProperty>(Numeric) || !std::isfinite(Number) || std::fabs(Number) < 0x1.ffffffp127; }
		if (!std::isfinite(Number) || Number != std::trunc(Number)) { return false; }
		if (Number >= 0x1p63) { return Number < 0x1p64 && Numeric->CanHoldUnsignedValue((uint64)Number); }
		return Number >= -0x1p63 && Numeric->CanHoldSignedValue((int64)Number);
	}

	FString WriteNumber(const FNumericProperty* Numeric, double Number, void* Value)
	{
		if (!NumberFits(Numeric, Number)) { return FString::Printf(TEXT("The number %.17g does not fit type %s."), Number, *Numeric->GetCPPType()); }
		if (Numeric->IsFloatingPoint()) { Numeric->SetFloatingPointPropertyValue(Value, Number); }
		else if (Number >= 0x1p63) { Numeric->SetIntPropertyValue(Value, (uint64)Number); }
		else { Numeric->SetIntPropertyValue(Value, (int64)Number); }
		return FString();
	}

	FString ReadValue(const FProperty* Property, const FJsonValue& Json, void* Value);

	FString ReadElements(const FProperty* Property, const FJsonValue& Json, void* Value)
	{
		const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
		if (!Json.TryGetArray(Elements)) { return TEXT("Expected a JSON array."); }
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			Helper.Resize(Elements->Num());
			for (int32 Index = 0; Index < Elements->Num(); ++Index)
			{
				const FString Problem = ReadValue(Array->Inner, *(*Elements)[Index], Helper.GetRawPtr(Index));
				if (!Problem.IsEmpty()) { return Problem; }
			}
			return FString();
		}
		const FSetProperty* Set = CastField<FSetProperty>(Property);
		FScriptSetHelper Helper(Set, Value);
		Helper.EmptyElements();
		for (const TSharedPtr<FJsonValue>& Element : *Elements)
		{
			FScratchValue Scratch(Set->ElementProp);
			const FString Problem = ReadValue(Set->ElementProp, *Element, Scratch.Data);
			if (!Problem.IsEmpty()) { return Problem; }
			Helper.AddElement(Scratch.Data);
		}
		return FString();
	}

	FString ReadMap(const FMapProperty* Map, const FJsonValue& Json, void* Value)
	{
		const TSharedPtr<FJsonObject>* Object = nullptr;
		if (!Json.TryGetObject(Object)) { return TEXT("Expected a JSON object."); }
		FScriptMapHelper Helper(Map, Value);
		Helper.EmptyValues();
		for (const TPair<FString, TSharedPtr<FJsonValue>>& Pair : (*Object)->Values)
		{
			FScratchValue Key(Map->KeyProp);
			FScratchValue Item(Map->ValueProp);
			FString Problem = DataTableCells::ImportCellText(Pair.Key, Map->KeyProp, Key.Data);
			if (Problem.IsEmpty()) { Problem = ReadValue(Map->ValueProp, *Pair.Value, Item.Data); }
			if (!Problem.IsEmpty()) { return Problem; }
			Helper.AddPair(Key.Data, Item.Data);
		}
		return FString();
	}

	FString ReadValue(const FProperty* Property, const FJsonValue& Json, void* Value)
	{
		if (CastField<FArrayProperty>(Property) || CastField<FSetProperty>(Property)) { return ReadElements(Property, Json, Value); }
		if (const FMapProperty* Map = CastField<FMapProperty>(Property)) { return ReadMap(Map, Json, Value); }
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			bool bValue = false;
			if (Json.TryGetBool(bValue))
			{
				Bool->SetPropertyValue(Value, bValue);
				return FString();
			}
		}
		double Number = 0.0;
		if (Json.Type == EJson::Number && Json.TryGetNumber(Number))
		{
			if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property); Numeric && !Numeric->IsEnum())
			{
				return WriteNumber(Numeric, Number, Value);
			}
		}
		FString Text;
		if (Json.Type == EJson::Array || Json.Type == EJson::Object || Json.IsNull() || !Json.TryGetString(Text))
		{
			return FString::Printf(TEXT("A JSON value of the wrong kind for type %s."), *GetFullCPPType(Property));
		}
		return DataTableCells::ImportCellText(Text, Property, Value);
	}
}

FString UDataTable::GetTableAsJSON(EDataTableExportFlags InDTExportFlags) const
{
	TArray<TSharedPtr<FJsonValue>> Rows;
	const TArray<FProperty*> Properties = RowStruct ? GetTablePropertyArray() : TArray<FProperty*>();
	for (const TPair<FName, uint8*>& Row : RowMap)
	{
		TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
		Object->SetStringField(RowNameKey, Row.Key.ToString());
		for (const FProperty* Property : Properties) { Object->SetField(GetPropertyDisplayName(Property), WriteValue(Property, Property->ContainerPtrToValuePtr<void>(Row.Value))); }
		Rows.Add(MakeShared<FJsonValueObject>(Object));
	}
	FString Text;
	FJsonSerializer::Serialize(Rows, TJsonWriterFactory<>::Create(&Text));
	return Text;
}

TArray<FString> UDataTable::CreateTableFromJSONString(const FString& InString)
{
	TArray<FString> Problems;
	if (!RowStruct)
	{
		Problems.Add(TEXT("No RowStruct specified."));
		return Problems;
	}
	TArray<TSharedPtr<FJsonValue>> Rows;
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(InString), Rows))
	{
		Problems.Add(TEXT("Failed to parse the JSON data: the text is not a JSON array."));
		return Problems;
	}
	ReplaceAllRows();
	const TArray<FProperty*> Properties = GetTablePropertyArray();
	for (int32 Index = 0; Index < Rows.Num(); ++Index)
	{
		const TSharedPtr<FJsonObject>* Object = nullptr;
		FString Name;
		if (!Rows[Index]->TryGetObject(Object) || !(*Object)->TryGetStringField(RowNameKey, Name) || FName(*Name).IsNone() || DataTableCells::HasNulCharacter(Name))
		{
			Problems.Add(FString::Printf(TEXT("Row '%d' is not a JSON object with a \"Name\" (without NUL characters)."), Index));
			continue;
		}
		uint8* Row = AddDefaultRow(FName(*Name));
		if (!Row)
		{
			Problems.Add(FString::Printf(TEXT("Duplicate row name '%s'."), *Name));
			continue;
		}
		for (const FProperty* Property : Properties)
		{
			TSharedPtr<FJsonValue> Value = (*Object)->TryGetField(GetPropertyDisplayName(Property));
			if (!Value.IsValid()) { Value = (*Object)->TryGetField(Property->GetName()); }
			if (!Value.IsValid())
			{
				Problems.Add(FString::Printf(TEXT("Row '%s' is missing an entry for '%s'."), *Name, *GetPropertyDisplayName(Property)));
				continue;
			}
			FScratchValue Scratch(Property);
			const FString Problem = ReadValue(Property, *Value, Scratch.Data);
			if (Problem.IsEmpty()) { Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Row), Scratch.Data); }
			else { Problems.Add(FString::Printf(TEXT("Problem reading '%s' on row '%s' : %s"), *GetPropertyDisplayName(Property), *Name, *Problem)); }
		}
	}
	FreeSpareRows();
	return Problems;
}
