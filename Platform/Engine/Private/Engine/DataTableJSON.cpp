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

	// Integers exactly, whatever their size; floats as the shortest decimal that reads back.
	TSharedPtr<FJsonValue> NumberValue(const FNumericProperty* Numeric, const void* Value)
	{
		if (const FFloatProperty* Float = CastField<FFloatProperty>(Numeric)) { return MakeShared<FJsonValueNumber>(FloatAsDouble(Float->GetPropertyValue(Value))); }
		if (Numeric->IsFloatingPoint()) { return MakeShared<FJsonValueNumber>(Numeric->GetFloatingPointPropertyValue(Value)); }
		if (Numeric->CanHoldSignedValue(-1)) { return UE::Json::MakeIntegerValue((int64)Numeric->GetSignedIntPropertyValue(Value)); }
		return UE::Json::MakeIntegerValue((uint64)Numeric->GetUnsignedIntPropertyValue(Value));
	}

	TSharedPtr<FJsonValue> WriteValue(const FProperty* Property, const void* Value)
	{
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property); Numeric && !Numeric->IsEnum())
		{
			return NumberValue(Numeric, Value);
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

	// Names the number as the text gave it when it was kept as its digits, else by its double.
	FString NumberDoesNotFit(const FNumericProperty* Numeric, const FJsonValue& Json, double Number)
	{
		if (const FJsonValueNumberString* Digits = dynamic_cast<const FJsonValueNumberString*>(&Json))
		{
			return FString::Printf(TEXT("The number %s does not fit type %s."), *Digits->AsString(), *Numeric->GetCPPType());
		}
		return FString::Printf(TEXT("The number %.17g does not fit type %s."), Number, *Numeric->GetCPPType());
	}

	// A float within its type's range (a double takes any finite number).
	FString WriteFloatingPoint(const FNumericProperty* Numeric, const FJsonValue& Json, void* Value)
	{
		double Number = 0.0;
		if (!Json.TryGetNumber(Number) || (CastField<FFloatProperty>(Numeric) && std::fabs(Number) >= 0x1.ffffffp127)) { return NumberDoesNotFit(Numeric, Json, Number); }
		Numeric->SetFloatingPointPropertyValue(Value, Number);
		return FString();
	}

	// A whole number within the integer type's range, read digit for digit.
	FString WriteInteger(const FNumericProperty* Numeric, const FJsonValue& Json, void* Value)
	{
		double Number = 0.0;
		int64 Signed = 0;
		uint64 Unsigned = 0;
		if (!Json.TryGetNumber(Number) || Number != std::trunc(Number)) { return NumberDoesNotFit(Numeric, Json, Number); }
		if (Json.TryGetNumber(Signed) && Numeric->CanHoldSignedValue(Signed)) { Numeric->SetIntPropertyValue(Value, Signed); }
		else if (Json.TryGetNumber(Unsigned) && Numeric->CanHoldUnsignedValue(Unsigned)) { Numeric->SetIntPropertyValue(Value, Unsigned); }
		else { return NumberDoesNotFit(Numeric, Json, Number); }
		return FString();
	}

	FString WriteNumber(const FNumericProperty* Numeric, const FJsonValue& Json, void* Value)
	{
		return Numeric->IsFloatingPoint() ? WriteFloatingPoint(Numeric, Json, Value) : WriteInteger(Numeric, Json, Value);
	}

	FString ReadValue(const FProperty* Property, const FJsonValue& Json, void* Value, bool* bOutWritten = nullptr);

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

	// The problem of reading the JSON value into the property's value; bOutWritten is set for a
	// cell text whose import wrote the value despite a problem (a struct naming unknown members).
	FString ReadValue(const FProperty* Property, const FJsonValue& Json, void* Value, bool* bOutWritten)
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
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property); Json.Type == EJson::Number && Numeric && !Numeric->IsEnum())
		{
			return WriteNumber(Numeric, Json, Value);
		}
		FString Text;
		if (Json.Type == EJson::Array || Json.Type == EJson::Object || Json.IsNull() || !Json.TryGetString(Text))
		{
			return FString::Printf(TEXT("A JSON value of the wrong kind for type %s."), *GetFullCPPType(Property));
		}
		return DataTableCells::ImportCellText(Text, Property, Value, bOutWritten);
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
	const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<>::Create(InString);
	// A number past the double range reads, so that the cell it stands in reports it.
	if (!UE::Json::DeserializeKeepingNumbersPastDouble(Reader, Rows))
	{
		Problems.Add(FString::Printf(TEXT("Failed to parse the JSON data. Error: %s"), *Reader->GetErrorMessage()));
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
			bool bWritten = false;
			const FString Problem = ReadValue(Property, *Value, Scratch.Data, &bWritten);
			if (Problem.IsEmpty() || bWritten) { Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Row), Scratch.Data); }
			if (!Problem.IsEmpty()) { Problems.Add(FString::Printf(TEXT("Problem reading '%s' on row '%s' : %s"), *GetPropertyDisplayName(Property), *Name, *Problem)); }
		}
	}
	FreeSpareRows();
	return Problems;
}
