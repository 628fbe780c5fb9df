#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "StaticParameterSet.generated.h"

class UMaterialFunctionInterface;

/** Names a parameter of a material: by name, in the material itself or in one of its layers. */
USTRUCT(BlueprintType)
struct ENGINE_API FMaterialParameterInfo
{
	GENERATED_BODY()

	FMaterialParameterInfo() = default;
	explicit FMaterialParameterInfo(FName InName) : Name(InName) {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ParameterInfo")
	FName Name;

	/** 0 global, 1 layer, 2 blend. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ParameterInfo")
	uint8 Association = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ParameterInfo")
	int32 Index = -1;
};

/** A static switch parameter's value in a set of static parameters. */
USTRUCT()
struct ENGINE_API FStaticSwitchParameter
{
	GENERATED_BODY()

	UPROPERTY()
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY()
	bool Value = false;

	UPROPERTY()
	bool bOverride = false;

	UPROPERTY()
	FGuid ExpressionGUID;
};

/** A static component mask parameter's value. */
USTRUCT()
struct ENGINE_API FStaticComponentMaskParameter
{
	GENERATED_BODY()

	UPROPERTY()
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY()
	bool R = false;
	UPROPERTY()
	bool G = false;
	UPROPERTY()
	bool B = false;
	UPROPERTY()
	bool A = false;

	UPROPERTY()
	bool bOverride = false;

	UPROPERTY()
	FGuid ExpressionGUID;
};

/** A terrain layer weight parameter's value. */
USTRUCT()
struct ENGINE_API FStaticTerrainLayerWeightParameter
{
	GENERATED_BODY()

	UPROPERTY()
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY()
	int32 WeightmapIndex = -1;

	UPROPERTY()
	bool bOverride = false;

	UPROPERTY()
	FGuid ExpressionGUID;
};

/** The layers of a layered material. */
USTRUCT()
struct ENGINE_API FMaterialLayersFunctions
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<UMaterialFunctionInterface*> Layers;

	UPROPERTY()
	TArray<UMaterialFunctionInterface*> Blends;
};

/** The static parameters of a material instance: values fixed when its shaders are made. */
USTRUCT()
struct ENGINE_API FStaticParameterSet
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FStaticSwitchParameter> StaticSwitchParameters;

	UPROPERTY()
	TArray<FStaticComponentMaskParameter> StaticComponentMaskParameters;

	UPROPERTY()
	TArray<FStaticTerrainLayerWeightParameter> TerrainLayerWeightParameters;

	UPROPERTY()
	FMaterialLayersFunctions MaterialLayers;
};
