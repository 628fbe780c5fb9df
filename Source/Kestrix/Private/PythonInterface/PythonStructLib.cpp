#include "PythonInterface/PythonStructLib.h"
#include "Kestrix.h"
#include "Engine/UserDefinedStruct.h"
#include "Kismet2/StructureEditorUtils.h"

namespace
{
	const TCHAR* BoolText(bool bValue) { return bValue ? TEXT("True") : TEXT("False"); }

	FString GuidText(const FGuid& Guid) { return Guid.ToString(EGuidFormats::Digits); }

	bool IsMissingStruct(const UUserDefinedStruct* Struct)
	{
		if (Struct) { return false; }
		UE_LOG(VadadiDO, Warning, TEXT("Strcut == null"));
		return true;
	}

	// The first member whose friendly name matches, ignoring case; null when none does.
	const FStructVariableDescription* FindByFriendlyName(UUserDefinedStruct* Struct, const FString& FriendlyName)
	{
		return FStructureEditorUtils::GetVarDesc(Struct).FindByPredicate([&FriendlyName](const FStructVariableDescription& Desc) { return Desc.FriendlyName == FriendlyName; });
	}

	// Adds the member; a successful add with a friendly name then names the member just added.
	bool AddAndName(UUserDefinedStruct* Struct, const FEdGraphPinType& PinType, const FString& FriendlyName)
	{
		const bool bAdded = FStructureEditorUtils::AddVariable(Struct, PinType);
		if (!bAdded || FriendlyName.IsEmpty()) { return bAdded; }
		if (!FStructureEditorUtils::IsUniqueVariableFriendlyName(Struct, FriendlyName))
		{
			UE_LOG(VadadiDO, Warning, TEXT("Var Name %s is not unique. Use the default name."), *FriendlyName);
			return bAdded;
		}
		const TArray<FStructVariableDescription>& Descs = FStructureEditorUtils::GetVarDesc(Struct);
		if (Descs.Num() == 0)
		{
			UE_LOG(VadadiDO, Warning, TEXT("Get var guid %s Failed."), *FriendlyName);
			return bAdded;
		}
		if (!FStructureEditorUtils::RenameVariable(Struct, Descs.Last().VarGuid, FriendlyName))
		{
			UE_LOG(VadadiDO, Warning, TEXT("Set var name %s Failed."), *FriendlyName);
		}
		return bAdded;
	}

	void LogNameCategoryAndDefault(const FStructVariableDescription& Desc)
	{
		UE_LOG(VadadiDO, Log, TEXT("\tVarName: %s"), *Desc.VarName.ToString());
		UE_LOG(VadadiDO, Log, TEXT("\tCategory: %s|%s    DefaultValue: %s"), *Desc.Category.ToString(), *Desc.SubCategory.ToString(), *Desc.DefaultValue);
	}
}

bool UPythonStructLib::AddVariable(UUserDefinedStruct* Struct, FName Category, FName SubCategory, UObject* SubCategoryObject, int32 ContainerTypeValue, bool bInIsReference, const FString& FriendlyName)
{
	if (IsMissingStruct(Struct)) { return false; }
	if (ContainerTypeValue == (int32)EPinContainerType::Map)
	{
		UE_LOG(VadadiDO, Warning, TEXT("ContainerTypeValue:3 == EPinContainerType::Map(Directory). Use the unrealPythonStructLib.add_directory_variable instead, and set the TerminalCategorys(value Type)"));
		ContainerTypeValue = (int32)EPinContainerType::None;
	}
	// A value the container type's byte cannot hold would wrap into a valid one; any other unknown
	// value is left to the engine's add, which refuses it.
	if (ContainerTypeValue < 0 || ContainerTypeValue > MAX_uint8) { return false; }
	const FEdGraphPinType PinType(Category, SubCategory, SubCategoryObject, (EPinContainerType)ContainerTypeValue, bInIsReference, FEdGraphTerminalType());
	return AddAndName(Struct, PinType, FriendlyName);
}

bool UPythonStructLib::AddDirectoryVariable(UUserDefinedStruct* Struct, FName Category, FName SubCategory, UObject* SubCategoryObject, FName TerminalCategory, FName TerminalSubCategory, UObject* TerminalSubCategoryObject, bool bInIsReference, const FString& FriendlyName)
{
	if (IsMissingStruct(Struct)) { return false; }
	FEdGraphTerminalType ValueType;
	ValueType.TerminalCategory = TerminalCategory;
	ValueType.TerminalSubCategory = TerminalSubCategory;
	ValueType.TerminalSubCategoryObject = TerminalSubCategoryObject;
	const FEdGraphPinType PinType(Category, SubCategory, SubCategoryObject, EPinContainerType::Map, bInIsReference, ValueType);
	return AddAndName(Struct, PinType, FriendlyName);
}

bool UPythonStructLib::RemoveVariableByName(UUserDefinedStruct* Struct, FName VarName)
{
	if (IsMissingStruct(Struct)) { return false; }
	const FGuid Guid = FStructureEditorUtils::GetGuidFromPropertyName(VarName);
	if (!FStructureEditorUtils::GetVarDescByGuid(Struct, Guid))
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't find PropertyName: %s"), *VarName.ToString());
		return false;
	}
	return FStructureEditorUtils::RemoveVariable(Struct, Guid);
}

bool UPythonStructLib::RenameVariable(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewFriendlyName)
{
	return !IsMissingStruct(Struct) && FStructureEditorUtils::RenameVariable(Struct, VarGuid, NewFriendlyName);
}

bool UPythonStructLib::ChangeVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewDefaultValue)
{
	if (IsMissingStruct(Struct)) { return false; }
	if (!VarGuid.IsValid())
	{
		UE_LOG(VadadiDO, Warning, TEXT("VarGuid Invalidate, %s"), *GuidText(VarGuid));
		return false;
	}
	return FStructureEditorUtils::ChangeVariableDefaultValue(Struct, VarGuid, NewDefaultValue);
}

FString UPythonStructLib::GetVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid)
{
	if (IsMissingStruct(Struct)) { return FString(); }
	const FStructVariableDescription* Desc = FStructureEditorUtils::GetVarDescByGuid(Struct, VarGuid);
	if (!Desc)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Can't get desc by guid %s"), *GuidText(VarGuid));
		return FString();
	}
	return Desc->DefaultValue;
}

TArray<FName> UPythonStructLib::GetVariableNames(UUserDefinedStruct* Struct)
{
	TArray<FName> Names;
	if (IsMissingStruct(Struct)) { return Names; }
	for (const FStructVariableDescription& Desc : FStructureEditorUtils::GetVarDesc(Struct)) { Names.Add(Desc.VarName); }
	return Names;
}

TArray<FString> UPythonStructLib::GetFriendlyNames(UUserDefinedStruct* Struct)
{
	TArray<FString> Names;
	if (IsMissingStruct(Struct)) { return Names; }
	for (const FStructVariableDescription& Desc : FStructureEditorUtils::GetVarDesc(Struct)) { Names.Add(Desc.FriendlyName); }
	return Names;
}

bool UPythonStructLib::IsUniqueFriendlyName(UUserDefinedStruct* Struct, const FString& FriendlyName)
{
	return !IsMissingStruct(Struct) && FStructureEditorUtils::IsUniqueVariableFriendlyName(Struct, FriendlyName);
}

FGuid UPythonStructLib::GetGuidFromFriendlyName(UUserDefinedStruct* Struct, const FString& FriendlyName)
{
	if (IsMissingStruct(Struct)) { return FGuid(); }
	const FStructVariableDescription* Desc = FindByFriendlyName(Struct, FriendlyName);
	if (!Desc)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't find Var By Friendly Name: %s"), *FriendlyName);
		return FGuid();
	}
	return FStructureEditorUtils::GetGuidFromPropertyName(Desc->VarName);
}

FGuid UPythonStructLib::GetGuidFromPropertyName(FName Name)
{
	return FStructureEditorUtils::GetGuidFromPropertyName(Name);
}

TMap<FString, FString> UPythonStructLib::GetVariableDescription(UUserDefinedStruct* Struct, const FString& FriendlyName)
{
	TMap<FString, FString> Description;
	if (IsMissingStruct(Struct)) { return Description; }
	for (const FStructVariableDescription& Desc : FStructureEditorUtils::GetVarDesc(Struct))
	{
		if (Desc.FriendlyName != FriendlyName) { continue; }
		const UObject* TerminalObject = Desc.PinValueType.TerminalSubCategoryObject.Get();
		Description.Add(TEXT("VarName"), Desc.VarName.ToString());
		Description.Add(TEXT("VarGuid"), GuidText(Desc.VarGuid));
		Description.Add(TEXT("FriendlyName"), Desc.FriendlyName);
		Description.Add(TEXT("DefaultValue"), Desc.DefaultValue);
		Description.Add(TEXT("Category"), Desc.Category.ToString());
		Description.Add(TEXT("SubCategory"), Desc.SubCategory.ToString());
		Description.Add(TEXT("SubCategoryObject"), Desc.SubCategoryObject.ToString());
		Description.Add(TEXT("ContainerType"), FString::Printf(TEXT("%d"), (int32)Desc.ContainerType));
		Description.Add(TEXT("PinValueType.TerminalCategory"), Desc.PinValueType.TerminalCategory.ToString());
		Description.Add(TEXT("PinValueType.TerminalSubCategory"), Desc.PinValueType.TerminalSubCategory.ToString());
		Description.Add(TEXT("PinValueType.TerminalSubCategoryObject"), TerminalObject ? TerminalObject->GetPathName() : FString(TEXT("None")));
	}
	return Description;
}

void UPythonStructLib::LogVarDesc(UUserDefinedStruct* Struct)
{
	if (IsMissingStruct(Struct)) { return; }
	int32 Index = 0;
	for (const FStructVariableDescription& Desc : FStructureEditorUtils::GetVarDesc(Struct))
	{
		const UObject* TerminalObject = Desc.PinValueType.TerminalSubCategoryObject.Get();
		UE_LOG(VadadiDO, Log, TEXT("Var %d: %s"), Index++, *Desc.FriendlyName);
		LogNameCategoryAndDefault(Desc);
		UE_LOG(VadadiDO, Log, TEXT("\tGuid: %s"), *GuidText(Desc.VarGuid));
		UE_LOG(VadadiDO, Log, TEXT("\tToolTip: %s"), *Desc.ToolTip);
		UE_LOG(VadadiDO, Log, TEXT("\tSubCategoryObject: %s"), *Desc.SubCategoryObject.ToString());
		UE_LOG(VadadiDO, Log, TEXT("\tPinValueType: %s|%s"), *Desc.PinValueType.TerminalCategory.ToString(), *Desc.PinValueType.TerminalSubCategory.ToString());
		UE_LOG(VadadiDO, Log, TEXT("\t\tPinValueType: TerminalSubCategoryObject: %s"), TerminalObject ? *TerminalObject->GetName() : TEXT("None"));
		UE_LOG(VadadiDO, Log, TEXT("\t\tPinValueType: bTerminalIsConst: %s, IsWeakPointer: %s IsUObjectWrapper: %s"), BoolText(Desc.PinValueType.bTerminalIsConst), BoolText(Desc.PinValueType.bTerminalIsWeakPointer), BoolText(Desc.PinValueType.bTerminalIsUObjectWrapper));
		UE_LOG(VadadiDO, Log, TEXT("\tbInvalidMember: %s"), BoolText(Desc.bInvalidMember));
		UE_LOG(VadadiDO, Log, TEXT("\tbDontEditOnInstance: %s"), BoolText(Desc.bDontEditOnInstance));
		UE_LOG(VadadiDO, Log, TEXT("\tbEnableSaveGame: %s"), BoolText(Desc.bEnableSaveGame));
		UE_LOG(VadadiDO, Log, TEXT("\tbEnable3dWidget: %s"), BoolText(Desc.bEnable3dWidget));
		UE_LOG(VadadiDO, Log, TEXT("\tCurrentDefaultValue: %s"), *Desc.CurrentDefaultValue);
	}
}

void UPythonStructLib::LogVarDescByFriendlyName(UUserDefinedStruct* Struct, const FString& VarName)
{
	if (IsMissingStruct(Struct)) { return; }
	const FStructVariableDescription* Match = FindByFriendlyName(Struct, VarName);
	const FName PropertyName = Match ? Match->VarName : NAME_None;
	const FGuid Guid = FStructureEditorUtils::GetGuidFromPropertyName(PropertyName);
	UE_LOG(VadadiDO, Log, TEXT("%s guid: %s"), *PropertyName.ToString(), *GuidText(Guid));
	const FStructVariableDescription* Desc = FStructureEditorUtils::GetVarDescByGuid(Struct, Guid);
	if (!Desc)
	{
		UE_LOG(VadadiDO, Error, TEXT("Can't find GetVarDesc By Name: %s"), *PropertyName.ToString());
		return;
	}
	UE_LOG(VadadiDO, Log, TEXT("Var %s"), *Desc->FriendlyName);
	LogNameCategoryAndDefault(*Desc);
	UE_LOG(VadadiDO, Log, TEXT("\tGuid: %s"), *GuidText(Desc->VarGuid));
	UE_LOG(VadadiDO, Log, TEXT("\tToolTip: %s"), *Desc->ToolTip);
	UE_LOG(VadadiDO, Log, TEXT("\tSoftObjPtr: %s"), *Desc->SubCategoryObject.ToString());
}
