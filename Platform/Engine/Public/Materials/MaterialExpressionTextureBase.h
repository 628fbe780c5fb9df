#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionTextureBase.generated.h"
class UTexture;
/** The base of the expressions that name a texture. */
UCLASS(Abstract)
class ENGINE_API UMaterialExpressionTextureBase : public UMaterialExpression
{
	GENERATED_BODY()

public:
	/** The texture the expression reads. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialExpressionTexture")
	UTexture* Texture = nullptr;
};
