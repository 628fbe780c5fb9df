#include "Materials/MaterialInstance.h"
#include "Materials/Material.h"
#include "MaterialLog.h"
#include "MaterialShared.h"

UMaterialInstance::UMaterialInstance() = default;
UMaterialInstance::~UMaterialInstance() = default;

UMaterial* UMaterialInstance::GetMaterial()
{
	return const_cast<UMaterial*>(static_cast<const UMaterialInstance*>(this)->GetMaterial());
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
	// A chain of parents that loops has no base material.
	TArray<const UMaterialInterface*> Visited;
	const UMaterialInterface* Current = this;
	while (const UMaterialInstance* Instance = Cast<UMaterialInstance>(Current))
	{
		if (Visited.Contains(Instance)) { return nullptr; }
		Visited.Add(Instance);
		Current = Instance->Parent;
	}
	return Cast<UMaterial>(Current);
}

FMaterialResource* UMaterialInstance::GetMaterialResource(ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type QualityLevel)
{
	UMaterial* Material = GetMaterial();
	if (!Material || !IsSupportedFeatureLevel(InFeatureLevel)) { return nullptr; }
	const EMaterialQualityLevel::Type Quality = QualityLevel == EMaterialQualityLevel::Num ? EMaterialQualityLevel::High : QualityLevel;
	for (const TUniquePtr<FMaterialResource>& Resource : MaterialResources)
	{
		if (Resource->GetFeatureLevel() == InFeatureLevel && Resource->GetQualityLevel() == Quality) { return Resource.Get(); }
	}
	MaterialResources.Add(MakeUnique<FMaterialResource>(Material, this, InFeatureLevel, Quality));
	return MaterialResources.Last().Get();
}

void UMaterialInstance::GetStaticParameterValues(FStaticParameterSet& OutStaticParameters)
{
	if (Parent && GetMaterial())
	{
		Parent->GetStaticParameterValues(OutStaticParameters);
	}
	for (const FStaticSwitchParameter& Own : StaticParameters.StaticSwitchParameters)
	{
		if (!Own.bOverride) { continue; }
		for (FStaticSwitchParameter& Parameter : OutStaticParameters.StaticSwitchParameters)
		{
			if (Parameter.ParameterInfo.Name == Own.ParameterInfo.Name)
			{
				Parameter.Value = Own.Value;
				Parameter.bOverride = true;
			}
		}
	}
}

bool UMaterialInstance::GetStaticSwitchParameterValue(const FMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly, bool bCheckParent) const
{
	for (const FStaticSwitchParameter& Own : StaticParameters.StaticSwitchParameters)
	{
		if (Own.bOverride && Own.ParameterInfo.Name == ParameterInfo.Name)
		{
			OutValue = Own.Value;
			OutExpressionGuid = Own.ExpressionGUID;
			return true;
		}
	}
	return bCheckParent && Parent && GetMaterial() && Parent->GetStaticSwitchParameterValue(ParameterInfo, OutValue, OutExpressionGuid, bOveriddenOnly, bCheckParent);
}

void UMaterialInstance::UpdateStaticPermutation(const FStaticParameterSet& NewStaticParameters, FMaterialUpdateContext* MaterialUpdateContext)
{
	FStaticParameterSet Overridden = NewStaticParameters;
	Overridden.StaticSwitchParameters.RemoveAll([](const FStaticSwitchParameter& Parameter) { return !Parameter.bOverride; });
	Overridden.StaticComponentMaskParameters.RemoveAll([](const FStaticComponentMaskParameter& Parameter) { return !Parameter.bOverride; });
	Overridden.TerrainLayerWeightParameters.RemoveAll([](const FStaticTerrainLayerWeightParameter& Parameter) { return !Parameter.bOverride; });
	StaticParameters = Overridden;
	EditNotifications.Add(TEXT("UpdateStaticPermutation"));
}
