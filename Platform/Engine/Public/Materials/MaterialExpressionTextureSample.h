#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpressionTextureBase.h"
#include "MaterialExpressionTextureSample.generated.h"

/** Samples a texture at texture coordinates: RGB, R, G, B, A and RGBA outputs. */
UCLASS()
class ENGINE_API UMaterialExpressionTextureSample : public UMaterialExpressionTextureBase
{
	GENERATED_BODY()

public:
	UMaterialExpressionTextureSample();

	UPROPERTY()
	FExpressionInput Coordinates;

	// A texture object that replaces the expression's own texture when connected.
	UPROPERTY()
	FExpressionInput TextureObject;

	UPROPERTY()
	FExpressionInput MipValue;

	virtual FName GetInputName(int32 InputIndex) const override;
	virtual uint32 GetInputType(int32 InputIndex) override;
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
