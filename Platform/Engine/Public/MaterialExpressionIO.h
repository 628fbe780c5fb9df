#pragma once
#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "MaterialExpressionIO.generated.h"

class UMaterialExpression;

/** One input of a material expression or of a material: which output of which expression feeds it. */
USTRUCT()
struct ENGINE_API FExpressionInput
{
	GENERATED_BODY()

	// The expression that feeds this input; null when nothing does.
	UPROPERTY()
	UMaterialExpression* Expression = nullptr;

	// Which output of the expression feeds this input.
	UPROPERTY()
	int32 OutputIndex = 0;

	// The name the input shows, where the expression gives its inputs names at run time.
	UPROPERTY()
	FName InputName;

	UPROPERTY()
	int32 Mask = 0;
	UPROPERTY()
	int32 MaskR = 0;
	UPROPERTY()
	int32 MaskG = 0;
	UPROPERTY()
	int32 MaskB = 0;
	UPROPERTY()
	int32 MaskA = 0;

	bool IsConnected() const { return Expression != nullptr; }
	void Connect(int32 InOutputIndex, UMaterialExpression* InExpression);
	// The input as seen through reroute expressions: the first input along the chain whose
	// expression is not a reroute. A chain that loops gives an empty input, with a Warning.
	FExpressionInput GetTracedInput() const;
};

/** One output of a material expression: its name and which channels of the value it carries. */
USTRUCT()
struct ENGINE_API FExpressionOutput
{
	GENERATED_BODY()

	FExpressionOutput() = default;
	explicit FExpressionOutput(FName InOutputName, int32 InMask = 0, int32 InMaskR = 0, int32 InMaskG = 0, int32 InMaskB = 0, int32 InMaskA = 0)
		: OutputName(InOutputName), Mask(InMask), MaskR(InMaskR), MaskG(InMaskG), MaskB(InMaskB), MaskA(InMaskA)
	{
	}

	UPROPERTY()
	FName OutputName;

	UPROPERTY()
	int32 Mask = 0;
	UPROPERTY()
	int32 MaskR = 0;
	UPROPERTY()
	int32 MaskG = 0;
	UPROPERTY()
	int32 MaskB = 0;
	UPROPERTY()
	int32 MaskA = 0;
};
