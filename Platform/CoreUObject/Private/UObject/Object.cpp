#include "ObjectSystemInternals.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"
#include <cstring>
#include <new>
#include <unordered_map>
#include <unordered_set>

DEFINE_LOG_CATEGORY(LogUObjectGlobals)
DEFINE_LOG_CATEGORY(LogGarbage)
DEFINE_LOG_CATEGORY(LogClass)
DEFINE_LOG_CATEGORY(LogProperty)

namespace
{
	struct FNameHashKey
	{
		const UObject* Outer;
		uint32 Name;
		bool operator==(const FNameHashKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};
	struct FNameHashKeyHasher
	{
		size_t operator()(const FNameHashKey& Key) const { return std::hash<const void*>()(Key.Outer) ^ ((size_t)Key.Name * 0x9e3779b97f4a7c15ull); }
	};
	// Objects by outer and name; names are unique within an outer. Never destroyed, so that
	// objects freed late in the process can still leave it.
	std::unordered_map<FNameHashKey, UObjectBase*, FNameHashKeyHasher>& NameHash()
	{
		static auto* Hash = new std::unordered_map<FNameHashKey, UObjectBase*, FNameHashKeyHasher>();
		return *Hash;
	}

	// The objects directly inside each outer (under null: the packages), so that the objects of one
	// outer are found without a walk over the whole object table. Kept with the name hash, which
	// every change of an object's outer goes through; never destroyed, as the name hash.
	std::unordered_map<const UObjectBase*, std::unordered_set<UObjectBase*>>& OuterIndex()
	{
		static auto* Index = new std::unordered_map<const UObjectBase*, std::unordered_set<UObjectBase*>>();
		return *Index;
	}

	// The table indices of the objects inside the outer, directly or at any depth, in table order.
	TArray<int32> IndicesOfInners(const UObject* Outer, bool bIncludeNestedObjects)
	{
		TArray<int32> Indices;
		TArray<const UObjectBase*> Pending = { Outer };
		while (Pending.Num() > 0)
		{
			const auto Found = OuterIndex().find(Pending.Pop());
			if (Found == OuterIndex().end()) { continue; }
			for (UObjectBase* Inner : Found->second)
			{
				Indices.Add(Inner->GetUniqueID());
				if (bIncludeNestedObjects) { Pending.Add(Inner); }
			}
		}
		Indices.Sort();
		return Indices;
	}

	bool IsPathDelimiter(TCHAR Character) { return Character == '.' || Character == ':'; }
}

void* FObjectSystemInternals::AllocateObjectMemory(int32 Size)
{
	void* Memory = ::operator new((size_t)Size, std::align_val_t(ObjectAlignment));
	std::memset(Memory, 0, (size_t)Size);
	return Memory;
}

void FObjectSystemInternals::FreeObjectMemory(void* Memory)
{
	::operator delete(Memory, std::align_val_t(ObjectAlignment));
}

TArray<FObjectInitializer*>& FObjectSystemInternals::ConstructionStack()
{
	static auto* Stack = new TArray<FObjectInitializer*>();
	return *Stack;
}

void FObjectSystemInternals::ConstructInPlace(UClass* Class, void* Memory, UObject* Outer, FName Name, EObjectFlags Flags, UObject* Template)
{
	FObjectInitializer Initializer((UObject*)Memory, Class, Outer, Name, Flags, Template);
	ConstructionStack().Add(&Initializer);
	Class->ClassConstructor(Initializer);
	ConstructionStack().Pop();
}

void FObjectSystemInternals::AddToNameHash(UObjectBase* Object)
{
	NameHash()[{ Object->GetOuter(), Object->GetFName().GetComparisonIndex() }] = Object;
	OuterIndex()[Object->GetOuter()].insert(Object);
}

void FObjectSystemInternals::RemoveFromNameHash(UObjectBase* Object)
{
	auto& Hash = NameHash();
	auto It = Hash.find({ Object->GetOuter(), Object->GetFName().GetComparisonIndex() });
	if (It != Hash.end() && It->second == Object) { Hash.erase(It); }
	const auto Inners = OuterIndex().find(Object->GetOuter());
	if (Inners == OuterIndex().end()) { return; }
	Inners->second.erase(Object);
	if (Inners->second.empty()) { OuterIndex().erase(Inners); }
}

UObject* FObjectSystemInternals::FindInNameHash(const UObject* Outer, FName Name)
{
	auto& Hash = NameHash();
	auto It = Hash.find({ Outer, Name.GetComparisonIndex() });
	return It == Hash.end() ? nullptr : (UObject*)It->second;
}

void FObjectSystemInternals::DestroyObject(UObject* Object)
{
	GUObjectArray.NotifyDeleted(Object);
	Object->GetClass()->DestroyNonNativeProperties(Object);
	Object->~UObject();
}

void FObjectSystemInternals::SetObjectBase(UObjectBase* Object, UClass* Class, UObject* Outer, FName Name)
{
	RemoveFromNameHash(Object);
	Object->ClassPrivate = Class;
	Object->OuterPrivate = Outer;
	Object->NamePrivate = Name;
	AddToNameHash(Object);
}

// ---------------------------------------------------------------------------------------------
// Construction

FObjectInitializer::FObjectInitializer()
{
	TArray<FObjectInitializer*>& Stack = FObjectSystemInternals::ConstructionStack();
	check(Stack.Num() > 0);
	*this = *Stack.Last();
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, UObject* InTemplate)
	: Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags), Template(InTemplate)
{
}

FObjectInitializer& FObjectInitializer::Get()
{
	TArray<FObjectInitializer*>& Stack = FObjectSystemInternals::ConstructionStack();
	check(Stack.Num() > 0);
	return *Stack.Last();
}

UObjectBase::UObjectBase()
{
	TArray<FObjectInitializer*>& Stack = FObjectSystemInternals::ConstructionStack();
	// Objects are made by NewObject only.
	check(Stack.Num() > 0 && (void*)Stack.Last()->Obj == (void*)this);
	const FObjectInitializer& Initializer = *Stack.Last();
	ObjectFlags = (uint32)(Initializer.Flags & ~RF_MarkAsRootSet);
	ClassPrivate = Initializer.Class;
	OuterPrivate = Initializer.Outer;
	NamePrivate = Initializer.Name;
	InternalIndex = GUObjectArray.AllocateUObjectIndex(this);
	FObjectSystemInternals::AddToNameHash(this);
}

UObjectBase::~UObjectBase()
{
	FObjectSystemInternals::RemoveFromNameHash(this);
	GUObjectArray.FreeUObjectIndex(this);
}

bool UObjectBase::IsValidLowLevel() const
{
	return GUObjectArray.ObjectToIndex(this) != INDEX_NONE && ClassPrivate != nullptr;
}

void UObjectBase::LowLevelRename(FName NewName, UObject* NewOuter)
{
	FObjectSystemInternals::SetObjectBase(this, ClassPrivate, NewOuter ? NewOuter : OuterPrivate, NewName);
}

UObject::UObject() = default;
UObject::UObject(const FObjectInitializer& ObjectInitializer) {}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	const FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.ToString();
	UClass* MutableClass = const_cast<UClass*>(Class);
	for (;;)
	{
		FName Candidate(*FString::Printf(TEXT("%s_%d"), *Base, MutableClass->ClassUnique++));
		if (!FObjectSystemInternals::FindInNameHash(Outer, Candidate)) { return Candidate; }
	}
}

namespace
{
	// The object inside Object that stands where Inner stands inside Source (same names down
	// the outer chain); null when Object has no such subobject.
	UObject* FindCorrespondingSubobject(UObject* Object, const UObject* Source, const UObject* Inner)
	{
		if (Inner == Source) { return Object; }
		UObject* Outer = FindCorrespondingSubobject(Object, Source, Inner->GetOuter());
		return Outer ? FObjectSystemInternals::FindInNameHash(Outer, Inner->GetFName()) : nullptr;
	}

	// A reference to a subobject of the source points to the copy's own subobject of that name,
	// as the engine's subobject instancing has it.
	void RemapSubobjectReference(UObject* Object, const UObject* Source, const FObjectPropertyBase* Property, void* Value)
	{
		UObject* Referenced = Property->GetObjectPropertyValue(Value);
		if (!Referenced || Referenced == Source || !Referenced->IsIn(Source) || !CastField<FObjectProperty>(Property)) { return; }
		*(UObject**)Value = FindCorrespondingSubobject(Object, Source, Referenced);
	}

	void CopyPropertiesFrom(UObject* Object, const UObject* Source, const UClass* Class)
	{
		for (TFieldIterator<FProperty> It(Class); It; ++It)
		{
			It->CopyCompleteValue_InContainer(Object, Source);
			if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(*It))
			{
				for (int32 Index = 0; Index < It->ArrayDim; ++Index)
				{
					RemapSubobjectReference(Object, Source, ObjectProperty, It->ContainerPtrToValuePtr<void>(Object, Index));
				}
			}
			else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(*It))
			{
				const FObjectPropertyBase* Inner = CastField<FObjectPropertyBase>(ArrayProperty->Inner);
				FScriptArrayHelper_InContainer Array(ArrayProperty, Object);
				for (int32 Index = 0; Inner && Index < Array.Num(); ++Index) { RemapSubobjectReference(Object, Source, Inner, Array.GetRawPtr(Index)); }
			}
		}
	}
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject without a class"));
		return nullptr;
	}
	if (Params.RequiredBase && !Class->IsChildOf(Params.RequiredBase))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject of class %s where a %s is expected"), *Class->GetName(), *Params.RequiredBase->GetName());
		return nullptr;
	}
	const bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsDefaultObject)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot make an object of the abstract class %s"), *Class->GetName());
		return nullptr;
	}
	if (!Params.Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject of class %s without an outer"), *Class->GetName());
		return nullptr;
	}
	const FName Name = Params.Name.IsNone() ? MakeUniqueObjectName(Params.Outer, Class) : Params.Name;
	void* Memory = FObjectSystemInternals::FindInNameHash(Params.Outer, Name);
	if (Memory)
	{
		UObject* Existing = (UObject*)Memory;
		if (Existing->GetClass() != Class)
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot replace %s with an object of class %s"), *Existing->GetFullName(), *Class->GetName());
			return nullptr;
		}
		// The same name and class: the new object takes the old one's place and memory.
		const bool bWasRooted = Existing->IsRooted();
		FObjectSystemInternals::DestroyObject(Existing);
		std::memset(Memory, 0, (size_t)Class->GetStructureSize());
		FObjectSystemInternals::ConstructInPlace(Class, Memory, Params.Outer, Name, Params.SetFlags, Params.Template);
		if (bWasRooted) { ((UObject*)Memory)->AddToRoot(); }
	}
	else
	{
		Memory = FObjectSystemInternals::AllocateObjectMemory(Class->GetStructureSize());
		FObjectSystemInternals::ConstructInPlace(Class, Memory, Params.Outer, Name, Params.SetFlags, Params.Template);
	}
	UObject* Object = (UObject*)Memory;
	Class->InitializeNonNativeProperties(Object);
	if (Params.Template)
	{
		CopyPropertiesFrom(Object, Params.Template, Class);
	}
	else if (!Class->HasNativeLayout())
	{
		// Objects of classes made at run time start from their class default object; a default
		// object from its super class's.
		const UClass* SourceClass = bIsDefaultObject ? Class->GetSuperClass() : Class;
		if (const UObject* Source = SourceClass ? SourceClass->GetDefaultObject() : nullptr)
		{
			CopyPropertiesFrom(Object, Source, SourceClass);
		}
	}
	if (Params.InternalSetFlags != EInternalObjectFlags::None) { Object->SetInternalFlags(Params.InternalSetFlags); }
	if (Params.SetFlags & RF_MarkAsRootSet) { Object->AddToRoot(); }
	Object->PostInitProperties();
	GUObjectArray.NotifyCreated(Object);
	return Object;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, bool bTransient)
{
	return NewObject<UObject>(this, ReturnType, SubobjectName, bTransient ? (RF_DefaultSubObject | RF_Transient) : RF_DefaultSubObject);
}

// ---------------------------------------------------------------------------------------------
// Flags, root set, names

EInternalObjectFlags UObjectBaseUtility::GetInternalFlags() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(GetUniqueID());
	return Item ? (EInternalObjectFlags)Item->Flags : EInternalObjectFlags::None;
}

bool UObjectBaseUtility::HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const
{
	return (GetInternalFlags() & FlagsToCheck) != EInternalObjectFlags::None;
}

void UObjectBaseUtility::SetInternalFlags(EInternalObjectFlags FlagsToSet) const
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(GetUniqueID())) { Item->SetFlags(FlagsToSet); }
}

void UObjectBaseUtility::ClearInternalFlags(EInternalObjectFlags FlagsToClear) const
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(GetUniqueID())) { Item->ClearFlags(FlagsToClear); }
}

void UObjectBaseUtility::MarkAsGarbage()
{
	ensure(!IsRooted());
	AtomicallySetFlags(RF_Garbage);
	SetInternalFlags(EInternalObjectFlags::Garbage);
}

void UObjectBaseUtility::ClearGarbage()
{
	AtomicallyClearFlags(RF_Garbage | RF_PendingKill);
	ClearInternalFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::PendingKill);
}

void UObjectBaseUtility::AddToRoot()
{
	SetInternalFlags(EInternalObjectFlags::RootSet);
}

void UObjectBaseUtility::RemoveFromRoot()
{
	ClearInternalFlags(EInternalObjectFlags::RootSet);
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	if (this == (const UObjectBaseUtility*)StopOuter) { return TEXT("None"); }
	FString Result;
	const UObject* Outer = GetOuter();
	if (Outer && Outer != StopOuter)
	{
		Result = Outer->GetPathName(StopOuter);
		const UObject* OuterOuter = Outer->GetOuter();
		const bool bSubobjectOfAsset = !Outer->IsA(UPackage::StaticClass()) && OuterOuter && OuterOuter->IsA(UPackage::StaticClass());
		Result.AppendChar(bSubobjectOfAsset ? ':' : '.');
	}
	Result += GetName();
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter) const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName(StopOuter);
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter()) { Top = Top->GetOuter(); }
	return Top->IsA(UPackage::StaticClass()) ? (UPackage*)Top : nullptr;
}

bool UObjectBaseUtility::MarkPackageDirty() const
{
	UPackage* Package = GetOutermost();
	if (!Package) { return false; }
	Package->SetDirtyFlag(true);
	return true;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	return SomeBase && GetClass() && GetClass()->IsChildOf(SomeBase);
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter) { return true; }
	}
	return false;
}

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	for (const UObjectBaseUtility* Test = this; Test; Test = Test->GetOuter())
	{
		if (Test->HasAnyFlags(TemplateTypes)) { return true; }
	}
	return false;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target)) { return Outer; }
	}
	return nullptr;
}

// ---------------------------------------------------------------------------------------------
// UObject services

void UObject::BeginDestroy() {}

bool UObject::Modify(bool bAlwaysMarkDirty)
{
	if (bAlwaysMarkDirty) { MarkPackageDirty(); }
	return false;
}

void UObject::FinishDestroy() {}

bool UObject::IsAsset() const
{
	if (HasAnyFlags(RF_Transient | RF_ClassDefaultObject) || !HasAnyFlags(RF_Public) || IsPendingKill())
	{
		return false;
	}
	const UObject* Outer = GetOuter();
	return Outer && Outer->IsA(UPackage::StaticClass()) && Outer != GetTransientPackage() && !Outer->HasAnyFlags(RF_Transient);
}

bool UObject::Rename(const TCHAR* InName, UObject* NewOuter, ERenameFlags Flags)
{
	UObject* TargetOuter = NewOuter ? NewOuter : GetOuter();
	FName TargetName = InName && *InName ? FName(InName) : NAME_None;
	if (TargetName.IsNone())
	{
		const bool bKeepName = NewOuter && !FObjectSystemInternals::FindInNameHash(TargetOuter, GetFName());
		TargetName = bKeepName ? GetFName() : MakeUniqueObjectName(TargetOuter, GetClass());
	}
	UObject* Existing = FObjectSystemInternals::FindInNameHash(TargetOuter, TargetName);
	if (Existing && Existing != this) { return false; }
	if (Flags & REN_Test) { return true; }
	LowLevelRename(TargetName, TargetOuter);
	return true;
}

void UObject::GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize)
{
	if (CumulativeResourceSize.GetResourceSizeMode() != EResourceSizeMode::EstimatedTotal) { return; }
	CumulativeResourceSize.AddDedicatedSystemMemoryBytes((SIZE_T)GetClass()->GetStructureSize());
	TArray<UObject*> Inner;
	GetObjectsWithOuter(this, Inner, false);
	for (UObject* Object : Inner) { Object->GetResourceSizeEx(CumulativeResourceSize); }
}

SIZE_T UObject::GetResourceSizeBytes(EResourceSizeMode::Type Mode)
{
	FResourceSizeEx Size(Mode);
	GetResourceSizeEx(Size);
	return Size.GetTotalMemoryBytes();
}

UWorld* UObject::GetWorld() const
{
	return GetOuter() ? GetOuter()->GetWorld() : nullptr;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	Function->Invoke(this, Parms);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	check(Result);
	return Result;
}

FName FPropertyChangedEvent::GetPropertyName() const { return Property ? Property->GetFName() : NAME_None; }
FName FPropertyChangedEvent::GetMemberPropertyName() const { return MemberProperty ? MemberProperty->GetFName() : NAME_None; }

void UObject::PostEditChange()
{
	FPropertyChangedEvent EmptyEvent(nullptr);
	PostEditChangeProperty(EmptyEvent);
}

// ---------------------------------------------------------------------------------------------
// Finding objects

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, bool AnyPackage)
{
	if (InName.IsNone()) { return nullptr; }
	auto Matches = [Class, ExactClass](const UObject* Object)
	{
		if (!Object || Object->IsUnreachable()) { return false; }
		return !Class || (ExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	};
	if (AnyPackage || (const void*)InOuter == (const void*)ANY_PACKAGE)
	{
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			UObject* Object = (UObject*)GUObjectArray.IndexToObject(Index)->Object;
			if (Object && Object->GetFName() == InName && Matches(Object)) { return Object; }
		}
		return nullptr;
	}
	UObject* Found = FObjectSystemInternals::FindInNameHash(InOuter, InName);
	return Matches(Found) ? Found : nullptr;
}

namespace
{
	// The object at the path, walked one segment at a time from the outer (or from the top-level
	// package).
	UObject* FindAlongPath(UClass* Class, UObject* Outer, const FString& Path, bool ExactClass)
	{
		int32 Start = 0;
		for (int32 Index = 0; Index <= Path.Len(); ++Index)
		{
			if (Index < Path.Len() && !IsPathDelimiter(Path[Index])) { continue; }
			const FName Segment(*Path.Mid(Start, Index - Start));
			const bool bLast = Index == Path.Len();
			UObject* Found = FObjectSystemInternals::FindInNameHash(Outer, Segment);
			if (!Found || Found->IsUnreachable()) { return nullptr; }
			if (bLast) { return StaticFindObjectFast(Class, Outer, Segment, ExactClass); }
			Outer = Found;
			Start = Index + 1;
		}
		return nullptr;
	}
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	if (!Name || !*Name) { return nullptr; }
	const FString Path(Name);
	if ((const void*)InOuter == (const void*)ANY_PACKAGE)
	{
		bool bHasDelimiter = false;
		for (TCHAR Character : Path) { bHasDelimiter |= IsPathDelimiter(Character); }
		return bHasDelimiter ? FindAlongPath(Class, nullptr, Path, ExactClass) : StaticFindObjectFast(Class, nullptr, FName(Name), ExactClass, true);
	}
	if (UObject* Found = FindAlongPath(Class, InOuter, Path, ExactClass)) { return Found; }
	// A path is also found by its reference ("Class'/Game/A.A'"), when no object bears the text
	// itself as its name.
	const FString Referenced = FPackageName::ExportTextPathToObjectPath(Path);
	return Referenced.Len() != Path.Len() ? FindAlongPath(Class, InOuter, Referenced, ExactClass) : nullptr;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	if (UObject* Found = StaticFindObject(Class, InOuter, Name)) { return Found; }
	const FString Path = FPackageName::ExportTextPathToObjectPath(Name ? Name : TEXT(""));
	// A bare package name means the package's main asset, which bears the package's short name.
	// The path is looked up whole: a reference's path is not read as a reference again.
	const FString ObjectPath = Path.Contains(TEXT(".")) ? Path : Path + TEXT(".") + FPackageName::GetShortName(Path);
	if (!InOuter && Path.StartsWith(TEXT("/")))
	{
		if (UObject* Found = FindAlongPath(Class, nullptr, ObjectPath, false)) { return Found; }
		if (LoadPackage(nullptr, *FPackageName::ObjectPathToPackageName(Path), LoadFlags))
		{
			if (UObject* Found = FindAlongPath(Class, nullptr, ObjectPath, false)) { return Found; }
		}
	}
	UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), Class ? *Class->GetName() : TEXT("Object"), *Path);
	return nullptr;
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	return Cast<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName)));
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	FName Name = PackageName && *PackageName ? FName(PackageName) : MakeUniqueObjectName(nullptr, UPackage::StaticClass(), FName(TEXT("/Temp/Untitled")));
	if (UPackage* Existing = FindPackage(nullptr, *Name.ToString())) { return Existing; }
	UPackage* Package = NewObject<UPackage>(nullptr, UPackage::StaticClass(), Name, RF_Public);
	Package->SetPackageFlags(PKG_NewlyCreated);
	return Package;
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(TEXT("/Engine/Transient")), RF_Public | RF_Transient | RF_MarkAsRootSet);
	}
	return TransientPackage;
}

// ---------------------------------------------------------------------------------------------
// Walks over the object table

FObjectIterator::FObjectIterator(UClass* InClass, bool bOnlyGCedObjects, EObjectFlags AdditionalExclusionFlags, EInternalObjectFlags InInternalExclusionFlags)
	: Class(InClass), ExclusionFlags(AdditionalExclusionFlags), InternalExclusionFlags(InInternalExclusionFlags | EInternalObjectFlags::Unreachable)
{
	Advance();
}

void FObjectIterator::Advance()
{
	Current = nullptr;
	while (++Index < GUObjectArray.GetObjectArrayNum())
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObject* Object = (UObject*)Item->Object;
		if (!Object || Item->HasAnyFlags(InternalExclusionFlags) || Object->HasAnyFlags(ExclusionFlags)) { continue; }
		if (Object->IsA(Class))
		{
			Current = Object;
			return;
		}
	}
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects)
{
	// Nothing is nested in the null outer: the objects without one are the packages.
	if (bIncludeNestedObjects && !Outer) { return; }
	// Each object found is looked at again when its turn comes, as a walk over the table would.
	for (int32 Index : IndicesOfInners(Outer, bIncludeNestedObjects))
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObject* Object = Item ? (UObject*)Item->Object : nullptr;
		if (!Object || Item->IsUnreachable()) { continue; }
		if (bIncludeNestedObjects ? Object->IsIn(Outer) : Object->GetOuter() == Outer) { Operation(Object); }
	}
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	ForEachObjectWithOuter(Outer, [&](UObject* Object)
	{
		if (!Object->HasAnyFlags(ExclusionFlags) && !Object->HasAnyInternalFlags(ExclusionInternalFlags)) { Results.Add(Object); }
	}, bIncludeNestedObjects);
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
	{
		const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
		UObject* Object = (UObject*)Item->Object;
		if (!Object || Item->IsUnreachable() || Object->HasAnyFlags(ExcludeFlags) || Item->HasAnyFlags(ExclusionInternalFlags)) { continue; }
		if (bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor) { Results.Add(Object); }
	}
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	for (TObjectIterator<UClass> It; It; ++It)
	{
		UClass* Class = *It;
		if (Class == ClassToLookFor) { continue; }
		if (bRecursive ? Class->IsChildOf(ClassToLookFor) : Class->GetSuperClass() == ClassToLookFor) { Results.Add(Class); }
	}
}
