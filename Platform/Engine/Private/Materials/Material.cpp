/*
 * Collects the static switch parameters a material can meet, directly and through every function
 * it calls, and uses their default values to translate the material once per quality level, so
 * that the textures or expressions each translation uses can be gathered. GetStaticParameterValues
 * pairs the names and GUIDs from GetAllStaticSwitchParameterInfo with the values from
 * GetStaticSwitchParameterValue. Both of those walk the same switch list, in the same order. The
 * resulting set is passed to TranslateMaterial. Material resources are created on first request
 * and cached per feature level and quality level. The edit hooks only append text records to
 * EditNotifications.
 */
#include "Materials/Material.h"
#include "Interfaces/ITargetPlatform.h"
#include "MaterialLog.h"
#include "MaterialShared.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionStaticSwitchParameter.h"
#include "Materials/MaterialFunctionInterface.h"
#include "UObject/Class.h"

namespace
{
	// The static switches a material's compilation meets: its own expressions' and, at each function
	// call, those of the called function and of every function it calls in turn. Each function is
	// searched once, so that functions calling each other, or called more than once, add nothing more.
	TArray<const UMaterialExpressionStaticBoolParameter*> GetStaticSwitchExpressions(const UMaterial& Material)
	{
		TArray<const UMaterialExpressionStaticBoolParameter*> Switches;
		const auto AddSwitch = [&Switches](const UMaterialExpression* Expression)
		{
			// Expressions that are not static bool parameters, or subclasses of them, are skipped.
			// Two switches that share a name are both kept here; the callers decide which one
			// counts.
			if (const UMaterialExpressionStaticBoolParameter* Switch = Cast<UMaterialExpressionStaticBoolParameter>(Expression)) { Switches.Add(Switch); }
		};
		TArray<UMaterialFunctionInterface*> SearchedFunctions;
		for (const UMaterialExpression* Expression : Material.Expressions)
		{
			AddSwitch(Expression);
			const UMaterialExpressionMaterialFunctionCall* Call = Cast<UMaterialExpressionMaterialFunctionCall>(Expression);
			UMaterialFunctionInterface* Called = Call ? Call->MaterialFunction : nullptr;
			// A function already in SearchedFunctions was scanned earlier, either as a direct call
			// or as a dependency of an earlier call, so it is skipped.
			if (!Called || SearchedFunctions.Contains(Called)) { continue; }
			// FirstNew marks where this call's additions begin, so only the newly listed functions
			// are scanned. With an empty list and a call to F, where F calls G,
			// GetDependentFunctions appends G, then F is appended, and indices 0 and 1 are
			// scanned.
			const int32 FirstNew = SearchedFunctions.Num();
			Called->GetDependentFunctions(SearchedFunctions);
			SearchedFunctions.Add(Called);
			for (int32 Index = FirstNew; Index < SearchedFunctions.Num(); ++Index)
			{
				// A function that returns no expression list adds no switches. It still stays in
				// SearchedFunctions.
				if (const TArray<UMaterialExpression*>* FunctionExpressions = SearchedFunctions[Index]->GetFunctionExpressions())
				{
					for (const UMaterialExpression* FunctionExpression : *FunctionExpressions) { AddSwitch(FunctionExpression); }
				}
			}
		}
		return Switches;
	}
}

void UMaterialInterface::GetAllStaticSwitchParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	const UMaterial* Material = GetMaterial();
	// Without a material both arrays are left exactly as the caller passed them.
	if (!Material) { return; }
	for (const UMaterialExpressionStaticBoolParameter* Switch : GetStaticSwitchExpressions(*Material))
	{
		// Names are deduplicated, and names the caller already put in OutParameterInfo count too.
		// When a material and one of its functions both have a switch named UseDetail, only the
		// first one met is listed, with its GUID. The material's own expressions come first, in
		// expression order.
		if (!OutParameterInfo.ContainsByPredicate([&](const FMaterialParameterInfo& Info) { return Info.Name == Switch->ParameterName; }))
		{
			OutParameterInfo.Add(FMaterialParameterInfo(Switch->ParameterName));
			// Both arrays are appended together, so each added name sits at the same index as its
			// GUID.
			OutParameterIds.Add(Switch->ExpressionGUID);
		}
	}
}

bool UMaterialInterface::GetStaticSwitchParameterValue(const FMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly, bool bCheckParent) const
{
	const UMaterial* Material = GetMaterial();
	// Only material default values are found here, so a request for overridden values alone finds
	// nothing.
	if (!Material || bOveriddenOnly) { return false; }
	for (const UMaterialExpressionStaticBoolParameter* Switch : GetStaticSwitchExpressions(*Material))
	{
		// Names are matched in the same order GetAllStaticSwitchParameterInfo uses, so the first
		// switch with the name decides the value, and the GUID agrees with the one listed there.
		if (Switch->ParameterName == ParameterInfo.Name)
		{
			OutValue = Switch->DefaultValue;
			OutExpressionGuid = Switch->ExpressionGUID;
			return true;
		}
	}
	// When no switch has the name, both outputs are left unchanged.
	return false;
}

void UMaterialInterface::GetUsedTextures(TArray<UTexture*>& OutTextures, EMaterialQualityLevel::Type QualityLevel, bool bAllQualityLevels, ERHIFeatureLevel::Type FeatureLevel, bool bAllFeatureLevels)
{
	// The array is cleared, so it holds only the textures found by this call.
	OutTextures.Reset();
	UMaterial* Material = GetMaterial();
	if (!Material) { return; }
	// Every quality level is visited, and all but QualityLevel are skipped unless
	// bAllQualityLevels is set. Only FeatureLevel is translated.
	for (int32 Level = 0; Level < EMaterialQualityLevel::Num; ++Level)
	{
		if (!bAllQualityLevels && Level != QualityLevel) { continue; }
		FStaticParameterSet StaticParameters;
		GetStaticParameterValues(StaticParameters);
		const FMaterialTranslation Translation = TranslateMaterial(*Material, StaticParameters, FeatureLevel, (EMaterialQualityLevel::Type)Level);
		// AddUnique keeps each texture once even when several quality levels use it.
		for (UTexture* Texture : Translation.Textures) { OutTextures.AddUnique(Texture); }
	}
}

void UMaterialInterface::PreEditChange(FProperty* PropertyAboutToChange)
{
	RecordPreEditChange(EditNotifications, PropertyAboutToChange);
}

void UMaterialInterface::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	RecordPostEditChange(EditNotifications, PropertyChangedEvent);
}

UMaterial::UMaterial() = default;
UMaterial::~UMaterial() = default;

FMaterialResource* UMaterial::GetMaterialResource(ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type QualityLevel)
{
	// An unsupported feature level gets null, and no resource is created for it.
	if (!IsSupportedFeatureLevel(InFeatureLevel)) { return nullptr; }
	// Num stands for no particular level and is served by the High resource, so requests for Num
	// and for High share one entry.
	const EMaterialQualityLevel::Type Quality = QualityLevel == EMaterialQualityLevel::Num ? EMaterialQualityLevel::High : QualityLevel;
	// The search is linear, and a missing pair is created on demand. The objects live behind
	// TUniquePtr, so a returned pointer stays valid when the array grows.
	for (const TUniquePtr<FMaterialResource>& Resource : MaterialResources)
	{
		if (Resource->GetFeatureLevel() == InFeatureLevel && Resource->GetQualityLevel() == Quality) { return Resource.Get(); }
	}
	MaterialResources.Add(MakeUnique<FMaterialResource>(this, this, InFeatureLevel, Quality));
	return MaterialResources.Last().Get();
}

void UMaterial::GetStaticParameterValues(FStaticParameterSet& OutStaticParameters)
{
	TArray<FMaterialParameterInfo> Infos;
	TArray<FGuid> Ids;
	// The two arrays are parallel: Ids[Index] is the GUID of the switch named in Infos[Index].
	GetAllStaticSwitchParameterInfo(Infos, Ids);
	for (int32 Index = 0; Index < Infos.Num(); ++Index)
	{
		FStaticSwitchParameter Parameter;
		Parameter.ParameterInfo = Infos[Index];
		Parameter.ExpressionGUID = Ids[Index];
		FGuid Unused;
		// The returned flag is ignored. When no value is found, Parameter.Value keeps its
		// constructed value. The GUID written here is dropped, because Ids already supplied it.
		GetStaticSwitchParameterValue(Infos[Index], Parameter.Value, Unused);
		// Entries are appended, and nothing already in OutStaticParameters is removed.
		OutStaticParameters.StaticSwitchParameters.Add(Parameter);
	}
}

FExpressionInput* UMaterial::GetExpressionInputForProperty(EMaterialProperty InProperty)
{
	// The customized UV properties map by offset, which relies on MP_CustomizedUVs0 to
	// MP_CustomizedUVs7 being contiguous. For example, MP_CustomizedUVs3 gives &CustomizedUVs[3].
	if (InProperty >= MP_CustomizedUVs0 && InProperty <= MP_CustomizedUVs7)
	{
		return &CustomizedUVs[InProperty - MP_CustomizedUVs0];
	}
	switch (InProperty)
	{
	case MP_EmissiveColor: return &EmissiveColor;
	case MP_Opacity: return &Opacity;
	case MP_OpacityMask: return &OpacityMask;
	case MP_BaseColor: return &BaseColor;
	case MP_Metallic: return &Metallic;
	case MP_Specular: return &Specular;
	case MP_Roughness: return &Roughness;
	case MP_Anisotropy: return &Anisotropy;
	case MP_Normal: return &Normal;
	case MP_Tangent: return &Tangent;
	case MP_WorldPositionOffset: return &WorldPositionOffset;
	case MP_SubsurfaceColor: return &SubsurfaceColor;
	// The two custom data slots are backed by the clear coat pins.
	case MP_CustomData0: return &ClearCoat;
	case MP_CustomData1: return &ClearCoatRoughness;
	case MP_AmbientOcclusion: return &AmbientOcclusion;
	case MP_Refraction: return &Refraction;
	case MP_PixelDepthOffset: return &PixelDepthOffset;
	case MP_ShadingModel: return &ShadingModelFromMaterialExpression;
	case MP_MaterialAttributes: return &MaterialAttributes;
	// Any other property has no pin here, and callers treat null as "no input".
	default: return nullptr;
	}
}

bool UMaterial::GetExpressionInputDescription(EMaterialProperty InProperty, FMaterialInputDescription& OutDescription)
{
	OutDescription.Input = GetExpressionInputForProperty(InProperty);
	// On false, Input is null and the other fields are not written.
	if (!OutDescription.Input) { return false; }
	const UEnum* Enum = StaticEnum<EMaterialProperty>();
	const int32 Index = Enum->GetIndexByValue(InProperty);
	OutDescription.Name = Enum->GetDisplayNameTextByIndex(Index);
	// A property is hidden when its enum entry carries Hidden metadata.
	OutDescription.bHidden = Enum->HasMetaData(TEXT("Hidden"), Index);
	OutDescription.Type = FMaterialAttributeDefinitionMap::GetValueType(InProperty);
	return true;
}

void UMaterial::GetAllReferencedExpressions(TArray<UMaterialExpression*>& OutExpressions, FStaticParameterSet* InStaticParameterSet,
	ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type InQuality, ERHIShadingPath::Type InShadingPath)
{
	if (!IsSupportedFeatureLevel(InFeatureLevel))
	{
		// The output array is left untouched for a feature level the material does not support.
		UE_LOG(LogMaterial, Warning, TEXT("Feature level %d is not one materials compile for; no expressions of %s are listed"), (int32)InFeatureLevel, *GetPathName());
		return;
	}
	FStaticParameterSet StaticParameters;
	// The caller's set is copied rather than used in place. Without one, the material's own
	// default values are used.
	if (InStaticParameterSet) { StaticParameters = *InStaticParameterSet; }
	else { GetStaticParameterValues(StaticParameters); }
	TArray<EMaterialQualityLevel::Type> Levels;
	for (int32 Level = 0; Level < EMaterialQualityLevel::Num; ++Level)
	{
		// Num selects every quality level; any other value selects just that one.
		if (InQuality == EMaterialQualityLevel::Num || InQuality == Level) { Levels.Add((EMaterialQualityLevel::Type)Level); }
	}
	// The set is seeded with the caller's entries, so expressions already in OutExpressions are
	// not appended again. New ones are appended in order of first appearance across the levels.
	TSet<UMaterialExpression*> Listed(OutExpressions);
	for (EMaterialQualityLevel::Type Level : Levels)
	{
		const FMaterialTranslation Translation = TranslateMaterial(*this, StaticParameters, InFeatureLevel, Level);
		for (UMaterialExpression* Expression : Translation.Expressions)
		{
			bool bListed = false;
			// TSet::Add reports through bListed whether the expression was already present.
			Listed.Add(Expression, &bListed);
			if (!bListed) { OutExpressions.Add(Expression); }
		}
	}
}
