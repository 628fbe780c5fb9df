#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionFunctionOutput.generated.h"

/** An output of a material function. */
UCLASS()
class ENGINE_API UMaterialExpressionFunctionOutput : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionFunctionOutput();

	/** The name the calls of the function show for this output. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialExpressionFunctionOutput")
	FName OutputName;

	/** A description of the output. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionFunctionOutput")
	FString Description;

	/** Sort priority of the output on the calls. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionFunctionOutput")
	int32 SortPriority = 0;

	UPROPERTY()
	FGuid Id;

	UPROPERTY()
	FExpressionInput A;

	virtual FName GetInputName(int32 InputIndex) const override { return NAME_None; }
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
