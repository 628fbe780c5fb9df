/*
 * Defines three enumerations: the material inputs a graph computes for the renderer, the lighting
 * models, and the flag bits that type values on material wires. The first two are reflected, so
 * their UMETA display names and Hidden marks are what editors show. The values of
 * EMaterialValueType are single bits or unions of them, so types are tested with a bitwise and.
 */
#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "SceneTypes.generated.h"

/** The inputs of a material: what its graph computes for the renderer. */
UENUM(BlueprintType)
enum EMaterialProperty : int32
{
	// Entries count up from 0, so inserting one shifts the integer of every later entry.
	MP_EmissiveColor = 0 UMETA(DisplayName = "Emissive"),
	MP_Opacity UMETA(DisplayName = "Opacity"),
	MP_OpacityMask UMETA(DisplayName = "Opacity Mask"),
	MP_DiffuseColor UMETA(Hidden),
	MP_SpecularColor UMETA(Hidden),
	// Editors show MP_BaseColor as "Diffuse", while MP_DiffuseColor is hidden.
	MP_BaseColor UMETA(DisplayName = "Diffuse"),
	MP_Metallic UMETA(DisplayName = "Metallic"),
	MP_Specular UMETA(DisplayName = "Specular"),
	MP_Roughness UMETA(DisplayName = "Roughness "),
	MP_Anisotropy UMETA(DisplayName = "Anisotropy"),
	MP_Normal UMETA(DisplayName = "Normal"),
	MP_Tangent UMETA(DisplayName = "Tangent"),
	MP_WorldPositionOffset UMETA(Hidden),
	MP_WorldDisplacement_DEPRECATED UMETA(Hidden),
	MP_TessellationMultiplier_DEPRECATED UMETA(Hidden),
	MP_SubsurfaceColor UMETA(DisplayName = "Subsurface"),
	MP_CustomData0 UMETA(Hidden),
	MP_CustomData1 UMETA(Hidden),
	MP_AmbientOcclusion UMETA(DisplayName = "Ambient Occlusion"),
	MP_Refraction UMETA(DisplayName = "Refraction"),
	MP_CustomizedUVs0 UMETA(Hidden),
	MP_CustomizedUVs1 UMETA(Hidden),
	MP_CustomizedUVs2 UMETA(Hidden),
	MP_CustomizedUVs3 UMETA(Hidden),
	MP_CustomizedUVs4 UMETA(Hidden),
	MP_CustomizedUVs5 UMETA(Hidden),
	MP_CustomizedUVs6 UMETA(Hidden),
	MP_CustomizedUVs7 UMETA(Hidden),
	MP_PixelDepthOffset UMETA(Hidden),
	MP_ShadingModel UMETA(Hidden),
	MP_FrontMaterial UMETA(Hidden),
	MP_MaterialAttributes UMETA(Hidden),
	MP_CustomOutput UMETA(Hidden),
	// With 33 entries before it, MP_MAX is 33 and is shown as "None".
	MP_MAX UMETA(DisplayName = "None"),
};

/** How a material is lit. */
UENUM(BlueprintType)
enum EMaterialShadingModel : uint8
{
	MSM_Unlit UMETA(DisplayName = "Unlit"),
	MSM_DefaultLit UMETA(DisplayName = "Default Lit"),
	MSM_Subsurface UMETA(DisplayName = "Subsurface"),
	MSM_PreintegratedSkin UMETA(DisplayName = "Preintegrated Skin"),
	MSM_ClearCoat UMETA(DisplayName = "Clear Coat"),
	MSM_SubsurfaceProfile UMETA(DisplayName = "Subsurface Profile"),
	MSM_TwoSidedFoliage UMETA(DisplayName = "Two Sided Foliage"),
	MSM_Hair UMETA(DisplayName = "Hair"),
	MSM_Cloth UMETA(DisplayName = "Cloth"),
	MSM_Eye UMETA(DisplayName = "Eye"),
	MSM_SingleLayerWater UMETA(DisplayName = "SingleLayerWater"),
	MSM_ThinTranslucent UMETA(DisplayName = "Thin Translucent"),
	MSM_Strata UMETA(Hidden),
	// MSM_NUM is 13, the count of the models above it, so loops bounded by MSM_NUM skip
	// MSM_FromMaterialExpression and MSM_MAX.
	MSM_NUM UMETA(Hidden),
	MSM_FromMaterialExpression UMETA(DisplayName = "From Material Expression"),
	MSM_MAX,
};

// The kinds of values that flow along material wires, as flags.
enum EMaterialValueType : uint32
{
	MCT_Float1 = 1,
	MCT_Float2 = 2,
	MCT_Float3 = 4,
	MCT_Float4 = 8,
	// MCT_Float is 15, the union of all four widths, so Type & MCT_Float is nonzero for any float
	// width.
	MCT_Float = 8 | 4 | 2 | 1,
	MCT_Texture2D = 1 << 4,
	MCT_TextureCube = 1 << 5,
	MCT_Texture2DArray = 1 << 6,
	MCT_TextureCubeArray = 1 << 7,
	MCT_VolumeTexture = 1 << 8,
	// MCT_StaticBool is 512, outside MCT_Float, so these flags do not count a static bool as a
	// float.
	MCT_StaticBool = 1 << 9,
	MCT_Unknown = 1 << 10,
	MCT_MaterialAttributes = 1 << 11,
	MCT_TextureExternal = 1 << 12,
	MCT_TextureVirtual = 1 << 13,
	// MCT_Texture is 12784, the union of seven texture bits.
	MCT_Texture = MCT_Texture2D | MCT_TextureCube | MCT_Texture2DArray | MCT_TextureCubeArray | MCT_VolumeTexture | MCT_TextureExternal | MCT_TextureVirtual,
	MCT_ShadingModel = 1 << 15,
};
