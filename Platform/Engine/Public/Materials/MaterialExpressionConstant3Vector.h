#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionConstant3Vector.generated.h"

/** A colour constant with one output for the whole value and one per channel. */
UCLASS()
class ENGINE_API UMaterialExpressionConstant3Vector : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionConstant3Vector();

	/** The colour. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialExpressionConstant3Vector")
	FLinearColor Constant = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
