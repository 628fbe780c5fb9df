#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "MaterialInstance.generated.h"

class FMaterialUpdateContext;

/** A material with its own values for the parameters of its parent's graph. */
UCLASS(Abstract)
class ENGINE_API UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterialInstance();
	virtual ~UMaterialInstance() override;

	/** The material or instance whose graph this one renders with. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "MaterialInstance")
	UMaterialInterface* Parent = nullptr;

	virtual UMaterial* GetMaterial() override;
	virtual const UMaterial* GetMaterial() const override;
	virtual FMaterialResource* GetMaterialResource(ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type QualityLevel = EMaterialQualityLevel::Num) override;
	virtual void GetStaticParameterValues(FStaticParameterSet& OutStaticParameters) override;
	virtual bool GetStaticSwitchParameterValue(const FMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly = false, bool bCheckParent = true) const override;

	// The instance's own static parameters: the values it overrides.
	const FStaticParameterSet& GetStaticParameters() const { return StaticParameters; }
	// Keeps the overridden entries of the set as the instance's static parameters and makes its
	// shaders from them.
	void UpdateStaticPermutation(const FStaticParameterSet& NewStaticParameters, FMaterialUpdateContext* MaterialUpdateContext = nullptr);

protected:
	UPROPERTY()
	FStaticParameterSet StaticParameters;

private:
	TArray<TUniquePtr<FMaterialResource>> MaterialResources;
};
