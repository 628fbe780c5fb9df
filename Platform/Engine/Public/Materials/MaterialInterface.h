#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "RHIDefinitions.h"
#include "StaticParameterSet.h"
#include "MaterialInterface.generated.h"

class FMaterialResource;
class UMaterial;
class UTexture;

/** What meshes render with: a material, or an instance of one with its own parameter values. */
UCLASS(Abstract)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	// The base material: the material itself, or the material at the root of an instance's parents;
	// null for an instance without one.
	virtual UMaterial* GetMaterial() { return nullptr; }
	virtual const UMaterial* GetMaterial() const { return nullptr; }
	UMaterial* GetBaseMaterial() { return GetMaterial(); }

	// The shader resource at the feature level, translated from the graph as it is now; null when
	// the feature level is not one materials compile for, or there is no base material.
	virtual FMaterialResource* GetMaterialResource(ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type QualityLevel = EMaterialQualityLevel::Num) { return nullptr; }

	// The static switches in effect: the base material's defaults, with an instance's overrides.
	virtual void GetStaticParameterValues(FStaticParameterSet& OutStaticParameters) {}
	// Every static switch parameter of the base material's graph, with its expression's GUID.
	void GetAllStaticSwitchParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const;
	// The value of a static switch as this material renders it; false when it has no such switch,
	// or when bOveriddenOnly and no instance on the way overrides it.
	virtual bool GetStaticSwitchParameterValue(const FMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly = false, bool bCheckParent = true) const;
	// The textures the shaders read.
	void GetUsedTextures(TArray<UTexture*>& OutTextures, EMaterialQualityLevel::Type QualityLevel, bool bAllQualityLevels, ERHIFeatureLevel::Type FeatureLevel, bool bAllFeatureLevels);

	// Stand-in: the edit notifications the object received, oldest first.
	TArray<FString> EditNotifications;
	virtual void PreEditChange(FProperty* PropertyAboutToChange) override;
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
};
