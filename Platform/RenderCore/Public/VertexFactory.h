#pragma once
#include "CoreMinimal.h"

// A kind of vertex input a mesh hands the vertex shader; materials compile one set of shaders per kind.
class RENDERCORE_API FVertexFactoryType
{
public:
	explicit FVertexFactoryType(const TCHAR* InName) : Name(InName) {}
	const TCHAR* GetName() const { return *Name; }
	FName GetFName() const { return FName(*Name); }

	// The vertex factory types the stand-in knows, by name; null for another name.
	static FVertexFactoryType* GetVFByName(const FName& VFName);
	static const TArray<FVertexFactoryType*>& GetTypeList();

private:
	FString Name;
};
