/*
 * Describes each material property to the shader, with its value name, value type and a fixed
 * GUID, and builds shader maps from a material's translated code. FMaterialShaderMap combines each
 * vertex factory the material is used with and each matching shader type into one shader. Its
 * source is the material's vertex or pixel function followed by an entry function from
 * ShaderEntryCode. CompileMaterialsForRemoteRecompile gets an instance's static parameters through
 * GetStaticParameterValues and translates the material once per quality level. It makes a shader
 * map only for code it has not already seen.
 */
#include "MaterialShared.h"
#include "Interfaces/ITargetPlatform.h"
#include "MaterialLog.h"
#include "Materials/Material.h"
#include "VertexFactory.h"

namespace
{
	// Each material property as the shader sees it: the name of its value and its type.
	struct FPropertyDefinition
	{
		const TCHAR* AttributeName;
		EMaterialValueType ValueType;
	};
	// Indexed directly by EMaterialProperty, so entry N must describe property N for every value
	// from 0 to MP_MAX - 1.
	const FPropertyDefinition PropertyDefinitions[MP_MAX] = {
		{ TEXT("EmissiveColor"), MCT_Float3 }, { TEXT("Opacity"), MCT_Float1 }, { TEXT("OpacityMask"), MCT_Float1 },
		{ TEXT("DiffuseColor"), MCT_Float3 }, { TEXT("SpecularColor"), MCT_Float3 }, { TEXT("BaseColor"), MCT_Float3 },
		{ TEXT("Metallic"), MCT_Float1 }, { TEXT("Specular"), MCT_Float1 }, { TEXT("Roughness"), MCT_Float1 },
		{ TEXT("Anisotropy"), MCT_Float1 }, { TEXT("Normal"), MCT_Float3 }, { TEXT("Tangent"), MCT_Float3 },
		{ TEXT("WorldPositionOffset"), MCT_Float3 }, { TEXT("WorldDisplacement"), MCT_Float3 }, { TEXT("TessellationMultiplier"), MCT_Float1 },
		{ TEXT("Subsurface"), MCT_Float4 }, { TEXT("CustomData0"), MCT_Float1 }, { TEXT("CustomData1"), MCT_Float1 },
		{ TEXT("AmbientOcclusion"), MCT_Float1 }, { TEXT("Refraction"), MCT_Float2 },
		{ TEXT("CustomizedUV0"), MCT_Float2 }, { TEXT("CustomizedUV1"), MCT_Float2 }, { TEXT("CustomizedUV2"), MCT_Float2 }, { TEXT("CustomizedUV3"), MCT_Float2 },
		{ TEXT("CustomizedUV4"), MCT_Float2 }, { TEXT("CustomizedUV5"), MCT_Float2 }, { TEXT("CustomizedUV6"), MCT_Float2 }, { TEXT("CustomizedUV7"), MCT_Float2 },
		{ TEXT("PixelDepthOffset"), MCT_Float1 }, { TEXT("ShadingModel"), MCT_ShadingModel }, { TEXT("FrontMaterial"), MCT_Unknown },
		{ TEXT("MaterialAttributes"), MCT_MaterialAttributes }, { TEXT("CustomOutput"), MCT_Float },
	};

	// The GUID of a property: fixed, so that attribute pins keep naming it across sessions.
	FGuid PropertyGuid(int32 Property)
	{
		// Only the last component varies, by the property index, so every index gets its own GUID
		// and GetProperty can recover the index by comparing GUIDs.
		return FGuid(0x3D5A0C71u, 0x4B8E22F9u, 0x9E1C6A37u, 0x51000000u + (uint32)Property);
	}

	// The shaders made for every vertex factory, with the feature level they serve.
	struct FShaderTypeDefinition
	{
		FShaderType Type;
		// Chooses the platforms the shader is built for: mobile entries only where the highest
		// feature level is ES3_1, the others everywhere else.
		bool bMobile;
	};

	// Built once on first call and kept for the program's life; each FShader made in
	// FMaterialShaderMap keeps a pointer to a Type inside this array.
	TArray<FShaderTypeDefinition>& ShaderTypeDefinitions()
	{
		static TArray<FShaderTypeDefinition> Types = {
			{ FShaderType(TEXT("TBasePassVSFNoLightMapPolicy"), TEXT("/Engine/Private/BasePassVertexShader.usf"), TEXT("Main"), SF_Vertex), false },
			{ FShaderType(TEXT("TBasePassPSFNoLightMapPolicy"), TEXT("/Engine/Private/BasePassPixelShader.usf"), TEXT("MainPS"), SF_Pixel), false },
			{ FShaderType(TEXT("TDepthOnlyVS<false>"), TEXT("/Engine/Private/DepthOnlyVertexShader.usf"), TEXT("Main"), SF_Vertex), false },
			{ FShaderType(TEXT("TMobileBasePassVSFNoLightMapPolicy"), TEXT("/Engine/Private/MobileBasePassVertexShader.usf"), TEXT("Main"), SF_Vertex), true },
			{ FShaderType(TEXT("TMobileBasePassPSFNoLightMapPolicyLOCAL_LIGHTS_DISABLED"), TEXT("/Engine/Private/MobileBasePassPixelShader.usf"), TEXT("Main"), SF_Pixel), true },
		};
		return Types;
	}

	// The entry function of a shader around the material's code, as the vertex factory reads its input.
	FString ShaderEntryCode(const FShaderType& Type, const FVertexFactoryType& VFType)
	{
		// Instanced static meshes move the position by the instance transform and the skin
		// passthrough factory skins it; any other vertex factory adds no line.
		const FString VFLine = VFType.GetFName() == FName(TEXT("FInstancedStaticMeshVertexFactory")) ? TEXT("\tParameters.WorldPosition = mul(float4(Parameters.WorldPosition, 1), GetInstanceTransform(Input)).xyz;\n")
			: VFType.GetFName() == FName(TEXT("FGPUSkinPassthroughVertexFactory")) ? TEXT("\tParameters.WorldPosition = SkinPosition(Input, Parameters.WorldPosition);\n") : TEXT("");
		// The vertex entry outputs the world position plus the material's world position offset,
		// taken to clip space. The pixel entry outputs base colour plus emissive, with opacity as
		// alpha.
		if (Type.GetFrequency() == SF_Vertex)
		{
			return FString::Printf(TEXT("void %s(in FVertexFactoryInput Input, out float4 OutPosition : SV_POSITION)\n{\n")
				TEXT("\tFMaterialVertexParameters Parameters = GetMaterialVertexParameters(Input);\n%s")
				TEXT("\tFVertexMaterialInputs VertexMaterialInputs = (FVertexMaterialInputs)0;\n")
				TEXT("\tCalcVertexMaterialInputs(Parameters, VertexMaterialInputs);\n")
				TEXT("\tOutPosition = mul(float4(Parameters.WorldPosition + VertexMaterialInputs.WorldPositionOffset, 1), View.TranslatedWorldToClip);\n}\n"),
				Type.GetFunctionName(), *VFLine);
		}
		return FString::Printf(TEXT("void %s(in FVertexFactoryInterpolantsVSToPS Interpolants, out float4 OutColor : SV_Target0)\n{\n")
			TEXT("\tFMaterialPixelParameters Parameters = GetMaterialPixelParameters(Interpolants);\n")
			TEXT("\tFPixelMaterialInputs PixelMaterialInputs = (FPixelMaterialInputs)0;\n")
			TEXT("\tCalcPixelMaterialInputs(Parameters, PixelMaterialInputs);\n")
			TEXT("\tOutColor = float4(PixelMaterialInputs.BaseColor + PixelMaterialInputs.EmissiveColor, PixelMaterialInputs.Opacity);\n}\n"),
			Type.GetFunctionName());
	}

	const TCHAR* QualityLevelName(EMaterialQualityLevel::Type Level)
	{
		const TCHAR* Names[] = { TEXT("Low"), TEXT("High"), TEXT("Medium"), TEXT("Epic") };
		// Levels below Num index the name table; any other value gives "Num".
		return Level < EMaterialQualityLevel::Num ? Names[Level] : TEXT("Num");
	}
}

const FGuid& FMaterialAttributeDefinitionMap::GetID(EMaterialProperty Property)
{
	// Holds MP_MAX + 1 GUIDs, one per property plus one at index MP_MAX. Out-of-range properties
	// get that extra entry, so the returned reference always points into the array.
	static TArray<FGuid> Guids = []()
	{
		TArray<FGuid> All;
		for (int32 Index = 0; Index <= MP_MAX; ++Index) { All.Add(PropertyGuid(Index)); }
		return All;
	}();
	return Guids[Property >= 0 && Property < MP_MAX ? Property : MP_MAX];
}

// Linear search that regenerates each GUID; a GUID matching no property gives MP_MAX. For valid
// properties this inverts GetID.
EMaterialProperty FMaterialAttributeDefinitionMap::GetProperty(const FGuid& AttributeID)
{
	for (int32 Index = 0; Index < MP_MAX; ++Index)
	{
		if (PropertyGuid(Index) == AttributeID) { return (EMaterialProperty)Index; }
	}
	return MP_MAX;
}

FString FMaterialAttributeDefinitionMap::GetAttributeName(EMaterialProperty Property)
{
	// Out-of-range properties, MP_MAX included, give "None" here and MCT_Unknown in GetValueType.
	return Property >= 0 && Property < MP_MAX ? PropertyDefinitions[Property].AttributeName : TEXT("None");
}

EMaterialValueType FMaterialAttributeDefinitionMap::GetValueType(EMaterialProperty Property)
{
	return Property >= 0 && Property < MP_MAX ? PropertyDefinitions[Property].ValueType : MCT_Unknown;
}

void FShaderMapBase::GetShaderList(TMap<FShaderId, FShader*>& OutShaders) const
{
	for (const TUniquePtr<FShader>& Shader : Shaders)
	{
		// Keyed by shader type, vertex factory and permutation, so a later shader with the same
		// key replaces an earlier one; the pointers stay owned by Shaders.
		OutShaders.Add(FShaderId{ Shader->GetType(), Shader->GetVertexFactoryType(), Shader->GetPermutationId() }, Shader.Get());
	}
}

FString FShaderMapBase::ToString() const
{
	FString Text = FString::Printf(TEXT("ShaderMap %s, platform %d, %d shaders\n"), *FriendlyName, (int32)Platform, Shaders.Num());
	for (const TUniquePtr<FShader>& Shader : Shaders)
	{
		Text += FString::Printf(TEXT("\t%s %s permutation %d: %u instructions, %u samplers, %u bytes\n"), Shader->GetVertexFactoryType()->GetName(),
			Shader->GetType()->GetName(), Shader->GetPermutationId(), Shader->GetNumInstructions(), Shader->GetNumTextureSamplers(), Shader->GetCodeSize());
	}
	return Text;
}

// Example: on a desktop platform, with bUsedWithInstancedStaticMeshes set, the local and instanced
// factories each get the three desktop shader types, giving six shaders.
FMaterialShaderMap::FMaterialShaderMap(const UMaterial& Material, const FMaterialTranslation& Translation, EShaderPlatform InPlatform, EMaterialQualityLevel::Type InQualityLevel)
	: QualityLevel(InQualityLevel)
{
	FriendlyName = FString::Printf(TEXT("%s_%s"), *Material.GetName(), QualityLevelName(InQualityLevel));
	Platform = InPlatform;
	// Picks which half of ShaderTypeDefinitions applies: mobile shaders only for platforms whose
	// highest feature level is ES3_1.
	const bool bMobile = GetMaxSupportedFeatureLevel(InPlatform) == ERHIFeatureLevel::ES3_1;
	for (FVertexFactoryType* VFType : FVertexFactoryType::GetTypeList())
	{
		// The local vertex factory is always used; the other two are used only when the material's
		// matching usage flag is set.
		const bool bUsed = VFType->GetFName() == FName(TEXT("FLocalVertexFactory"))
			|| (VFType->GetFName() == FName(TEXT("FInstancedStaticMeshVertexFactory")) && Material.bUsedWithInstancedStaticMeshes)
			|| (VFType->GetFName() == FName(TEXT("FGPUSkinPassthroughVertexFactory")) && Material.bUsedWithSkeletalMesh);
		if (!bUsed) { continue; }
		for (const FShaderTypeDefinition& Definition : ShaderTypeDefinitions())
		{
			if (Definition.bMobile != bMobile) { continue; }
			const FString& MaterialCode = Definition.Type.GetFrequency() == SF_Vertex ? Translation.VertexFunction : Translation.PixelFunction;
			const FString Source = MaterialCode + TEXT("\n") + ShaderEntryCode(Definition.Type, *VFType);
			// Every shader gets permutation 0. The combined source is only measured by
			// MeasureShaderSource, which supplies the sizes reported by ToString.
			Shaders.Add(MakeUnique<FShader>(&Definition.Type, VFType, 0, MeasureShaderSource(Source)));
		}
	}
}

bool FMaterialResource::GetMaterialExpressionSource(FString& OutSource)
{
	// Translates again on every call; nothing is cached between calls.
	const FMaterialTranslation Translation = Translate();
	OutSource = Translation.Source;
	return Translation.bSuccess;
}

FMaterialTranslation FMaterialResource::Translate() const
{
	FStaticParameterSet StaticParameters;
	// For an instance, this is the base material's switches with each instance's overrides
	// applied, root first, before the base Material is translated.
	MaterialInterface->GetStaticParameterValues(StaticParameters);
	return TranslateMaterial(*Material, StaticParameters, FeatureLevel, QualityLevel);
}

void UMaterial::CompileMaterialsForRemoteRecompile(const TArray<UMaterialInterface*>& MaterialsToCompile, EShaderPlatform ShaderPlatform,
	ITargetPlatform* TargetPlatform, TMap<FString, TArray<TRefCountPtr<FMaterialShaderMap>>>& OutShaderMap)
{
	const ERHIFeatureLevel::Type FeatureLevel = GetMaxSupportedFeatureLevel(ShaderPlatform);
	// A feature level of Num means the shader platform has none, so nothing can be translated.
	if (!TargetPlatform || FeatureLevel == ERHIFeatureLevel::Num)
	{
		UE_LOG(LogMaterial, Warning, TEXT("Cannot compile materials for shader platform %d without a target platform that supports it"), (int32)ShaderPlatform);
		return;
	}
	for (UMaterialInterface* MaterialInterface : MaterialsToCompile)
	{
		// Null entries, and instances whose parent chain reaches no material, are skipped without
		// a log.
		UMaterial* Material = MaterialInterface ? MaterialInterface->GetMaterial() : nullptr;
		if (!Material) { continue; }
		FStaticParameterSet StaticParameters;
		MaterialInterface->GetStaticParameterValues(StaticParameters);
		// Keyed by path name. Maps are appended, so entries already in OutShaderMap for that name
		// stay.
		TArray<TRefCountPtr<FMaterialShaderMap>>& Maps = OutShaderMap.FindOrAdd(MaterialInterface->GetPathName());
		// The quality levels share one shader map unless their code differs.
		TArray<FString> CompiledSources;
		// Levels run in enum order, so a map is labelled with the first level that produced its
		// code. Example: if levels 0 and 1 translate identically, only level 0 gets a map. A
		// failed level is logged and adds nothing.
		for (int32 Level = 0; Level < EMaterialQualityLevel::Num; ++Level)
		{
			const FMaterialTranslation Translation = TranslateMaterial(*Material, StaticParameters, FeatureLevel, (EMaterialQualityLevel::Type)Level);
			if (!Translation.bSuccess)
			{
				UE_LOG(LogMaterial, Warning, TEXT("%s failed to compile: %s"), *MaterialInterface->GetPathName(), *FString::Join(Translation.Errors, TEXT("; ")));
				continue;
			}
			const FString Code = Translation.VertexFunction + Translation.PixelFunction;
			if (CompiledSources.Contains(Code)) { continue; }
			CompiledSources.Add(Code);
			Maps.Add(TRefCountPtr<FMaterialShaderMap>(new FMaterialShaderMap(*Material, Translation, ShaderPlatform, (EMaterialQualityLevel::Type)Level)));
		}
	}
}
