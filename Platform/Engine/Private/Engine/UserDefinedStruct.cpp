#include "Engine/UserDefinedStruct.h"
#include <new>

namespace
{
	constexpr std::align_val_t InstanceAlignment{ 16 };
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

void UUserDefinedStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	Super::InitializeStruct(Dest, ArrayDim);
	if (!DefaultStructInstance) { return; }
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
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
	uint8* Instance = (uint8*)::operator new((size_t)FMath::Max(GetStructureSize(), 1), InstanceAlignment);
	Super::InitializeStruct(Instance);
	DefaultStructInstance = Instance;
}
