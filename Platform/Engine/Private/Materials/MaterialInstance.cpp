#include "Materials/MaterialInstance.h"
#include "Materials/Material.h"
#include "MaterialLog.h"
#include "MaterialShared.h"

namespace
{
	// The instances from one up through its parents, each once, and the material at the root: null
	// when the chain ends without a material or loops back into itself. Walked with a set of the
	// instances passed, so that a chain costs in proportion to its length however long it is.
	struct FParentChain
	{
		TArray<const UMaterialInstance*> Instances;
		const UMaterial* Base = nullptr;
	};

	FParentChain WalkParents(const UMaterialInstance* First)
	{
		FParentChain Chain;
		TSet<const UMaterialInstance*> Passed;
		const UMaterialInterface* Current = First;
		while (const UMaterialInstance* Instance = Cast<UMaterialInstance>(Current))
		{
			bool bPassed = false;
			Passed.Add(Instance, &bPassed);
			if (bPassed) { return FParentChain(); }
			Chain.Instances.Add(Instance);
			Current = Instance->Parent;
		}
		Chain.Base = Cast<UMaterial>(Current);
		return Chain;
	}

	// Gives the set's switches of the overridden names the instance's values.
	void ApplyOverrides(const UMaterialInstance& Instance, FStaticParameterSet& OutStaticParameters)
	{
		for (const FStaticSwitchParameter& Own : Instance.GetStaticParameters().StaticSwitchParameters)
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

	// The instance's own override of the switch, if it has one.
	bool FindOverride(const UMaterialInstance& Instance, const FMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid)
	{
		for (const FStaticSwitchParameter& Own : Instance.GetStaticParameters().StaticSwitchParameters)
		{
			if (Own.bOverride && Own.ParameterInfo.Name == ParameterInfo.Name)
			{
				OutValue = Own.Value;
				OutExpressionGuid = Own.ExpressionGUID;
				return true;
			}
		}
		return false;
	}
}

UMaterialInstance::UMaterialInstance() = default;
UMaterialInstance::~UMaterialInstance() = default;

UMaterial* UMaterialInstance::GetMaterial()
{
	return const_cast<UMaterial*>(static_cast<const UMaterialInstance*>(this)->GetMaterial());
}

const UMaterial* UMaterialInstance::GetMaterial() const
{
	return WalkParents(this).Base;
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
	// The base material's switches, then each instance's overrides from the root down to this one.
	// Without a base material, only this instance's own overrides apply to the set given.
	const FParentChain Chain = WalkParents(this);
	if (!Chain.Base)
	{
		ApplyOverrides(*this, OutStaticParameters);
		return;
	}
	const_cast<UMaterial*>(Chain.Base)->GetStaticParameterValues(OutStaticParameters);
	for (int32 Index = Chain.Instances.Num() - 1; Index >= 0; --Index)
	{
		ApplyOverrides(*Chain.Instances[Index], OutStaticParameters);
	}
}

bool UMaterialInstance::GetStaticSwitchParameterValue(const FMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly, bool bCheckParent) const
{
	if (FindOverride(*this, ParameterInfo, OutValue, OutExpressionGuid)) { return true; }
	if (!bCheckParent || !Parent) { return false; }
	// The nearest override up the chain, else the base material's switch.
	const FParentChain Chain = WalkParents(this);
	if (!Chain.Base) { return false; }
	for (int32 Index = 1; Index < Chain.Instances.Num(); ++Index)
	{
		if (FindOverride(*Chain.Instances[Index], ParameterInfo, OutValue, OutExpressionGuid)) { return true; }
	}
	return Chain.Base->GetStaticSwitchParameterValue(ParameterInfo, OutValue, OutExpressionGuid, bOveriddenOnly, bCheckParent);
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
