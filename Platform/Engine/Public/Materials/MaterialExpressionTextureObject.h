#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpressionTextureBase.h"
#include "MaterialExpressionTextureObject.generated.h"

/** A texture handed on as an object, to texture samples and functions. */
UCLASS()
class ENGINE_API UMaterialExpressionTextureObject : public UMaterialExpressionTextureBase
{
	GENERATED_BODY()

public:
	UMaterialExpressionTextureObject();

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual uint32 GetOutputType(int32 OutputIndex) override { return MCT_Texture2D; }
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
