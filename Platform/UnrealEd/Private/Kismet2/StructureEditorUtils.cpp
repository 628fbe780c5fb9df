#include "Kismet2/StructureEditorUtils.h"
#include "DataTableEditorUtils.h"
#include "Engine/UserDefinedStruct.h"
#include "Engine/DataTable.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectIterator.h"

DEFINE_LOG_CATEGORY_STATIC(LogStructureEditor, Log, All);
// The engine's category for what the blueprint editors refuse, such as a member type.
DEFINE_LOG_CATEGORY_STATIC(LogBlueprint, Log, All);

namespace
{
	// A property of one value of the category; null for a category a member cannot have.
	FProperty* MakeValueProperty(FFieldVariant Owner, FName Name, FName Category, FName SubCategory, UObject* SubCategoryObject)
	{
		const FString Kind = Category.ToString();
		if (Kind == TEXT("bool"))
		{
			FBoolProperty* Bool = new FBoolProperty(Owner, Name, RF_Public);
			Bool->SetBoolSize(sizeof(bool), true);
			return Bool;
		}
		if (Kind == TEXT("byte") || Kind == TEXT("enum"))
		{
			FByteProperty* Byte = new FByteProperty(Owner, Name, RF_Public);
			Byte->Enum = Cast<UEnum>(SubCategoryObject);
			return Byte;
		}
		if (Kind == TEXT("int")) { return new FIntProperty(Owner, Name, RF_Public); }
		if (Kind == TEXT("int64")) { return new FInt64Property(Owner, Name, RF_Public); }
		if (Kind == TEXT("float") || (Kind == TEXT("real") && SubCategory != FName(TEXT("double")))) { return new FFloatProperty(Owner, Name, RF_Public); }
		if (Kind == TEXT("double") || Kind == TEXT("real")) { return new FDoubleProperty(Owner, Name, RF_Public); }
		if (Kind == TEXT("name")) { return new FNameProperty(Owner, Name, RF_Public); }
		if (Kind == TEXT("string")) { return new FStrProperty(Owner, Name, RF_Public); }
		if (Kind == TEXT("text")) { return new FTextProperty(Owner, Name, RF_Public); }
		if (Kind == TEXT("struct") && Cast<UScriptStruct>(SubCategoryObject))
		{
			FStructProperty* Struct = new FStructProperty(Owner, Name, RF_Public);
			Struct->Struct = Cast<UScriptStruct>(SubCategoryObject);
			return Struct;
		}
		if (Kind == TEXT("object"))
		{
			FObjectProperty* Object = new FObjectProperty(Owner, Name, RF_Public);
			Object->PropertyClass = Cast<UClass>(SubCategoryObject) ? Cast<UClass>(SubCategoryObject) : UObject::StaticClass();
			return Object;
		}
		return nullptr;
	}

	// The user structs whose members are being built at load, innermost last; a member of one of
	// them would make a struct hold itself.
	TArray<const UScriptStruct*>& StructsBeingBuilt()
	{
		static TArray<const UScriptStruct*> Building;
		return Building;
	}

	// Whether a value of the struct holds a value of Inner, at any depth, containers included.
	bool PropertyHoldsStruct(const FProperty* Property, const UScriptStruct* Inner);
	bool StructHoldsStruct(const UStruct* Outer, const UScriptStruct* Inner)
	{
		for (TFieldIterator<FProperty> It(Outer); It; ++It)
		{
			if (PropertyHoldsStruct(*It, Inner)) { return true; }
		}
		return false;
	}

	bool PropertyHoldsStruct(const FProperty* Property, const UScriptStruct* Inner)
	{
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property)) { return Struct->Struct == Inner || StructHoldsStruct(Struct->Struct, Inner); }
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) { return PropertyHoldsStruct(Array->Inner, Inner); }
		if (const FSetProperty* Set = CastField<FSetProperty>(Property)) { return PropertyHoldsStruct(Set->ElementProp, Inner); }
		if (const FMapProperty* Map = CastField<FMapProperty>(Property)) { return PropertyHoldsStruct(Map->KeyProp, Inner) || PropertyHoldsStruct(Map->ValueProp, Inner); }
		return false;
	}

	// A member of the struct type would make the owner hold itself: the type is the owner, holds
	// it, or is a struct whose members are still being built.
	bool WouldHoldItself(const UUserDefinedStruct* Owner, FName Category, const UObject* SubCategoryObject)
	{
		const UScriptStruct* Type = Cast<UScriptStruct>(SubCategoryObject);
		if (Category != FName(TEXT("struct")) || !Type) { return false; }
		return Type == Owner || StructsBeingBuilt().Contains(Type) || StructHoldsStruct(Type, Owner);
	}

	// The struct, then every user struct that holds a value of it, each after the ones it holds.
	TArray<UUserDefinedStruct*> StructsToRebuild(UUserDefinedStruct* Struct)
	{
		TArray<UUserDefinedStruct*> Pending;
		for (TObjectIterator<UUserDefinedStruct> It; It; ++It)
		{
			if (*It != Struct && StructHoldsStruct(*It, Struct)) { Pending.Add(*It); }
		}
		TArray<UUserDefinedStruct*> Order = { Struct };
		while (Pending.Num() > 0)
		{
			const int32 Next = Pending.IndexOfByPredicate([&Pending](const UUserDefinedStruct* Candidate)
			{
				return !Pending.ContainsByPredicate([Candidate](const UUserDefinedStruct* Other) { return Other != Candidate && StructHoldsStruct(Candidate, Other); });
			});
			Order.Add(Pending[FMath::Max(Next, 0)]);
			Pending.RemoveAt(FMath::Max(Next, 0));
		}
		return Order;
	}

	bool IsHashableCategory(FName Category) { return Category != FName(TEXT("text")) && Category != FName(TEXT("bool")); }

	// The property of a member as its record describes it; null when the type is not one a member can have.
	FProperty* MakeMemberProperty(UUserDefinedStruct* Owner, const FStructVariableDescription& Desc)
	{
		UObject* SubObject = Desc.SubCategoryObject.Get();
		if (WouldHoldItself(Owner, Desc.Category, SubObject)
			|| (Desc.ContainerType == EPinContainerType::Map && WouldHoldItself(Owner, Desc.PinValueType.TerminalCategory, Desc.PinValueType.TerminalSubCategoryObject.Get())))
		{
			return nullptr;
		}
		switch (Desc.ContainerType)
		{
		case EPinContainerType::None:
			return MakeValueProperty(Owner, Desc.VarName, Desc.Category, Desc.SubCategory, SubObject);
		case EPinContainerType::Array:
		{
			FArrayProperty* Array = new FArrayProperty(Owner, Desc.VarName, RF_Public);
			if (FProperty* Inner = MakeValueProperty(Array, Desc.VarName, Desc.Category, Desc.SubCategory, SubObject)) { Array->AddCppProperty(Inner); return Array; }
			delete Array;
			return nullptr;
		}
		case EPinContainerType::Set:
		{
			FSetProperty* Set = new FSetProperty(Owner, Desc.VarName, RF_Public);
			if (FProperty* Element = MakeValueProperty(Set, Desc.VarName, Desc.Category, Desc.SubCategory, SubObject)) { Set->AddCppProperty(Element); return Set; }
			delete Set;
			return nullptr;
		}
		case EPinContainerType::Map:
		{
			FMapProperty* Map = new FMapProperty(Owner, Desc.VarName, RF_Public);
			FProperty* Key = MakeValueProperty(Map, FName(*(Desc.VarName.ToString() + TEXT("_Key"))), Desc.Category, Desc.SubCategory, SubObject);
			FProperty* Value = MakeValueProperty(Map, Desc.VarName, Desc.PinValueType.TerminalCategory, Desc.PinValueType.TerminalSubCategory, Desc.PinValueType.TerminalSubCategoryObject.Get());
			if (Key && Value) { Map->AddCppProperty(Key); Map->AddCppProperty(Value); return Map; }
			delete Key;
			delete Value;
			delete Map;
			return nullptr;
		}
		}
		return nullptr;
	}

	// The struct's editor data, made empty when it has none; a broken file may name an object of
	// another class there, which is replaced the same way.
	UUserDefinedStructEditorData* EditorDataOf(const UUserDefinedStruct* Struct)
	{
		UUserDefinedStruct* Mutable = const_cast<UUserDefinedStruct*>(Struct);
		if (!Cast<UUserDefinedStructEditorData>(Mutable->EditorData))
		{
			if (Mutable->EditorData)
			{
				UE_LOG(LogStructureEditor, Warning, TEXT("%s: its editor data %s is no struct's editor data; the struct has no members"), *Mutable->GetPathName(), *Mutable->EditorData->GetPathName());
			}
			Mutable->EditorData = NewObject<UUserDefinedStructEditorData>(Mutable, NAME_None, RF_Transactional);
		}
		return Cast<UUserDefinedStructEditorData>(Mutable->EditorData);
	}

	// A property name keeps only letters, digits and "_" of the friendly name.
	FName GenerateMemberName(UUserDefinedStructEditorData* EditorData, const FString& FriendlyName, const FGuid& Guid)
	{
		FString Clean;
		for (int32 Index = 0; Index < FriendlyName.Len(); ++Index)
		{
			const TCHAR Character = FriendlyName[Index];
			Clean.AppendChar(FChar::IsAlnum(Character) || Character == '_' ? Character : '_');
		}
		return FName(*FString::Printf(TEXT("%s_%d_%s"), *Clean, EditorData->UniqueNameId++, *Guid.ToString(EGuidFormats::Digits)));
	}

	// Whether a member other than the one of OwnGuid has the friendly name, ignoring case.
	bool IsFriendlyNameTakenByAnother(const UUserDefinedStruct* Struct, const FString& DisplayName, const FGuid& OwnGuid)
	{
		return FStructureEditorUtils::GetVarDesc(Struct).ContainsByPredicate([&](const FStructVariableDescription& Desc)
		{
			return Desc.VarGuid != OwnGuid && Desc.FriendlyName == DisplayName;
		});
	}

	FString MemberKey(const FProperty* Property) { return FStructureEditorUtils::GetGuidFromPropertyName(Property->GetFName()).ToString(EGuidFormats::Digits); }

	// The text of a zero value of a member's type.
	FString ZeroValueText(FProperty* Property)
	{
		Property->Link();
		TArray<uint8> Memory;
		Memory.SetNumZeroed(Property->GetSize() + 16);
		uint8* Value = (uint8*)(((uintptr_t)Memory.GetData() + 15) & ~(uintptr_t)15);
		Property->InitializeValue(Value);
		FString Text;
		Property->ExportTextItem(Text, Value, nullptr, nullptr, PPF_None);
		Property->DestroyValue(Value);
		return Text;
	}

	void RebuildProperties(UUserDefinedStruct* Struct)
	{
		Struct->ReleaseDefaultInstance();
		for (FField* Field = Struct->ChildProperties; Field;)
		{
			FField* Next = Field->Next;
			delete Field;
			Field = Next;
		}
		Struct->ChildProperties = nullptr;
		for (FStructVariableDescription& Desc : EditorDataOf(Struct)->VariablesDescriptions)
		{
			FProperty* Property = MakeMemberProperty(Struct, Desc);
			Desc.bInvalidMember = Property == nullptr;
			if (!Property) { continue; }
			Property->SetMetaData(TEXT("DisplayName"), Desc.FriendlyName);
			if (!Desc.ToolTip.IsEmpty()) { Property->SetMetaData(TEXT("ToolTip"), Desc.ToolTip); }
			Property->SetPropertyFlags(CPF_Edit | CPF_BlueprintVisible);
			Struct->AddPropertyLast(Property);
		}
		Struct->Link(true);
		Struct->AllocateDefaultInstance();
		for (FStructVariableDescription& Desc : EditorDataOf(Struct)->VariablesDescriptions)
		{
			FProperty* Property = Struct->FindPropertyByName(Desc.VarName);
			if (!Property) { continue; }
			if (!Desc.DefaultValue.IsEmpty()) { UDataTable::AssignStringToProperty(Desc.DefaultValue, Property, Struct->GetDefaultInstance()); }
			Desc.CurrentDefaultValue = UDataTable::GetPropertyValueAsString(Property, Struct->GetDefaultInstance());
		}
	}
}

FEdGraphPinType FStructVariableDescription::ToPinType() const
{
	return FEdGraphPinType(Category, SubCategory, SubCategoryObject.Get(), ContainerType, false, PinValueType);
}

void FStructVariableDescription::SetPinType(const FEdGraphPinType& VarType)
{
	Category = VarType.PinCategory;
	SubCategory = VarType.PinSubCategory;
	SubCategoryObject = VarType.PinSubCategoryObject.Get();
	PinValueType = VarType.PinValueType;
	ContainerType = VarType.ContainerType;
}

UUserDefinedStruct* FStructureEditorUtils::CreateUserDefinedStruct(UObject* InParent, FName Name, EObjectFlags Flags)
{
	UUserDefinedStruct* Struct = NewObject<UUserDefinedStruct>(InParent, Name, Flags);
	if (!Struct) { return nullptr; }
	Struct->Guid = FGuid::NewGuid();
	AddVariable(Struct, FEdGraphPinType(FName(TEXT("bool")), NAME_None, nullptr, EPinContainerType::None, false, FEdGraphTerminalType()));
	return Struct;
}

bool FStructureEditorUtils::CanHaveAMemberVariableOfType(const UUserDefinedStruct* Struct, const FEdGraphPinType& VarType, FString* OutMsg)
{
	FString Problem;
	UObject* SubObject = VarType.PinSubCategoryObject.Get();
	FProperty* Probe = MakeValueProperty(FFieldVariant(), NAME_None, VarType.PinCategory, VarType.PinSubCategory, SubObject);
	if (!Probe) { Problem = TEXT("The member type is not supported."); }
	delete Probe;
	if (VarType.IsMap())
	{
		FProperty* ValueProbe = MakeValueProperty(FFieldVariant(), NAME_None, VarType.PinValueType.TerminalCategory, VarType.PinValueType.TerminalSubCategory, VarType.PinValueType.TerminalSubCategoryObject.Get());
		if (!ValueProbe) { Problem = TEXT("The value type of the map is not supported."); }
		delete ValueProbe;
	}
	if ((VarType.IsMap() || VarType.IsSet()) && !IsHashableCategory(VarType.PinCategory)) { Problem = TEXT("The key type of a set or map cannot be hashed."); }
	if (WouldHoldItself(Struct, VarType.PinCategory, SubObject) || (VarType.IsMap() && WouldHoldItself(Struct, VarType.PinValueType.TerminalCategory, VarType.PinValueType.TerminalSubCategoryObject.Get())))
	{
		Problem = TEXT("A struct cannot have a member of its own type.");
	}
	if ((uint8)VarType.ContainerType > (uint8)EPinContainerType::Map) { Problem = TEXT("Unknown container type."); }
	if (OutMsg) { *OutMsg = Problem; }
	return Problem.IsEmpty();
}

bool FStructureEditorUtils::AddVariable(UUserDefinedStruct* Struct, const FEdGraphPinType& VarType)
{
	if (!Struct) { return false; }
	FString Problem;
	if (!CanHaveAMemberVariableOfType(Struct, VarType, &Problem))
	{
		UE_LOG(LogBlueprint, Warning, TEXT("%s"), *Problem);
		return false;
	}
	UUserDefinedStructEditorData* EditorData = EditorDataOf(Struct);
	FString FriendlyName = FString::Printf(TEXT("MemberVar_%d"), EditorData->UniqueNameId);
	while (!IsUniqueVariableFriendlyName(Struct, FriendlyName))
	{
		++EditorData->UniqueNameId;
		FriendlyName = FString::Printf(TEXT("MemberVar_%d"), EditorData->UniqueNameId);
	}
	FStructVariableDescription Desc;
	Desc.VarGuid = FGuid::NewGuid();
	Desc.VarName = GenerateMemberName(EditorData, FriendlyName, Desc.VarGuid);
	Desc.FriendlyName = FriendlyName;
	Desc.SetPinType(VarType);
	FProperty* Probe = MakeMemberProperty(Struct, Desc);
	Desc.DefaultValue = ZeroValueText(Probe);
	delete Probe;
	EditorData->VariablesDescriptions.Add(Desc);
	OnStructureChanged(Struct);
	return true;
}

bool FStructureEditorUtils::RemoveVariable(UUserDefinedStruct* Struct, FGuid VarGuid)
{
	if (!Struct) { return false; }
	TArray<FStructVariableDescription>& Descs = GetVarDesc(Struct);
	const int32 Index = Descs.IndexOfByPredicate([&VarGuid](const FStructVariableDescription& Desc) { return Desc.VarGuid == VarGuid; });
	if (Index == INDEX_NONE || Descs.Num() <= 1) { return false; }
	Descs.RemoveAt(Index);
	OnStructureChanged(Struct);
	return true;
}

bool FStructureEditorUtils::RenameVariable(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewDisplayNameStr)
{
	FStructVariableDescription* Desc = GetVarDescByGuid(Struct, VarGuid);
	// A new spelling of the member's own name is a rename; its present spelling or another
	// member's name is refused.
	if (!Desc || NewDisplayNameStr.TrimStartAndEnd().IsEmpty() || Desc->FriendlyName.Equals(NewDisplayNameStr, ESearchCase::CaseSensitive)
		|| IsFriendlyNameTakenByAnother(Struct, NewDisplayNameStr, VarGuid))
	{
		return false;
	}
	Desc->FriendlyName = NewDisplayNameStr;
	Desc->VarName = GenerateMemberName(EditorDataOf(Struct), NewDisplayNameStr, VarGuid);
	OnStructureChanged(Struct);
	return true;
}

bool FStructureEditorUtils::ChangeVariableDefaultValue(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& NewDefaultValue)
{
	FStructVariableDescription* Desc = GetVarDescByGuid(Struct, VarGuid);
	if (!Desc) { return false; }
	FProperty* Property = Struct->FindPropertyByName(Desc->VarName);
	if (!Property) { return false; }
	TArray<uint8> Memory;
	Memory.SetNumZeroed(Struct->GetStructureSize() + 16);
	uint8* Scratch = (uint8*)(((uintptr_t)Memory.GetData() + 15) & ~(uintptr_t)15);
	Struct->InitializeStruct(Scratch);
	const bool bValid = UDataTable::AssignStringToProperty(NewDefaultValue, Property, Scratch).IsEmpty();
	Struct->DestroyStruct(Scratch);
	if (!bValid) { return false; }
	Desc->DefaultValue = NewDefaultValue;
	OnStructureChanged(Struct);
	return true;
}

bool FStructureEditorUtils::ChangeVariableTooltip(UUserDefinedStruct* Struct, FGuid VarGuid, const FString& InTooltip)
{
	FStructVariableDescription* Desc = GetVarDescByGuid(Struct, VarGuid);
	if (!Desc) { return false; }
	Desc->ToolTip = InTooltip;
	OnStructureChanged(Struct);
	return true;
}

bool FStructureEditorUtils::IsUniqueVariableFriendlyName(const UUserDefinedStruct* Struct, const FString& DisplayName)
{
	return Struct && !IsFriendlyNameTakenByAnother(Struct, DisplayName, FGuid());
}

TArray<FStructVariableDescription>& FStructureEditorUtils::GetVarDesc(UUserDefinedStruct* Struct)
{
	return EditorDataOf(Struct)->VariablesDescriptions;
}

const TArray<FStructVariableDescription>& FStructureEditorUtils::GetVarDesc(const UUserDefinedStruct* Struct)
{
	return EditorDataOf(Struct)->VariablesDescriptions;
}

FStructVariableDescription* FStructureEditorUtils::GetVarDescByGuid(UUserDefinedStruct* Struct, FGuid VarGuid)
{
	if (!Struct) { return nullptr; }
	return GetVarDesc(Struct).FindByPredicate([&VarGuid](const FStructVariableDescription& Desc) { return Desc.VarGuid == VarGuid; });
}

FGuid FStructureEditorUtils::GetGuidFromPropertyName(FName Name)
{
	const FString Text = Name.ToString();
	const int32 DigitCount = 32;
	FGuid Guid;
	if (Text.Len() > DigitCount && Text[Text.Len() - DigitCount - 1] == '_') { FGuid::ParseExact(Text.Right(DigitCount), EGuidFormats::Digits, Guid); }
	return Guid;
}

void FStructureEditorUtils::BuildLoadedStructure(UUserDefinedStruct* Struct)
{
	if (!Struct || Struct->GetDefaultInstance() || StructsBeingBuilt().Contains(Struct)) { return; }
	StructsBeingBuilt().Push(Struct);
	// The structs the members are values of are built first, so that the layouts taken in are final.
	for (const FStructVariableDescription& Desc : GetVarDesc(Struct))
	{
		BuildLoadedStructure(Cast<UUserDefinedStruct>(Desc.SubCategoryObject.LoadSynchronous()));
		BuildLoadedStructure(Cast<UUserDefinedStruct>(Desc.PinValueType.TerminalSubCategoryObject.Get()));
	}
	RebuildProperties(Struct);
	StructsBeingBuilt().Pop();
}

void FStructureEditorUtils::OnStructureChanged(UUserDefinedStruct* Struct)
{
	// Every struct that holds a value of this one changes its layout with it, and so do its tables.
	const TArray<UUserDefinedStruct*> Structs = StructsToRebuild(Struct);
	TArray<UDataTable*> Tables;
	for (TObjectIterator<UDataTable> It; It; ++It)
	{
		if (Structs.Contains(Cast<UUserDefinedStruct>(It->RowStruct))) { Tables.Add(*It); }
	}
	for (UDataTable* Table : Tables) { Table->CleanBeforeStructChange(MemberKey); }
	// Values of the old layouts go before any layout changes.
	for (UUserDefinedStruct* Changed : Structs) { Changed->ReleaseDefaultInstance(); }
	for (UUserDefinedStruct* Changed : Structs) { RebuildProperties(Changed); }
	// What the tables and structs hold changed with the layout, so each of their packages needs saving.
	for (UDataTable* Table : Tables)
	{
		Table->RestoreAfterStructChange(MemberKey);
		Table->Modify();
		FDataTableEditorUtils::BroadcastPostChange(Table);
	}
	for (UUserDefinedStruct* Changed : Structs) { Changed->Modify(); }
}
