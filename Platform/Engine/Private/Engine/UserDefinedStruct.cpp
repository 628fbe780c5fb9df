/*
 * Gives a user-defined struct a heap-held default instance that seeds every newly initialised
 * value, and finds members by the GUID part of their property names. The instance is allocated
 * 16-byte aligned and freed by ReleaseDefaultInstance. Both BeginDestroy and the destructor call
 * it, and the null check makes the second call do nothing.
 */
#include "Engine/UserDefinedStruct.h"
#include "UObject/UnrealType.h"
#include <new>

namespace
{
	constexpr std::align_val_t InstanceAlignment{ 16 };
	// A member's property name ends with "_" and its GUID's 32 hexadecimal digits.
	constexpr int32 GuidSuffixLength = 33;
}

UUserDefinedStruct::~UUserDefinedStruct()
{
	ReleaseDefaultInstance();
}

void UUserDefinedStruct::BeginDestroy()
{
	ReleaseDefaultInstance();
	Super::BeginDestroy();
}

FProperty* UUserDefinedStruct::CustomFindProperty(const FName InName) const
{
	const FString Name = InName.ToString();
	// A name made only of the 33-character suffix is refused. Any other name matches the first
	// property ending in the same "_" and digits, whatever comes before.
	if (Name.Len() <= GuidSuffixLength || Name[Name.Len() - GuidSuffixLength] != '_') { return nullptr; }
	const FString Suffix = Name.Right(GuidSuffixLength);
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (It->GetName().EndsWith(Suffix)) { return *It; }
	}
	return nullptr;
}

void UUserDefinedStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	Super::InitializeStruct(Dest, ArrayDim);
	if (!DefaultStructInstance) { return; }
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Each element at the GetStructureSize stride receives a copy of the default instance.
		CopyScriptStruct((uint8*)Dest + Index * GetStructureSize(), DefaultStructInstance);
	}
}

void UUserDefinedStruct::ReleaseDefaultInstance()
{
	if (!DefaultStructInstance) { return; }
	DestroyStruct(DefaultStructInstance);
	::operator delete(DefaultStructInstance, InstanceAlignment);
	DefaultStructInstance = nullptr;
}

void UUserDefinedStruct::AllocateDefaultInstance()
{
	ReleaseDefaultInstance();
	// At least one byte is requested so a zero-sized struct still gets a distinct allocation.
	uint8* Instance = (uint8*)::operator new((size_t)FMath::Max(GetStructureSize(), 1), InstanceAlignment);
	// The base initialiser is used so the new instance gets plain property defaults, not a copy
	// from the instance just released.
	Super::InitializeStruct(Instance);
	DefaultStructInstance = Instance;
}
