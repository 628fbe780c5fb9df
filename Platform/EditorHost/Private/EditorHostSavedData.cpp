/*
 * Turns a package already in memory into nested Python values for the script call saved_contents.
 * PackageContents finds the package and, for each object that PackageFile::SavedObjects yields,
 * records the class path, the properties PackageFile::IsSavedProperty accepts, and the data kept
 * outside properties. PropertyValue picks a reader by property kind. StructValue, ArrayValue,
 * SetValue and MapValue pass each member or element pointer back to PropertyValue, so nesting of
 * any depth is followed. Nothing is kept between calls.
 */
#include "EditorHostDrivers.h"
#include "Engine/DataTable.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/UnrealType.h"

// What a package holds in memory, as plain Python values read from the property system rather than
// from its text export, so that a test compares what one editor saved with what the next one
// loaded without trusting the format in between.
namespace
{
	// Declared ahead because the container readers below call it, and it calls them.
	py::object PropertyValue(const FProperty* Property, const void* Value);

	py::object ObjectPath(const UObject* Object)
	{
		return Object ? py::object(ToPythonText(Object->GetPathName())) : py::object(py::none());
	}

	py::object NumericValue(const FNumericProperty* Property, const void* Value)
	{
		// Float and double both become a Python float.
		if (Property->IsFloatingPoint()) { return py::float_(Property->GetFloatingPointPropertyValue(Value)); }
		// Unsigned kinds go through the unsigned getter, so a uint64 holding 2^63 stays
		// 9223372036854775808 instead of passing through a signed 64-bit value.
		const bool bUnsigned = Property->IsA<FByteProperty>() || Property->IsA<FUInt16Property>() || Property->IsA<FUInt32Property>() || Property->IsA<FUInt64Property>();
		return bUnsigned ? py::object(py::int_(Property->GetUnsignedIntPropertyValue(Value))) : py::object(py::int_(Property->GetSignedIntPropertyValue(Value)));
	}

	py::dict StructValue(const UStruct* Struct, const void* Value)
	{
		py::dict Members;
		// Value is the start of the struct, and ContainerPtrToValuePtr adds each member's offset.
		// The dict is filled in field order, so its keys follow the struct's layout.
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Members[ToPythonText(It->GetName())] = PropertyValue(*It, It->ContainerPtrToValuePtr<void>(Value));
		}
		return Members;
	}

	py::list ArrayValue(const FArrayProperty* Property, const void* Value)
	{
		FScriptArrayHelper Helper(Property, Value);
		py::list Elements;
		// GetRawPtr(Index) points at element Index, which is read with the array's inner property.
		for (int32 Index = 0; Index < Helper.Num(); ++Index) { Elements.append(PropertyValue(Property->Inner, Helper.GetRawPtr(Index))); }
		return Elements;
	}

	py::list SetValue(const FSetProperty* Property, const void* Value)
	{
		FScriptSetHelper Helper(Property, Value);
		py::list Elements;
		// A list rather than a Python set, because a set of structs gives dict elements, which a
		// Python set cannot hold.
		for (int32 Index = 0; Index < Helper.Num(); ++Index) { Elements.append(PropertyValue(Helper.GetElementProperty(), Helper.GetElementPtr(Index))); }
		return Elements;
	}

	py::list MapValue(const FMapProperty* Property, const void* Value)
	{
		FScriptMapHelper Helper(Property, Value);
		py::list Pairs;
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			// Pairs in a list rather than a dict, because struct keys become dicts, which cannot
			// be Python dict keys.
			Pairs.append(py::make_tuple(PropertyValue(Helper.GetKeyProperty(), Helper.GetKeyPtr(Index)), PropertyValue(Helper.GetValueProperty(), Helper.GetValuePtr(Index))));
		}
		return Pairs;
	}

	// One value of the property: numbers, texts, object paths (None for no object), structs as
	// dicts of their members, arrays and sets as lists, maps as lists of (key, value).
	py::object PropertyValue(const FProperty* Property, const void* Value)
	{
		// Enum properties are not numeric properties, so they get their own branch, read through
		// their underlying integer property.
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) { return py::bool_(Bool->GetPropertyValue(Value)); }
		if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property)) { return NumericValue(Numeric, Value); }
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) { return NumericValue(Enum->GetUnderlyingProperty(), Value); }
		if (Property->IsA<FStrProperty>()) { return ToPythonText(*(const FString*)Value); }
		if (Property->IsA<FNameProperty>()) { return ToPythonText(((const FName*)Value)->ToString()); }
		if (Property->IsA<FTextProperty>()) { return ToPythonText(((const FText*)Value)->ToString()); }
		// Checked before FObjectPropertyBase, which soft object properties derive from, so the
		// stored path text is read rather than a resolved object.
		if (Property->IsA<FSoftObjectProperty>()) { return ToPythonText(((const FSoftObjectPtr*)Value)->ToSoftObjectPath().ToString()); }
		if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property)) { return ObjectPath(Object->GetObjectPropertyValue(Value)); }
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) { return StructValue(Struct->Struct, Value); }
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) { return ArrayValue(Array, Value); }
		if (const FSetProperty* Set = CastField<FSetProperty>(Property)) { return SetValue(Set, Value); }
		if (const FMapProperty* Map = CastField<FMapProperty>(Property)) { return MapValue(Map, Value); }
		// An unhandled kind still yields a text, "unreadable " followed by the property class's
		// name, so one odd field does not stop the whole read.
		return ToPythonText(TEXT("unreadable ") + Property->GetClass()->GetName());
	}

	py::dict SavedProperties(const UObject* Object)
	{
		py::dict Properties;
		for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
		{
			if (!PackageFile::IsSavedProperty(*It)) { continue; }
			py::list Elements;
			// ArrayDim is the size of a fixed C array member. For example, int32 X gives 5, while
			// int32 X[3] gives [1, 2, 3].
			for (int32 Index = 0; Index < It->ArrayDim; ++Index) { Elements.append(PropertyValue(*It, It->ContainerPtrToValuePtr<void>(Object, Index))); }
			Properties[ToPythonText(It->GetName())] = It->ArrayDim == 1 ? Elements[0] : py::object(Elements);
		}
		return Properties;
	}

	// The rows of a table in their order, as (name, row); other objects' data outside their
	// properties as the texts they save it as.
	py::object CustomData(UObject* Object)
	{
		if (const UDataTable* Table = Cast<UDataTable>(Object))
		{
			py::list Rows;
			for (const TPair<FName, uint8*>& Row : Table->GetRowMap())
			{
				// Each row is a (name, dict) pair, or (name, None) when the table has no row
				// struct to read the row bytes with.
				Rows.append(py::make_tuple(ToPythonText(Row.Key.ToString()), Table->GetRowStruct() ? py::object(StructValue(Table->GetRowStruct(), Row.Value)) : py::object(py::none())));
			}
			return Rows;
		}
		TArray<FString> Texts;
		// Any other object contributes the texts it exports itself; an object that exports none
		// gives an empty list.
		Object->ExportCustomProperties(Texts);
		py::list Result;
		for (const FString& Text : Texts) { Result.append(ToPythonText(Text)); }
		return Result;
	}

	py::dict PackageContents(const std::string& PackageName)
	{
		// FindPackage only looks among loaded packages and never reads from disk, hence the error
		// for a package that is not loaded.
		const UPackage* Package = FindPackage(nullptr, *FString(PackageName));
		if (!Package) { throw py::value_error("no package " + PackageName + " is in memory"); }
		py::dict Objects;
		for (UObject* Object : PackageFile::SavedObjects(Package))
		{
			py::dict Saved;
			Saved["class"] = ToPythonText(Object->GetClass()->GetPathName());
			Saved["properties"] = SavedProperties(Object);
			Saved["custom"] = CustomData(Object);
			// Keyed by object path, so the results of two editor runs line up object by object.
			Objects[ToPythonText(Object->GetPathName())] = Saved;
		}
		return Objects;
	}
}

void RegisterEditorHostSavedDataFunctions(py::module_& Module)
{
	Module.def("saved_contents", &PackageContents, py::arg("package"),
		"What a save of the package in memory writes, read from its objects: {object path: {'class', 'properties', 'custom'}}, "
		"each property as a plain value (structs as dicts, arrays and sets as lists, maps as lists of pairs, objects as paths or None). "
		"Raises ValueError when the package is not in memory.");
}
