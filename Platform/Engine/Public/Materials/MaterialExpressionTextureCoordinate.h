#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionTextureCoordinate.generated.h"

/** The texture coordinates of the mesh. */
UCLASS()
class ENGINE_API UMaterialExpressionTextureCoordinate : public UMaterialExpression
{
	GENERATED_BODY()

public:
	/** Which texture coordinate set of the mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialExpressionTextureCoordinate")
	int32 CoordinateIndex = 0;

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
