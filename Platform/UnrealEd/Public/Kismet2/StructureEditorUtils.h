#pragma once
#include "CoreMinimal.h"
#include "UserDefinedStructure/UserDefinedStructEditorData.h"

class UUserDefinedStruct;

// The editor's edits of user-defined structs. Members are described by records; after every edit
// the struct's properties are rebuilt from them (property names "<Friendly>_<n>_<GUID32>", friendly
// names as "DisplayName", tooltips as "ToolTip"), default values re-read, and the rows of every
// data table of that struct carried over member by member.
class UNREALED_API FStructureEditorUtils
{
public:
	// A new struct in the parent with one boolean member, as the editor's new-asset command makes it.
	static UUserDefinedStruct* CreateUserDefinedStruct(UObject* InParent, FName Name, EObjectFlags Flags);

	// Adds a member named "MemberVar_<n>"; false, with a Warning saying why, for a type a member
	// cannot have.
	static bool AddVariable(UUserDefinedStruct* Struct, const FEdGraphPinType& VarType);
	// False when it is the last member or no member has the GUID.
	static bool RemoveVariable(UUserDefinedStruct* Struct, FGuid VarGuid);
	// False for an empty or taken friendly name or no such member.
	static bool RenameVariable(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewDisplayNameStr);
	// False when the text is not a value of the member's type.
	static bool ChangeVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewDefaultValue);
	static bool ChangeVariableTooltip(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& InTooltip);
	static bool IsUniqueVariableFriendlyName(const UUserDefinedStruct* Struct, const FString& DisplayName);
	// Whether a member may have the type: a known category, the object it needs, a hashable key.
	static bool CanHaveAMemberVariableOfType(const UUserDefinedStruct* Struct, const FEdGraphPinType& VarType, FString* OutMsg = nullptr);

	static TArray<FStructVariableDescription>& GetVarDesc(UUserDefinedStruct* Struct);
	static const TArray<FStructVariableDescription>& GetVarDesc(const UUserDefinedStruct* Struct);
	static FStructVariableDescription* GetVarDescByGuid(UUserDefinedStruct* Struct, FGuid VarGuid);
	// The GUID that a member property name ends with; the zero GUID for any other name.
	static FGuid GetGuidFromPropertyName(FName Name);

	// Builds the properties and defaults of a struct loaded from its package, once: the user
	// structs its members are values of are loaded and built first; a member that would make the
	// struct hold itself is marked invalid and left out.
	static void BuildLoadedStructure(UUserDefinedStruct* Struct);
	// Rebuilds the properties and defaults from the records and brings the struct's tables along.
	static void OnStructureChanged(UUserDefinedStruct* Struct);
};
