/*
 * Declares a material graph node that holds one editable scalar, R, and overrides the base
 * expression's caption and its compilation into shader code.
 */
#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionConstant.generated.h"

/** A scalar constant. */
UCLASS()
class ENGINE_API UMaterialExpressionConstant : public UMaterialExpression
{
	GENERATED_BODY()

public:
	/** The value. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialExpressionConstant")
	float R = 0.0f;

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
