#pragma once
#include "CoreMinimal.h"
#include "RHIDefinitions.h"
#include "SceneTypes.h"
#include "Shader.h"
#include "StaticParameterSet.h"
#include "Templates/RefCounting.h"
#include "Templates/UniquePtr.h"

class UMaterial;
class UMaterialExpression;
class UMaterialInterface;
class UTexture;

// The GUIDs by which material-attributes pins name the material properties.
class ENGINE_API FMaterialAttributeDefinitionMap
{
public:
	static const FGuid& GetID(EMaterialProperty Property);
	// The property of a GUID; MP_MAX for a GUID that names none.
	static EMaterialProperty GetProperty(const FGuid& AttributeID);
	// The name of the property's value in the shader ("BaseColor").
	static FString GetAttributeName(EMaterialProperty Property);
	// The value type of the property's input.
	static EMaterialValueType GetValueType(EMaterialProperty Property);
};

// The HLSL code a material's graph translates into, and what the translation met.
struct ENGINE_API FMaterialTranslation
{
	bool bSuccess = false;
	// The whole generated source: texture declarations, the vertex and the pixel functions.
	FString Source;
	FString VertexFunction;
	FString PixelFunction;
	TArray<FString> Errors;
	TArray<UTexture*> Textures;
	// Every expression whose code was made, in the order it was made.
	TArray<UMaterialExpression*> Expressions;
};

// The shaders compiled from one translation of a material for one shader platform.
class ENGINE_API FShaderMapBase : public FRefCountedObject
{
public:
	int32 GetShaderNum() const { return Shaders.Num(); }
	void GetShaderList(TMap<FShaderId, FShader*>& OutShaders) const;
	// A readable dump: the map's name, platform and every shader with its figures.
	FString ToString() const;

protected:
	FString FriendlyName;
	EShaderPlatform Platform = SP_PCD3D_SM5;
	TArray<TUniquePtr<FShader>> Shaders;
};

class ENGINE_API FMaterialShaderMap : public FShaderMapBase
{
public:
	// Compiles the translation for each vertex factory the material is used with.
	FMaterialShaderMap(const UMaterial& Material, const FMaterialTranslation& Translation, EShaderPlatform InPlatform, EMaterialQualityLevel::Type InQualityLevel);
	EMaterialQualityLevel::Type GetQualityLevel() const { return QualityLevel; }
	const FString& GetFriendlyName() const { return FriendlyName; }

private:
	EMaterialQualityLevel::Type QualityLevel;
};

// The renderer's view of a material at one feature level and quality level.
class ENGINE_API FMaterial
{
public:
	virtual ~FMaterial() = default;
	// The generated HLSL; false, with what was made so far, when the translation failed.
	virtual bool GetMaterialExpressionSource(FString& OutSource) = 0;
	virtual ERHIFeatureLevel::Type GetFeatureLevel() const = 0;
	virtual EMaterialQualityLevel::Type GetQualityLevel() const = 0;
};

class ENGINE_API FMaterialResource : public FMaterial
{
public:
	FMaterialResource(UMaterial* InMaterial, UMaterialInterface* InMaterialInterface, ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type InQualityLevel)
		: Material(InMaterial), MaterialInterface(InMaterialInterface), FeatureLevel(InFeatureLevel), QualityLevel(InQualityLevel)
	{
	}
	virtual bool GetMaterialExpressionSource(FString& OutSource) override;
	virtual ERHIFeatureLevel::Type GetFeatureLevel() const override { return FeatureLevel; }
	virtual EMaterialQualityLevel::Type GetQualityLevel() const override { return QualityLevel; }
	// Translates the graph as it is now.
	FMaterialTranslation Translate() const;

private:
	UMaterial* Material;
	UMaterialInterface* MaterialInterface;
	ERHIFeatureLevel::Type FeatureLevel;
	EMaterialQualityLevel::Type QualityLevel;
};

// Translates a material's graph into HLSL: one statement per expression output reached from the
// property inputs, the properties assigned in the vertex and pixel material-input functions.
// Static switches take the values of the set, or their defaults when the set does not name them.
ENGINE_API FMaterialTranslation TranslateMaterial(UMaterial& Material, const FStaticParameterSet& StaticParameters, ERHIFeatureLevel::Type FeatureLevel, EMaterialQualityLevel::Type QualityLevel);
