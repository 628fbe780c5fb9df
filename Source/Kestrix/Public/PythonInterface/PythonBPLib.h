#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPath.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonBPLib.generated.h"

class FProperty;

// Script access to objects: reflected properties read and written by name, object flags,
// resource sizes, soft object paths and GUIDs. Failures log one line and return a neutral value.
UCLASS()
class KESTRIX_API UPythonBPLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The value of a bool property found by name, ignoring case; false when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetBoolProperty(UObject* Object, const FString& PropertyName);

	/** The value of an int32 property found by name, ignoring case; -1 when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetIntProperty(UObject* Object, const FString& PropertyName);

	/** The value of a double property found by its exact name, as a float; -1.0 when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static float GetFloatProperty(UObject* Object, const FString& PropertyName);

	/** The value of a string property found by name, ignoring case; "" when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetStringProperty(UObject* Object, const FString& PropertyName);

	/** The object held by an object property found by name, ignoring case; None when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UObject* GetObjectProperty(UObject* Object, const FString& PropertyName);

	/** The value of a vector property found by name, ignoring case; a zero vector when there is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FVector GetVectorProperty(UObject* Object, const FString& PropertyName);

	/** Writes a bool property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetBoolProperty(UObject* Object, const FString& PropertyName, bool NewValue);

	/** Writes an int32 property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetIntProperty(UObject* Object, const FString& PropertyName, int32 NewValue);

	/** Writes a double property found by its exact name; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetFloatProperty(UObject* Object, const FString& PropertyName, float NewValue);

	/** Writes a string property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetStringProperty(UObject* Object, const FString& PropertyName, FString NewValue);

	/** Writes an object property found by name, ignoring case; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetObjectProperty(UObject* Object, const FString& PropertyName, UObject* NewValue);

	/** Writes a vector property found by its exact name; false when it was not written. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetVectorProperty(UObject* Object, const FString& PropertyName, FVector NewValue);

	/** The names of the class's properties, its own first, then its super classes'; Flag -1 lists all, otherwise those sharing a property flag with it. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetAllPropertyNames(UClass* Class, int32 Flag = -1);

	/** The object's flags; -1 for a null or dead object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetObjectFlags(UObject* Object);

	/** Sets object flags on a live object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void AddFlag(UObject* Object, int32 ObjectFlagsValue);

	/** Clears object flags on a live object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ClearFlag(UObject* Object, int32 ObjectFlagsValue);

	/** The object's resource size in bytes, exclusive or estimated total; -1 for a null object. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetResourceSize(UObject* Object, bool bExclusive);

	/** The asset path and the sub path of a soft object path; empty when the path is not valid. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> BreakSoftObject(const FSoftObjectPath& SoftObjectPath);

	/** The asset path of a soft object path; "" when the path is not valid. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetSoftObjectPathAssetPath(const FSoftObjectPath& SoftObjectPath);

	/** The sub path of a soft object path; "" when the path is not valid. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetSoftObjectPathSubPath(const FSoftObjectPath& SoftObjectPath);

	/** The GUID written in any of the engine's GUID text forms; the zero GUID when the text is none. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GuidFromString(const FString& InGuidStr);

	// The first property of the object's class chain (own properties first, deprecated ones
	// included) whose name equals the text, ignoring case; null for a null object or no match.
	static FProperty* FindPropertyByNameIgnoreCase(UObject* Object, const FString& PropertyName);

	// Reads a property found by FindPropertyByNameIgnoreCase into OutValue when it is of the
	// value's kind (bool, int32, UObject*, FString, FVector); otherwise logs why and returns false,
	// leaving OutValue alone.
	template <typename ValueType>
	static bool GetPropertyByName(UObject* Object, const FString& PropertyName, ValueType& OutValue);

	// Writes a property found by FindPropertyByNameIgnoreCase when it is of the value's kind (bool,
	// int32, UObject*, FString) and, for objects, accepts the value's class; otherwise logs why and
	// returns false.
	template <typename ValueType>
	static bool SetPropertyByName(UObject* Object, const FString& PropertyName, const ValueType& NewValue);

	// Replaces the content of a string array property found by its engine name with copies of
	// Values; the address of the array, or null when there is no string array of that name.
	static void* SetStringArrayPropertyByName(UObject* Object, const FString& PropertyName, const TArray<FString>& Values);
};
