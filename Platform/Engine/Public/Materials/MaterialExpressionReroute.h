#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionReroute.generated.h"

/** A knot that passes its input on unchanged, to tidy the wires of a graph. */
UCLASS()
class ENGINE_API UMaterialExpressionReroute : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionReroute();

	UPROPERTY()
	FExpressionInput Input;

	virtual FName GetInputName(int32 InputIndex) const override { return NAME_None; }
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
	// The input as the expression passes it on: traced through further reroutes.
	FExpressionInput TraceInputsToRealInput() const;
};
