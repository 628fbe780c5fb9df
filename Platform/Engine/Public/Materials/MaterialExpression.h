#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialExpressionIO.h"
#include "SceneTypes.h"
#include "MaterialExpression.generated.h"

class FMaterialCompiler;
class UEdGraphNode;
class UMaterial;
class UMaterialFunction;

/** One node of a material graph: its inputs (reflected FExpressionInput properties unless the class
 * lists them otherwise), its outputs, its caption and its place in the graph editor. */
UCLASS(Abstract)
class ENGINE_API UMaterialExpression : public UObject
{
	GENERATED_BODY()

public:
	UMaterialExpression();

	UPROPERTY()
	int32 MaterialExpressionEditorX = 0;

	UPROPERTY()
	int32 MaterialExpressionEditorY = 0;

	// The node that shows the expression in an open material editor; null when none does.
	UPROPERTY(Transient)
	UEdGraphNode* GraphNode = nullptr;

	UPROPERTY()
	FGuid MaterialExpressionGuid;

	// The material that holds the expression, or null in a material function.
	UPROPERTY()
	UMaterial* Material = nullptr;

	// The material function that holds the expression, or null in a material.
	UPROPERTY()
	UMaterialFunction* Function = nullptr;

	/** A description shown above the node. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpression")
	FString Desc;

	UPROPERTY()
	TArray<FExpressionOutput> Outputs;

	virtual TArray<FExpressionInput*> GetInputs();
	FExpressionInput* GetInput(int32 InputIndex);
	virtual FName GetInputName(int32 InputIndex) const;
	virtual uint32 GetInputType(int32 InputIndex);
	virtual TArray<FExpressionOutput>& GetOutputs() { return Outputs; }
	virtual uint32 GetOutputType(int32 OutputIndex) { return MCT_Float; }
	virtual void GetCaption(TArray<FString>& OutCaptions) const;
	virtual FGuid& GetParameterExpressionId();
	// The shader code of one output; INDEX_NONE after an error.
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex);

	// Stand-in: the edit notifications the expression received, oldest first.
	TArray<FString> EditNotifications;
	virtual void PreEditChange(FProperty* PropertyAboutToChange) override;
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;

protected:
	// The reflected inputs of the class, in declaration order (static arrays element by element).
	TArray<FExpressionInput*> GetReflectedInputs();
	FName GetReflectedInputName(int32 InputIndex) const;
};
