#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionQualitySwitch.generated.h"
#include "RHIDefinitions.h"
/** Chooses its input by the quality level the material is compiled at. */
UCLASS()
class ENGINE_API UMaterialExpressionQualitySwitch : public UMaterialExpression
{
	GENERATED_BODY()

public:
	/** Used at every quality level whose input is not connected. */
	UPROPERTY()
	FExpressionInput Default;

	/** One input per quality level: Low, High, Medium, Epic. */
	UPROPERTY()
	FExpressionInput Inputs[EMaterialQualityLevel::Num];

	virtual FName GetInputName(int32 InputIndex) const override;
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
