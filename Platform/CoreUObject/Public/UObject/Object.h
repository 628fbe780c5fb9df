#pragma once
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/ObjectPtr.h"
#include "Templates/Casts.h"

class UFunction;
class FProperty;
class FReferenceCollector;
class UWorld;

enum ERenameFlags : uint32
{
	REN_None = 0x0000,
	// Only tests whether the rename would succeed.
	REN_Test = 0x0001,
	REN_DoNotDirty = 0x0004,
	REN_DontCreateRedirectors = 0x0010,
	REN_NonTransactional = 0x0020,
	REN_ForceNoResetLoaders = 0x0100,
};

// Memory that an object accounts for, in the mode it is asked in.
class COREUOBJECT_API FResourceSizeEx
{
public:
	explicit FResourceSizeEx(EResourceSizeMode::Type InMode) : Mode(InMode) {}
	EResourceSizeMode::Type GetResourceSizeMode() const { return Mode; }
	FResourceSizeEx& AddDedicatedSystemMemoryBytes(SIZE_T Bytes) { DedicatedSystemMemoryBytes += Bytes; return *this; }
	FResourceSizeEx& AddDedicatedVideoMemoryBytes(SIZE_T Bytes) { DedicatedVideoMemoryBytes += Bytes; return *this; }
	FResourceSizeEx& AddUnknownMemoryBytes(SIZE_T Bytes) { UnknownMemoryBytes += Bytes; return *this; }
	SIZE_T GetTotalMemoryBytes() const { return DedicatedSystemMemoryBytes + DedicatedVideoMemoryBytes + UnknownMemoryBytes; }

private:
	EResourceSizeMode::Type Mode;
	SIZE_T DedicatedSystemMemoryBytes = 0;
	SIZE_T DedicatedVideoMemoryBytes = 0;
	SIZE_T UnknownMemoryBytes = 0;
};

// How a property changed in an edit.
namespace EPropertyChangeType
{
	using Type = uint32;
	inline constexpr Type Unspecified = 1 << 0;
	inline constexpr Type ArrayAdd = 1 << 1;
	inline constexpr Type ArrayRemove = 1 << 2;
	inline constexpr Type ArrayClear = 1 << 3;
	inline constexpr Type ValueSet = 1 << 4;
	inline constexpr Type Duplicate = 1 << 5;
	inline constexpr Type Interactive = 1 << 6;
	inline constexpr Type Redirected = 1 << 7;
}

// What changed in an edit of a property, as the edit notifications report it.
struct COREUOBJECT_API FPropertyChangedEvent
{
	explicit FPropertyChangedEvent(FProperty* InProperty, EPropertyChangeType::Type InChangeType = EPropertyChangeType::Unspecified)
		: Property(InProperty), MemberProperty(InProperty), ChangeType(InChangeType)
	{
	}
	FName GetPropertyName() const;
	FName GetMemberPropertyName() const;
	FProperty* Property;
	FProperty* MemberProperty;
	EPropertyChangeType::Type ChangeType;
};

// The base class of every reflected object class.
class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"))

public:
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);

	// Called after the constructor and the default property values have run.
	virtual void PostInitProperties() {}
	virtual void PostLoad() {}
	// Called on each object a package save writes, just before its values are gathered.
	virtual void PreSave(const class ITargetPlatform* TargetPlatform) {}
	// Data the object holds outside its reflected properties, as texts a package file keeps, one
	// line each; a load hands each text back after every object of the package has post-loaded.
	virtual void ExportCustomProperties(TArray<FString>& OutTexts) {}
	// Reads one text of ExportCustomProperties; false when it cannot be read.
	virtual bool ImportCustomProperties(const TCHAR* SourceText) { return false; }
	// The two steps a garbage collection takes before it frees the object.
	virtual void BeginDestroy();
	virtual void FinishDestroy();
	virtual bool IsReadyForFinishDestroy() { return true; }

	virtual void PreEditChange(FProperty* PropertyAboutToChange) {}
	// Notes the object as about to change: marks its package dirty when asked to. There is no
	// undo buffer to record the object into, so the answer is always false (nothing recorded).
	virtual bool Modify(bool bAlwaysMarkDirty = true);
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) {}
	// The end of an edit that names no property: PostEditChangeProperty with an empty event.
	void PostEditChange();

	// Moves the object to a new name and/or outer; false when the name is taken there.
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);

	// Exclusive: nothing by default; estimated total: the object's own memory and its inner objects'.
	virtual void GetResourceSizeEx(FResourceSizeEx& CumulativeResourceSize);
	SIZE_T GetResourceSizeBytes(EResourceSizeMode::Type Mode);

	virtual FString GetDesc() { return FString(); }
	// Whether the object is an asset: public, neither transient nor a class default object, not
	// garbage, and directly inside a package that is neither the transient package nor transient.
	virtual bool IsAsset() const;
	virtual UWorld* GetWorld() const;

	// Runs a reflected function of this object's class on a buffer holding its parameters.
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;

	// Runs the function of this object's class named by the first word of Str with the words after
	// it as its arguments, read in order as the text forms of its parameters: a word in double
	// quotes may hold blanks, one in parentheses is a struct, and a string or name parameter that
	// comes last takes the rest of the line. A parameter without a word takes its declared default.
	// Only console functions run, unless bForceCallWithNonExec. True when the function was found
	// and allowed; an argument that cannot be read is reported to Ar and the function is not run.
	bool CallFunctionByNameWithArguments(const TCHAR* Str, FOutputDevice& Ar, UObject* Executor, bool bForceCallWithNonExec = false);

	// Reports the object references this class holds outside its reflected properties.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) {}

	template <class TReturnType> TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, bool bTransient = false);
};

// Packages are objects every user of objects meets (GetTransientPackage, CreatePackage).
#include "UObject/Package.h"
