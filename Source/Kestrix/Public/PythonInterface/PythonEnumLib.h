#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonEnumLib.generated.h"

class UUserDefinedEnum;

// Script access to user-defined enum assets: their enumerators, display names, descriptions,
// declaration form and bit-flags state, and edits of them. Indices are positions in the
// enumerator list and go to the engine unchecked; a null enum gives a neutral value.
UCLASS()
class KESTRIX_API UPythonEnumLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The number of display names the enum keeps, one per visible enumerator; 0 for no enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetEnumLen(UUserDefinedEnum* Enum);

	/** The full raw name of the enumerator at Index ("MyEnum::NewEnumerator0"); "" for no enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetNameByIndex(UUserDefinedEnum* Enum, int32 Index);

	/** The display name of the enumerator at Index; "" for no enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetDisplayNameByIndex(UUserDefinedEnum* Enum, int32 Index);

	/** The description (tooltip) of the enumerator at Index; "" for no enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetDescriptionByIndex(UUserDefinedEnum* Enum, int32 Index);

	/** A copy of the enum's display names by short enumerator name; empty for no enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TMap<FName, FText> GetDisplayNameMap(UUserDefinedEnum* Enum);

	/** The declaration form: 0 Regular, 1 Namespaced, 2 EnumClass; -1 for any other form or no enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetCppForm(UUserDefinedEnum* Enum);

	/** Whether the enum is a bit-flags enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool IsBitflagsType(UUserDefinedEnum* Enum);

	/** Makes the enum a bit-flags enum or a plain one. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetBitflagsType(UUserDefinedEnum* Enum, bool bBitflagsType);

	/** Moves the enumerator at InitialIndex to TargetIndex, the others shifting. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void MoveEnumItem(UUserDefinedEnum* Enum, int32 InitialIndex, int32 TargetIndex);

	/** Gives the enumerator at Index a new display name; false when the editor refuses it. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetDisplayName(UUserDefinedEnum* Enum, int32 Index, const FString& NewDisplayName);

	/** Writes the description (tooltip) of the enumerator at Index; false only for no enum. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetDescriptionByIndex(UUserDefinedEnum* Enum, int32 Index, const FString& Description);

	/** Makes the enumerators match DisplayNames: existing positions keep their raw names, surplus
	 * enumerators at the end go, missing ones get generated names; values become 0 to N - 1. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetEnumItems(UUserDefinedEnum* Enum, const TArray<FString>& DisplayNames);

	// The enumerator's key in the display-name map: the text after the first "::" when that
	// occurs after the first character, else the full name unchanged.
	static FString ShortEnumeratorName(const FString& FullName);
};
