#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionMaterialFunctionCall.generated.h"

class UMaterialFunctionInterface;
class UMaterialExpressionFunctionInput;
class UMaterialExpressionFunctionOutput;

/** One input of a function call: the function's input expression and what feeds it on the call. */
USTRUCT()
struct ENGINE_API FFunctionExpressionInput
{
	GENERATED_BODY()

	UPROPERTY()
	UMaterialExpressionFunctionInput* ExpressionInput = nullptr;

	UPROPERTY()
	FGuid ExpressionInputId;

	UPROPERTY()
	FExpressionInput Input;
};

/** One output of a function call: the function's output expression and the call's output. */
USTRUCT()
struct ENGINE_API FFunctionExpressionOutput
{
	GENERATED_BODY()

	UPROPERTY()
	UMaterialExpressionFunctionOutput* ExpressionOutput = nullptr;

	UPROPERTY()
	FGuid ExpressionOutputId;

	UPROPERTY()
	FExpressionOutput Output;
};

/** Runs a material function: one input per function input, one output per function output. */
UCLASS()
class ENGINE_API UMaterialExpressionMaterialFunctionCall : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionMaterialFunctionCall();

	/** The function that the call runs. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionMaterialFunctionCall")
	UMaterialFunctionInterface* MaterialFunction = nullptr;

	UPROPERTY()
	TArray<FFunctionExpressionInput> FunctionInputs;

	UPROPERTY()
	TArray<FFunctionExpressionOutput> FunctionOutputs;

	// Makes the call's inputs and outputs those of the function; false for no function.
	bool SetMaterialFunction(UMaterialFunctionInterface* NewMaterialFunction);
	// Matches the call's pins to the function's inputs and outputs again after the function changed.
	void UpdateFromFunctionResource();

	virtual TArray<FExpressionInput*> GetInputs() override;
	virtual FName GetInputName(int32 InputIndex) const override;
	// The input's name, followed by its value type in brackets when asked.
	FName GetInputNameWithType(int32 InputIndex, bool bWithType) const;
	virtual uint32 GetInputType(int32 InputIndex) override;
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
	// A new function makes the call's pins anew.
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
};
