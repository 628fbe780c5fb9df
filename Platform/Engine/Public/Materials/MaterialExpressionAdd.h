#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionAdd.generated.h"

/** A per-component arithmetic operation on its two inputs. */
UCLASS()
class ENGINE_API UMaterialExpressionAdd : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FExpressionInput A;

	UPROPERTY()
	FExpressionInput B;

	/** Used for A when A is not connected. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionAdd")
	float ConstA = 0.0f;

	/** Used for B when B is not connected. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionAdd")
	float ConstB = 1.0f;

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
