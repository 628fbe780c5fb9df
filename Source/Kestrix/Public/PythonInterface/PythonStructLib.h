#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonStructLib.generated.h"

class UUserDefinedStruct;

// Script access to the members of user-defined structs: lists, descriptions, adds of single,
// array, set and map members with a friendly name, renames, removals and default values. Members
// are found by friendly name (ignoring case), by property name or by GUID.
UCLASS()
class KESTRIX_API UPythonStructLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Adds a single (0), array (1) or set (2) member; a map (3) is added as a single value.
	 * @param Struct The user-defined struct to add to.
	 * @param Category The member's type category: one of bool, byte, enum, int, int64, float, real, double, name, string, text, struct, object. The engine refuses any other name.
	 * @param SubCategory Narrows the category: "float" or "double" for real; otherwise None.
	 * @param SubCategoryObject The enum, struct or class of an enum, byte, struct or object member; None otherwise.
	 * @param ContainerTypeValue 0 a single value, 1 an array, 2 a set.
	 * @param bInIsReference Whether the member is a reference.
	 * @param FriendlyName The member's display name; the struct's default name when empty or taken.
	 * @return Whether the member was added.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool AddVariable(UUserDefinedStruct* Struct, FName Category, FName SubCategory, UObject* SubCategoryObject, int32 ContainerTypeValue, bool bInIsReference = false, const FString& FriendlyName = TEXT(""));

	/**
	 * Adds a map member: the key type from the first three, the value type from the terminal ones.
	 * @param Struct The user-defined struct to add to.
	 * @param Category The key's type category: one of bool, byte, enum, int, int64, float, real, double, name, string, text, struct, object. The engine refuses any other name.
	 * @param SubCategory Narrows the key's category: "float" or "double" for real; otherwise None.
	 * @param SubCategoryObject The key's enum, struct or class; None otherwise.
	 * @param TerminalCategory The value's type category, from the same names as Category.
	 * @param TerminalSubCategory Narrows the value's category, as SubCategory.
	 * @param TerminalSubCategoryObject The value's enum, struct or class; None otherwise.
	 * @param bInIsReference Whether the member is a reference.
	 * @param FriendlyName The member's display name; the struct's default name when empty or taken.
	 * @return Whether the member was added.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool AddDirectoryVariable(UUserDefinedStruct* Struct, FName Category, FName SubCategory, UObject* SubCategoryObject, FName TerminalCategory, FName TerminalSubCategory, UObject* TerminalSubCategoryObject, bool bInIsReference = false, const FString& FriendlyName = TEXT(""));

	/**
	 * Removes a member; an Error when the struct has no member of that property name.
	 * @param Struct The user-defined struct.
	 * @param VarName The member's property name (see get_variable_names), not its friendly name.
	 * @return Whether the member was removed.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RemoveVariableByName(UUserDefinedStruct* Struct, FName VarName);

	/**
	 * Gives a member a new friendly name.
	 * @param Struct The user-defined struct.
	 * @param VarGuid The member's GUID (see get_guid_from_friendly_name).
	 * @param NewFriendlyName The new display name; refused when another member has it.
	 * @return Whether the member was renamed.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RenameVariable(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewFriendlyName);

	/**
	 * Sets a member's default value from text, as the struct editor reads it.
	 * @param Struct The user-defined struct.
	 * @param VarGuid The member's GUID; an invalid GUID is refused with a Warning.
	 * @param NewDefaultValue The value as text ("1.5", "True", "(X=1,Y=2,Z=3)").
	 * @return Whether the default value was changed.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool ChangeVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewDefaultValue);

	/**
	 * A member's default value as text.
	 * @param Struct The user-defined struct.
	 * @param VarGuid The member's GUID.
	 * @return The default value; "" with a Warning when no member has the GUID.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid);

	/**
	 * The property names of the members, in order.
	 * @param Struct The user-defined struct.
	 * @return One name per member; empty for no struct.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FName> GetVariableNames(UUserDefinedStruct* Struct);

	/**
	 * The friendly (display) names of the members, in order.
	 * @param Struct The user-defined struct.
	 * @return One name per member; empty for no struct.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetFriendlyNames(UUserDefinedStruct* Struct);

	/**
	 * Whether no member has the friendly name yet.
	 * @param Struct The user-defined struct.
	 * @param FriendlyName The display name to test.
	 * @return True when the name is free; false for no struct.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool IsUniqueFriendlyName(UUserDefinedStruct* Struct, const FString& FriendlyName);

	/**
	 * The GUID of the member with the friendly name, compared without case.
	 * @param Struct The user-defined struct.
	 * @param FriendlyName The member's display name.
	 * @return The GUID; an invalid GUID with an Error when no member has the name.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GetGuidFromFriendlyName(UUserDefinedStruct* Struct, const FString& FriendlyName);

	/** The GUID a member property name carries, whatever struct it belongs to. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GetGuidFromPropertyName(FName Name);

	/** The description of the member with that friendly name as a text map; empty when none has it. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TMap<FString, FString> GetVariableDescription(UUserDefinedStruct* Struct, const FString& FriendlyName);

	/**
	 * Logs every member's description: names, type, GUID, tool tip and flags.
	 * @param Struct The user-defined struct.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogVarDesc(UUserDefinedStruct* Struct);

	/**
	 * Logs the description of the member with the friendly name; an Error when none has it.
	 * @param Struct The user-defined struct.
	 * @param VarName The member's friendly (display) name.
	 */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogVarDescByFriendlyName(UUserDefinedStruct* Struct, const FString& VarName);
};
