#include "VertexFactory.h"

const TArray<FVertexFactoryType*>& FVertexFactoryType::GetTypeList()
{
	static FVertexFactoryType Local(TEXT("FLocalVertexFactory"));
	static FVertexFactoryType Instanced(TEXT("FInstancedStaticMeshVertexFactory"));
	static FVertexFactoryType Skinned(TEXT("FGPUSkinPassthroughVertexFactory"));
	static const TArray<FVertexFactoryType*> Types = { &Local, &Instanced, &Skinned };
	return Types;
}

FVertexFactoryType* FVertexFactoryType::GetVFByName(const FName& VFName)
{
	for (FVertexFactoryType* Type : GetTypeList())
	{
		if (Type->GetFName() == VFName) { return Type; }
	}
	return nullptr;
}
