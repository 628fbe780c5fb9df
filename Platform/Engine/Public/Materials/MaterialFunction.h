#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialFunctionInterface.h"
#include "MaterialFunction.generated.h"

class UMaterialExpressionComment;

/** A material function asset. */
UCLASS()
class ENGINE_API UMaterialFunction : public UMaterialFunctionInterface
{
	GENERATED_BODY()

public:
	/** What the function does. */
	UPROPERTY(EditAnywhere, Category = "MaterialFunction")
	FString Description;

	/** Whether the function is listed in the material editor's palette. */
	UPROPERTY(EditAnywhere, Category = "MaterialFunction")
	bool bExposeToLibrary = false;

	UPROPERTY()
	TArray<UMaterialExpression*> FunctionExpressions;

	UPROPERTY()
	TArray<UMaterialExpressionComment*> FunctionEditorComments;

	virtual const TArray<UMaterialExpression*>* GetFunctionExpressions() const override { return &FunctionExpressions; }
	virtual void GetDependentFunctions(TArray<UMaterialFunctionInterface*>& DependentFunctions) const override;
	virtual void GetInputsAndOutputs(TArray<FFunctionExpressionInput>& OutInputs, TArray<FFunctionExpressionOutput>& OutOutputs) const override;

	// Stand-in: the edit notifications the function received, oldest first.
	TArray<FString> EditNotifications;
	virtual void PreEditChange(FProperty* PropertyAboutToChange) override;
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
};
