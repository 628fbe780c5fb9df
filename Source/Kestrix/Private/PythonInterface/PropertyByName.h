#pragma once
// Reflected properties of objects read and written by name, for the editor libraries: the
// property-by-name functions of the general library and the material library's pin lists.
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

// The first property of the struct's chain (own properties first, deprecated ones included) whose
// name equals the text, ignoring case; null for a null struct or no match.
FProperty* FindPropertyByNameIgnoreCase(const UStruct* Struct, const FString& PropertyName);

// The first property of the given kind in the object's class chain (deprecated ones included)
// whose engine name is the name made from the text; null for a null object or the name None.
template <typename PropertyType>
PropertyType* FindPropertyOfKindByName(const UObject* Object, const FString& PropertyName)
{
	if (!Object) { return nullptr; }
	const FName Name(PropertyName);
	if (Name.IsNone()) { return nullptr; }
	for (TFieldIterator<PropertyType> It(Object->GetClass(), EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::IncludeDeprecated); It; ++It)
	{
		if (It->GetFName() == Name) { return *It; }
	}
	return nullptr;
}

// Reads a property of the object's class found by FindPropertyByNameIgnoreCase into OutValue when
// it is of the value's kind (bool, int32, UObject*, FString, FVector); otherwise logs why and
// returns false, leaving OutValue alone.
template <typename ValueType>
bool GetPropertyByName(UObject* Object, const FString& PropertyName, ValueType& OutValue);

// Writes a property found by FindPropertyByNameIgnoreCase when it is of the value's kind (bool,
// int32, UObject*, FString) and, for objects, accepts the value's class; otherwise logs why and
// returns false.
template <typename ValueType>
bool SetPropertyByName(UObject* Object, const FString& PropertyName, const ValueType& NewValue);

// Replaces the content of a string array property found by its engine name with copies of
// Values; the address of the array, or null when there is no string array of that name.
void* SetStringArrayPropertyByName(UObject* Object, const FString& PropertyName, const TArray<FString>& Values);
