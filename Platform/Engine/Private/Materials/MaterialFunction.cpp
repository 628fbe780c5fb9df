/*
 * Answers the questions that callers ask about a material function: which functions it reaches
 * through its calls, and which input and output expressions it exposes, ordered by sort priority.
 * GetStaticSwitchExpressions in Material.cpp uses the first answer to scan the called functions
 * for switches. The function call expression uses the second to rebuild its pins. The edit hooks
 * only append text records.
 */
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "MaterialLog.h"

void UMaterialFunction::GetDependentFunctions(TArray<UMaterialFunctionInterface*>& DependentFunctions) const
{
	// Depth first with an explicit stack, each function entered once, so that functions calling
	// each other end the walk and long call chains do not exhaust the call stack. A function is
	// listed after the functions it calls; this one and those listed already are not listed again.
	struct FPendingFunction
	{
		// This is the function whose expressions this frame is scanning.
		const UMaterialFunctionInterface* Function;
		// This is the index of the next expression to examine. It is advanced before a called
		// function is pushed, so scanning resumes past the call once the callee is finished.
		int32 NextExpression;
	};
	// The set is seeded with the caller's list and with this function, so listed functions are
	// neither entered nor appended again, and a call back into this function is not followed.
	TSet<UMaterialFunctionInterface*> Entered(DependentFunctions);
	Entered.Add(const_cast<UMaterialFunction*>(this));
	TArray<FPendingFunction> Pending = { { this, 0 } };
	while (Pending.Num() > 0)
	{
		// Top refers into Pending, and the Add in this iteration can move that storage. That is
		// why Top's index is advanced before the push and Top is not used after it.
		FPendingFunction& Top = Pending.Last();
		const TArray<UMaterialExpression*>* Expressions = Top.Function->GetFunctionExpressions();
		if (!Expressions || !Expressions->IsValidIndex(Top.NextExpression))
		{
			// Functions are appended after their callees. When this function calls G and G calls
			// H, the list grows by H, then G; this function itself is never appended.
			if (Top.Function != this) { DependentFunctions.Add(const_cast<UMaterialFunctionInterface*>(Top.Function)); }
			Pending.Pop();
			continue;
		}
		const UMaterialExpressionMaterialFunctionCall* Call = Cast<UMaterialExpressionMaterialFunctionCall>((*Expressions)[Top.NextExpression++]);
		UMaterialFunctionInterface* Called = Call ? Call->MaterialFunction : nullptr;
		bool bEntered = true;
		// For an expression that is not a call, or a call with no function set, bEntered stays
		// true and nothing is pushed.
		if (Called) { Entered.Add(Called, &bEntered); }
		if (!bEntered) { Pending.Add({ Called, 0 }); }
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
	// The stable sort keeps equal priorities in expression order. For example, priorities 1, 0, 1
	// yield the second input first, then the first and the third in their original order.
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
