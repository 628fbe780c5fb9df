#include "Materials/MaterialFunction.h"
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "MaterialLog.h"

void UMaterialFunction::GetDependentFunctions(TArray<UMaterialFunctionInterface*>& DependentFunctions) const
{
	for (UMaterialExpression* Expression : FunctionExpressions)
	{
		const UMaterialExpressionMaterialFunctionCall* Call = Cast<UMaterialExpressionMaterialFunctionCall>(Expression);
		UMaterialFunctionInterface* Called = Call ? Call->MaterialFunction : nullptr;
		// A function that calls itself, directly or not, is listed once and not walked again.
		if (Called && Called != this && !DependentFunctions.Contains(Called))
		{
			Called->GetDependentFunctions(DependentFunctions);
			DependentFunctions.AddUnique(Called);
		}
	}
}

void UMaterialFunction::GetInputsAndOutputs(TArray<FFunctionExpressionInput>& OutInputs, TArray<FFunctionExpressionOutput>& OutOutputs) const
{
	for (UMaterialExpression* Expression : FunctionExpressions)
	{
		if (UMaterialExpressionFunctionInput* Input = Cast<UMaterialExpressionFunctionInput>(Expression))
		{
			FFunctionExpressionInput Entry;
			Entry.ExpressionInput = Input;
			Entry.ExpressionInputId = Input->Id;
			Entry.Input.InputName = Input->InputName;
			OutInputs.Add(Entry);
		}
		else if (UMaterialExpressionFunctionOutput* Output = Cast<UMaterialExpressionFunctionOutput>(Expression))
		{
			FFunctionExpressionOutput Entry;
			Entry.ExpressionOutput = Output;
			Entry.ExpressionOutputId = Output->Id;
			Entry.Output.OutputName = Output->OutputName;
			OutOutputs.Add(Entry);
		}
	}
	OutInputs.StableSort([](const FFunctionExpressionInput& A, const FFunctionExpressionInput& B) { return A.ExpressionInput->SortPriority < B.ExpressionInput->SortPriority; });
	OutOutputs.StableSort([](const FFunctionExpressionOutput& A, const FFunctionExpressionOutput& B) { return A.ExpressionOutput->SortPriority < B.ExpressionOutput->SortPriority; });
}

void UMaterialFunction::PreEditChange(FProperty* PropertyAboutToChange)
{
	RecordPreEditChange(EditNotifications, PropertyAboutToChange);
}

void UMaterialFunction::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	RecordPostEditChange(EditNotifications, PropertyChangedEvent);
}
