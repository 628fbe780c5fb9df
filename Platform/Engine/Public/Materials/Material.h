#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "MaterialExpressionIO.h"
#include "SceneTypes.h"
#include "Templates/RefCounting.h"
#include "Templates/UniquePtr.h"
#include "Material.generated.h"

class FMaterialShaderMap;
class ITargetPlatform;
class UMaterialExpression;
class UMaterialExpressionComment;

// A material input as the editor lists it.
struct FMaterialInputDescription
{
	FText Name;
	bool bHidden = false;
	FExpressionInput* Input = nullptr;
	EMaterialValueType Type = MCT_Float;
};

/** A material: a graph of expressions that feeds its property inputs, and how it is rendered. */
UCLASS()
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial();
	virtual ~UMaterial() override;

	UPROPERTY()
	FExpressionInput EmissiveColor;
	UPROPERTY()
	FExpressionInput Opacity;
	UPROPERTY()
	FExpressionInput OpacityMask;
	UPROPERTY()
	FExpressionInput BaseColor;
	UPROPERTY()
	FExpressionInput Metallic;
	UPROPERTY()
	FExpressionInput Specular;
	UPROPERTY()
	FExpressionInput Roughness;
	UPROPERTY()
	FExpressionInput Anisotropy;
	UPROPERTY()
	FExpressionInput Normal;
	UPROPERTY()
	FExpressionInput Tangent;
	UPROPERTY()
	FExpressionInput WorldPositionOffset;
	UPROPERTY()
	FExpressionInput SubsurfaceColor;
	UPROPERTY()
	FExpressionInput ClearCoat;
	UPROPERTY()
	FExpressionInput ClearCoatRoughness;
	UPROPERTY()
	FExpressionInput AmbientOcclusion;
	UPROPERTY()
	FExpressionInput Refraction;
	UPROPERTY()
	FExpressionInput CustomizedUVs[8];
	UPROPERTY()
	FExpressionInput PixelDepthOffset;
	UPROPERTY()
	FExpressionInput ShadingModelFromMaterialExpression;
	UPROPERTY()
	FExpressionInput MaterialAttributes;

	/** How the material is lit. */
	UPROPERTY(EditAnywhere, Category = "Material")
	EMaterialShadingModel ShadingModel = MSM_DefaultLit;

	/** Whether back faces are lit and drawn. */
	UPROPERTY(EditAnywhere, Category = "Material")
	bool TwoSided = false;

	/** Whether the graph feeds one material-attributes input instead of the separate inputs. */
	UPROPERTY(EditAnywhere, Category = "Material")
	bool bUseMaterialAttributes = false;

	/** Whether shaders for skinned meshes are made. */
	UPROPERTY(EditAnywhere, Category = "Usage")
	bool bUsedWithSkeletalMesh = false;

	/** Whether shaders for instanced static meshes are made. */
	UPROPERTY(EditAnywhere, Category = "Usage")
	bool bUsedWithInstancedStaticMeshes = false;

	// The expressions of the graph, in the order they were added.
	UPROPERTY()
	TArray<UMaterialExpression*> Expressions;

	// The comment boxes of the graph.
	UPROPERTY()
	TArray<UMaterialExpressionComment*> EditorComments;

	virtual UMaterial* GetMaterial() override { return this; }
	virtual const UMaterial* GetMaterial() const override { return this; }
	virtual FMaterialResource* GetMaterialResource(ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type QualityLevel = EMaterialQualityLevel::Num) override;
	virtual void GetStaticParameterValues(FStaticParameterSet& OutStaticParameters) override;

	// The input of a property; null for a property the material has no input for.
	FExpressionInput* GetExpressionInputForProperty(EMaterialProperty InProperty);
	bool GetExpressionInputDescription(EMaterialProperty InProperty, FMaterialInputDescription& OutDescription);
	void SetShadingModel(EMaterialShadingModel NewModel) { ShadingModel = NewModel; }

	// Appends every expression that feeds a property input, directly or through others, once;
	// static switches take the set's values (or their defaults) and only the chosen side counts.
	void GetAllReferencedExpressions(TArray<UMaterialExpression*>& OutExpressions, FStaticParameterSet* InStaticParameterSet,
		ERHIFeatureLevel::Type InFeatureLevel = ERHIFeatureLevel::Num, EMaterialQualityLevel::Type InQuality = EMaterialQualityLevel::Num,
		ERHIShadingPath::Type InShadingPath = ERHIShadingPath::Num);

	// Compiles the materials for the shader platform; each material's shader maps (one per quality
	// level whose code differs) land under its path name. Nothing is compiled without a target platform.
	static void CompileMaterialsForRemoteRecompile(const TArray<UMaterialInterface*>& MaterialsToCompile, EShaderPlatform ShaderPlatform,
		ITargetPlatform* TargetPlatform, TMap<FString, TArray<TRefCountPtr<FMaterialShaderMap>>>& OutShaderMap);

private:
	TArray<TUniquePtr<FMaterialResource>> MaterialResources;
};
