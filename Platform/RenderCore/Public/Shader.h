#pragma once
#include "CoreMinimal.h"
#include "RHIDefinitions.h"

class FVertexFactoryType;

// A kind of shader: its entry function in its source file, at one frequency.
class RENDERCORE_API FShaderType
{
public:
	FShaderType(const TCHAR* InName, const TCHAR* InSourceFilename, const TCHAR* InFunctionName, EShaderFrequency InFrequency)
		: Name(InName), SourceFilename(InSourceFilename), FunctionName(InFunctionName), Frequency(InFrequency)
	{
	}
	const TCHAR* GetName() const { return *Name; }
	FName GetFName() const { return FName(*Name); }
	const TCHAR* GetShaderFilename() const { return *SourceFilename; }
	const TCHAR* GetFunctionName() const { return *FunctionName; }
	EShaderFrequency GetFrequency() const { return Frequency; }

private:
	FString Name;
	FString SourceFilename;
	FString FunctionName;
	EShaderFrequency Frequency;
};

// What a compiled shader reports of itself.
struct RENDERCORE_API FShaderStatistics
{
	uint32 NumInstructions = 0;
	uint32 NumTextureSamplers = 0;
	uint32 CodeSize = 0;
};

// Measures shader source text as the shader compiler reports a compiled shader: each arithmetic
// operator, call, texture sample and assignment of a statement is one instruction; each sampler
// declared is one texture sampler; the code size is the UTF-8 length of the text.
RENDERCORE_API FShaderStatistics MeasureShaderSource(const FString& Source);

// One compiled shader of a shader map.
class RENDERCORE_API FShader
{
public:
	FShader(const FShaderType* InType, const FVertexFactoryType* InVFType, int32 InPermutationId, const FShaderStatistics& InStatistics)
		: Type(InType), VFType(InVFType), PermutationId(InPermutationId), Statistics(InStatistics)
	{
	}
	const FShaderType* GetType() const { return Type; }
	const FVertexFactoryType* GetVertexFactoryType() const { return VFType; }
	EShaderFrequency GetFrequency() const { return Type->GetFrequency(); }
	int32 GetPermutationId() const { return PermutationId; }
	uint32 GetNumInstructions() const { return Statistics.NumInstructions; }
	uint32 GetNumTextureSamplers() const { return Statistics.NumTextureSamplers; }
	uint32 GetCodeSize() const { return Statistics.CodeSize; }

private:
	const FShaderType* Type;
	const FVertexFactoryType* VFType;
	int32 PermutationId;
	FShaderStatistics Statistics;
};

// The key of a shader in a shader map: its type, vertex factory type and permutation.
struct RENDERCORE_API FShaderId
{
	const FShaderType* Type = nullptr;
	const FVertexFactoryType* VFType = nullptr;
	int32 PermutationId = 0;

	bool operator==(const FShaderId& Other) const { return Type == Other.Type && VFType == Other.VFType && PermutationId == Other.PermutationId; }
	friend uint32 GetTypeHash(const FShaderId& Id) { return ::GetTypeHash((uint64)(uintptr_t)Id.Type) ^ (::GetTypeHash((uint64)(uintptr_t)Id.VFType) * 31u) ^ (uint32)Id.PermutationId; }
};
