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
	/** Adds a single (0), array (1) or set (2) member; a map (3) is added as a single value. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool AddVariable(UUserDefinedStruct* Struct, FName Category, FName SubCategory, UObject* SubCategoryObject, int32 ContainerTypeValue, bool bInIsReference = false, const FString& FriendlyName = TEXT(""));

	/** Adds a map member: the key type from the first three, the value type from the terminal ones. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool AddDirectoryVariable(UUserDefinedStruct* Struct, FName Category, FName SubCategory, UObject* SubCategoryObject, FName TerminalCategory, FName TerminalSubCategory, UObject* TerminalSubCategoryObject, bool bInIsReference = false, const FString& FriendlyName = TEXT(""));

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RemoveVariableByName(UUserDefinedStruct* Struct, FName VarName);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RenameVariable(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewFriendlyName);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool ChangeVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewDefaultValue);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FName> GetVariableNames(UUserDefinedStruct* Struct);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetFriendlyNames(UUserDefinedStruct* Struct);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool IsUniqueFriendlyName(UUserDefinedStruct* Struct, const FString& FriendlyName);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GetGuidFromFriendlyName(UUserDefinedStruct* Struct, const FString& FriendlyName);

	/** The GUID a member property name carries, whatever struct it belongs to. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GetGuidFromPropertyName(FName Name);

	/** The description of the member with that friendly name as a text map; empty when none has it. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TMap<FString, FString> GetVariableDescription(UUserDefinedStruct* Struct, const FString& FriendlyName);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogVarDesc(UUserDefinedStruct* Struct);

	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogVarDescByFriendlyName(UUserDefinedStruct* Struct, const FString& VarName);
};
