#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Materials/MaterialExpression.h"
#include "MaterialFunctionInterface.generated.h"

class UMaterialExpression;
struct FFunctionExpressionInput;
struct FFunctionExpressionOutput;

/** A graph of expressions that materials call like one expression. */
UCLASS(Abstract)
class ENGINE_API UMaterialFunctionInterface : public UObject
{
	GENERATED_BODY()

public:
	// The function's own expressions; null when it has none to give.
	virtual const TArray<UMaterialExpression*>* GetFunctionExpressions() const { return nullptr; }
	// Appends the functions this one calls, directly or through others, each once, those called first;
	// never this one, nor one the list holds already, even where calls loop back.
	virtual void GetDependentFunctions(TArray<UMaterialFunctionInterface*>& DependentFunctions) const {}
	// The function's inputs and outputs as a call shows them, in sort order.
	virtual void GetInputsAndOutputs(TArray<FFunctionExpressionInput>& OutInputs, TArray<FFunctionExpressionOutput>& OutOutputs) const {}

	// Appends the non-null expressions of the class: those of the functions this one depends on
	// first (when recursive), then its own.
	template <typename ExpressionType>
	void GetAllExpressionsOfType(TArray<ExpressionType*>& OutExpressions, const bool bRecursive = true) const
	{
		TArray<UMaterialFunctionInterface*> Functions;
		if (bRecursive) { GetDependentFunctions(Functions); }
		Functions.Add(const_cast<UMaterialFunctionInterface*>(this));
		for (const UMaterialFunctionInterface* Function : Functions)
		{
			if (const TArray<UMaterialExpression*>* FunctionExpressions = Function->GetFunctionExpressions())
			{
				for (UMaterialExpression* Expression : *FunctionExpressions)
				{
					if (ExpressionType* Typed = Cast<ExpressionType>(Expression)) { OutExpressions.Add(Typed); }
				}
			}
		}
	}
};
