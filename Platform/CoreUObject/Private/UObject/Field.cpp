/*
 * Implements field classes and fields. Each FFieldClass adds itself to a process-wide list when
 * constructed and carries cast flags merged with its superclass's. Each FField records its class,
 * owner, name and flags. A field's owner is either another field or a UObject, and the owner
 * lookups, path names and full names all climb that chain. Metadata is stored lazily: entries
 * pending on the field are moved into a heap map on the first read or write. A read of a missing
 * key yields null or a shared empty string.
 */
#include "ObjectSystemInternals.h"
#include "UObject/UnrealType.h"

namespace
{
	TArray<FFieldClass*>& AllFieldClasses()
	{
		// Allocated on first use and never deleted, so it exists whenever a static FFieldClass
		// constructor runs, whatever the order of static initialization.
		static auto* Classes = new TArray<FFieldClass*>();
		return *Classes;
	}

	const FString& EmptyMetaData()
	{
		static const FString* Empty = new FString();
		return *Empty;
	}
}

// A leading 'F' is dropped from the name, so "FBoolProperty" is stored as "BoolProperty". Cast
// flags are ORed with the superclass's, so each class also answers to every ancestor's flags.
FFieldClass::FFieldClass(const TCHAR* InCPPName, uint64 InCastFlags, FFieldClass* InSuperClass, FConstructFn InConstructFn)
	: Name(InCPPName[0] == 'F' ? InCPPName + 1 : InCPPName), CastFlags(InCastFlags | (InSuperClass ? InSuperClass->CastFlags : 0)),
	  SuperClass(InSuperClass), ConstructFn(InConstructFn)
{
	AllFieldClasses().Add(this);
}

bool FFieldClass::IsChildOf(const FFieldClass* InClass) const
{
	// The walk starts at this class, so a class counts as a child of itself.
	for (const FFieldClass* Class = this; Class; Class = Class->SuperClass)
	{
		if (Class == InClass) { return true; }
	}
	return false;
}

FField* FFieldClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) const
{
	// Returns null for a class built without a construct function, such as the one
	// FField::StaticClass creates.
	return ConstructFn ? ConstructFn(InOwner, InName, InFlags) : nullptr;
}

const TArray<FFieldClass*>& FFieldClass::GetAllFieldClasses()
{
	return AllFieldClasses();
}

FFieldClass* FField::StaticClass()
{
	static FFieldClass* Class = new FFieldClass(TEXT("FField"), 0, nullptr, nullptr);
	return Class;
}

FField::FField(FFieldClass* InClass, FFieldVariant InOwner, const FName& InName, EObjectFlags InFlags)
	: ClassPrivate(InClass), Owner(InOwner), NamePrivate(InName), FlagsPrivate(InFlags)
{
}

FField::~FField()
{
	delete MetaDataMap;
}

UObject* FField::GetOwnerUObject() const
{
	FFieldVariant Current = Owner;
	// Field owners are skipped until an owner is a UObject.
	while (Current.IsValid() && !Current.IsUObject()) { Current = Current.ToField()->Owner; }
	return Current.ToUObject();
}

UStruct* FField::GetOwnerStruct() const
{
	// The search starts at the owning UObject itself and then walks its outers, so that owner can
	// be the answer.
	for (UObject* Object = GetOwnerUObject(); Object; Object = Object->GetOuter())
	{
		if (UStruct* Struct = Cast<UStruct>(Object)) { return Struct; }
	}
	return nullptr;
}

UClass* FField::GetOwnerClass() const
{
	for (UObject* Object = GetOwnerUObject(); Object; Object = Object->GetOuter())
	{
		if (UClass* Class = Cast<UClass>(Object)) { return Class; }
	}
	return nullptr;
}

FString FField::GetPathName(const UObject* StopOuter) const
{
	FString Path;
	if (Owner.IsUObject()) { Path = Owner.ToUObject() ? Owner.ToUObject()->GetPathName(StopOuter) : FString(); }
	else if (Owner.ToField()) { Path = Owner.ToField()->GetPathName(StopOuter); }
	// Owner parts come first and the field's name is joined with ':'; a field with no owner yields
	// just its name.
	if (!Path.IsEmpty()) { Path.AppendChar(':'); }
	return Path + GetName();
}

FString FField::GetFullName() const
{
	return ClassPrivate->GetName() + TEXT(" ") + GetPathName();
}

void FField::ResolveMetaData() const
{
	// With nothing pending, the map stays as it is, possibly null.
	if (PendingMetaData.Num == 0) { return; }
	if (!MetaDataMap) { MetaDataMap = new TMap<FName, FString>(); }
	PendingMetaData.MoveInto(*MetaDataMap);
}

const TMap<FName, FString>* FField::GetMetaDataMap() const
{
	ResolveMetaData();
	return MetaDataMap;
}

const FString* FField::FindMetaData(const FName& Key) const
{
	const TMap<FName, FString>* Map = GetMetaDataMap();
	return Map ? Map->Find(Key) : nullptr;
}

const FString& FField::GetMetaData(const FName& Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyMetaData();
}

void FField::SetMetaData(const FName& Key, const FString& InValue)
{
	ResolveMetaData();
	if (!MetaDataMap) { MetaDataMap = new TMap<FName, FString>(); }
	MetaDataMap->Add(Key, InValue);
}

void FField::RemoveMetaData(const FName& Key)
{
	ResolveMetaData();
	if (MetaDataMap) { MetaDataMap->Remove(Key); }
}

bool FField::GetBoolMetaData(const FName& Key) const
{
	// Only the exact string "true" counts; "True" or "1" give false.
	return GetMetaData(Key) == TEXT("true");
}

int32 FField::GetIntMetaData(const FName& Key) const
{
	// A missing key yields the empty string, which Atoi turns into 0.
	return FCString::Atoi(*GetMetaData(Key));
}

FText FField::GetDisplayNameText() const
{
	const FString* DisplayName = FindMetaData(TEXT("DisplayName"));
	// Without DisplayName metadata, the name is converted to display form, and the converter is
	// told whether this field's class is a bool property.
	return FText::FromString(DisplayName ? *DisplayName : FName::NameToDisplayString(GetName(), ClassPrivate->IsChildOf(FBoolProperty::StaticClass())));
}

FText FField::GetToolTipText(bool bShortTooltip) const
{
	const FString* ShortToolTip = bShortTooltip ? FindMetaData(TEXT("ShortToolTip")) : nullptr;
	// A short tooltip is used only when asked for and present; otherwise ToolTip is used, or the
	// empty string.
	return FText::FromString(ShortToolTip ? *ShortToolTip : GetMetaData(TEXT("ToolTip")));
}
