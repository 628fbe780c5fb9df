/*
 * Finds reflected properties by name, ignoring case, and reads or writes element 0 of them as a
 * bool, int32, FString, UObject* or FVector. Get and set share one path: they look the name up in
 * the object's class, cast the property to the kind that TPropertyKindOf maps the value type to,
 * and hand off to ReadValue, WriteValue or AcceptsValue. Overload resolution picks the bool or
 * object variant of those where one fits. The templates are instantiated explicitly at the end,
 * and every failure logs a warning and returns false.
 */
#include "PythonInterface/PropertyByName.h"
#include "Kestrix.h"
#include "UObject/UnrealType.h"
#include <type_traits>

namespace
{
	void LogPropertyNotFound(const FString& PropertyName)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Cant't find bool Property by Name: %s"), *PropertyName);
	}

	// Logged both for a property of another kind and for an object value that the property's class
	// does not allow.
	void LogPropertyKindMismatch(const FString& PropertyName)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Property: %s is not match the type"), *PropertyName);
	}

	// The property kind that holds values of one C++ type.
	template <typename ValueType> struct TPropertyKindOf;
	// The primary template is only declared, so a value type with no specialization here fails to
	// compile.
	template <> struct TPropertyKindOf<bool> { using Type = FBoolProperty; };
	template <> struct TPropertyKindOf<int32> { using Type = FIntProperty; };
	template <> struct TPropertyKindOf<FString> { using Type = FStrProperty; };
	template <> struct TPropertyKindOf<UObject*> { using Type = FObjectProperty; };
	// Any struct property maps to FVector here; CastToValueKind then narrows it to the vector
	// struct.
	template <> struct TPropertyKindOf<FVector> { using Type = FStructProperty; };

	// The property as its value type's kind, or null when it is of another kind. A struct
	// property only holds an FVector when its struct is the engine's vector struct.
	template <typename ValueType>
	const typename TPropertyKindOf<ValueType>::Type* CastToValueKind(const FProperty* Property)
	{
		const auto* Typed = CastField<typename TPropertyKindOf<ValueType>::Type>(Property);
		// The struct comparison compiles only for FStructProperty, so if constexpr keeps it out of
		// every other kind's instance.
		if constexpr (std::is_same_v<ValueType, FVector>)
		{
			return Typed && Typed->Struct == TBaseStructure<FVector>::Get() ? Typed : nullptr;
		}
		return Typed;
	}

	// Element 0 of the property's value in the object. Bools go through the bool property so a
	// bitfield reads only its own bit; object properties through their own accessor.
	template <typename PropertyType, typename ValueType>
	void ReadValue(const PropertyType* Property, const UObject* Object, ValueType& OutValue)
	{
		// The generic read copies from the value's address and serves int32, FString and FVector.
		OutValue = *Property->template ContainerPtrToValuePtr<ValueType>(Object);
	}
	// A non-template overload wins over the template when both match exactly, so every
	// FBoolProperty comes here.
	void ReadValue(const FBoolProperty* Property, const UObject* Object, bool& OutValue)
	{
		OutValue = Property->GetPropertyValue_InContainer(Object);
	}
	void ReadValue(const FObjectProperty* Property, const UObject* Object, UObject*& OutValue)
	{
		OutValue = Property->GetObjectPropertyValue_InContainer(Object);
	}

	template <typename PropertyType, typename ValueType>
	void WriteValue(const PropertyType* Property, UObject* Object, const ValueType& NewValue)
	{
		*Property->template ContainerPtrToValuePtr<ValueType>(Object) = NewValue;
	}
	void WriteValue(const FBoolProperty* Property, UObject* Object, bool NewValue)
	{
		Property->SetPropertyValue_InContainer(Object, NewValue);
	}
	void WriteValue(const FObjectProperty* Property, UObject* Object, UObject* NewValue)
	{
		Property->SetObjectPropertyValue_InContainer(Object, NewValue);
	}

	// Whether the property may hold the value: an object property only takes objects of its class.
	template <typename PropertyType, typename ValueType>
	bool AcceptsValue(const PropertyType* Property, const ValueType& NewValue)
	{
		// Every kind but object properties takes any value of its C++ type.
		return true;
	}
	bool AcceptsValue(const FObjectProperty* Property, UObject* NewValue)
	{
		return Property->AllowObjectValue(NewValue);
	}
}

FProperty* FindPropertyByNameIgnoreCase(const UStruct* Struct, const FString& PropertyName)
{
	if (!Struct) { return nullptr; }
	// IncludeSuper visits the class's own properties before its superclasses', so a derived
	// property shadows a base one whose name differs only in case.
	for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::IncludeSuper, EFieldIteratorFlags::IncludeDeprecated,
			 EFieldIteratorFlags::ExcludeInterfaces);
		 It; ++It)
	{
		if (It->GetName().Equals(PropertyName, ESearchCase::IgnoreCase)) { return *It; }
	}
	return nullptr;
}

template <typename ValueType>
bool GetPropertyByName(UObject* Object, const FString& PropertyName, ValueType& OutValue)
{
	// A null object takes the not-found path and logs the same warning.
	const FProperty* Property = Object ? FindPropertyByNameIgnoreCase(Object->GetClass(), PropertyName) : nullptr;
	if (!Property)
	{
		LogPropertyNotFound(PropertyName);
		return false;
	}
	const auto* Typed = CastToValueKind<ValueType>(Property);
	if (!Typed)
	{
		LogPropertyKindMismatch(PropertyName);
		return false;
	}
	ReadValue(Typed, Object, OutValue);
	return true;
}

template <typename ValueType>
bool SetPropertyByName(UObject* Object, const FString& PropertyName, const ValueType& NewValue)
{
	const FProperty* Property = Object ? FindPropertyByNameIgnoreCase(Object->GetClass(), PropertyName) : nullptr;
	if (!Property)
	{
		LogPropertyNotFound(PropertyName);
		return false;
	}
	const auto* Typed = CastToValueKind<ValueType>(Property);
	// The value check runs only once the kind matches, so a wrong kind never reaches
	// AllowObjectValue.
	if (!Typed || !AcceptsValue(Typed, NewValue))
	{
		LogPropertyKindMismatch(PropertyName);
		return false;
	}
	WriteValue(Typed, Object, NewValue);
	return true;
}

// The template definitions exist only in this file, so callers elsewhere link only for the types
// listed here; FVector has a getter instance but no setter instance.
template bool GetPropertyByName<bool>(UObject*, const FString&, bool&);
template bool GetPropertyByName<int32>(UObject*, const FString&, int32&);
template bool GetPropertyByName<UObject*>(UObject*, const FString&, UObject*&);
template bool GetPropertyByName<FString>(UObject*, const FString&, FString&);
template bool GetPropertyByName<FVector>(UObject*, const FString&, FVector&);
template bool SetPropertyByName<bool>(UObject*, const FString&, const bool&);
template bool SetPropertyByName<int32>(UObject*, const FString&, const int32&);
template bool SetPropertyByName<UObject*>(UObject*, const FString&, UObject* const&);
template bool SetPropertyByName<FString>(UObject*, const FString&, const FString&);

// The lookup here matches the exact engine name, unlike the case-ignoring search that the get and
// set templates use.
void* SetStringArrayPropertyByName(UObject* Object, const FString& PropertyName, const TArray<FString>& Values)
{
	const FArrayProperty* Property = FindPropertyOfKindByName<FArrayProperty>(Object, PropertyName);
	// The inner property must be a string property: an array of any other element kind returns
	// null and is left as it was.
	if (!Property || !CastField<FStrProperty>(Property->Inner)) { return nullptr; }
	void* ArrayValue = Property->ContainerPtrToValuePtr<void>(Object);
	FScriptArrayHelper Helper(Property, ArrayValue);
	// This destroys the old elements and adds Values.Num() new ones, which the loop assigns in
	// order; an empty Values leaves an empty array.
	Helper.EmptyAndAddValues(Values.Num());
	for (int32 Index = 0; Index < Values.Num(); ++Index)
	{
		*(FString*)Helper.GetRawPtr(Index) = Values[Index];
	}
	// The address points into Object's own memory.
	return ArrayValue;
}
