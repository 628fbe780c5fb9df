/*
 * Implements script helpers that add expressions to a material or material function and wire their
 * pins together. New expressions are created inside the asset at the given editor position, then
 * appended to the asset's comment list or its expression list depending on their class.
 * Connections look up a named output with FindOutputIndex and a named input with FindInput, then
 * call Connect and dirty the package. If a lookup fails, the helper logs one warning and returns
 * false without changing anything. RecompileMaterial runs the edit-change pair so the material
 * rebuilds after such edits.
 */
#include "MaterialEditingLibrary.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialFunction.h"

DEFINE_LOG_CATEGORY_STATIC(LogMaterialEditingLibrary, Log, All);

namespace
{
	// The output whose name is given: a named output by its name, an unnamed one by the single
	// channel it carries ("R" ... "A"); the first for the none-name; INDEX_NONE when none matches.
	int32 FindOutputIndex(UMaterialExpression* Expression, const FName OutputName)
	{
		const TArray<FExpressionOutput>& Outputs = Expression->GetOutputs();
		if (Outputs.Num() == 0) { return INDEX_NONE; }
		// When outputs exist, the none-name selects output 0 before any name comparison is made.
		if (OutputName.IsNone()) { return 0; }
		const TCHAR* Channels[] = { TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A") };
		for (int32 Index = 0; Index < Outputs.Num(); ++Index)
		{
			const FExpressionOutput& Output = Outputs[Index];
			if (!Output.OutputName.IsNone())
			{
				// A named output matches only by its name, never by channel, even if its masks
				// would fit.
				if (Output.OutputName == OutputName) { return Index; }
				continue;
			}
			const int32 Masks[] = { Output.MaskR, Output.MaskG, Output.MaskB, Output.MaskA };
			// Counts how many channel masks are set. An unnamed output matches a channel name only
			// when exactly one mask is set. For example, an output masking only G matches "G",
			// while one masking R, G and B matches no channel name.
			const int32 Set = (Masks[0] != 0) + (Masks[1] != 0) + (Masks[2] != 0) + (Masks[3] != 0);
			for (int32 Channel = 0; Channel < 4; ++Channel)
			{
				if (Set == 1 && Masks[Channel] && OutputName == FName(Channels[Channel])) { return Index; }
			}
		}
		return INDEX_NONE;
	}

	// The input shown under the name (raw or short pin name, or a function input's own name);
	// the first for the none-name.
	FExpressionInput* FindInput(UMaterialExpression* Expression, const FName InputName)
	{
		TArray<FExpressionInput*> Inputs = Expression->GetInputs();
		// With the none-name, the first input is returned; an expression with no inputs gives
		// null.
		if (InputName.IsNone()) { return Inputs.Num() > 0 ? Inputs[0] : nullptr; }
		const UMaterialExpressionMaterialFunctionCall* Call = Cast<UMaterialExpressionMaterialFunctionCall>(Expression);
		for (int32 Index = 0; Index < Inputs.Num(); ++Index)
		{
			const FName Raw = Expression->GetInputName(Index);
			// Each input accepts three spellings: its raw name, the graph pin's shortened form,
			// and, for a function call, the name GetInputNameWithType gives with its flag false.
			// The first input that matches any of them wins.
			if (Raw == InputName || UMaterialGraphNode::GetShortenPinName(Raw) == InputName || (Call && Call->GetInputNameWithType(Index, false) == InputName))
			{
				return Inputs[Index];
			}
		}
		return nullptr;
	}

	UMaterialExpression* NewExpression(UObject* Outer, TSubclassOf<UMaterialExpression> ExpressionClass, int32 NodePosX, int32 NodePosY)
	{
		UClass* Class = ExpressionClass.Get();
		// A null outer, a null class or an abstract class returns null before NewObject is
		// reached.
		if (!Outer || !Class || Class->HasAnyClassFlags(CLASS_Abstract)) { return nullptr; }
		// MakeUniqueObjectName prevents a clash with an existing object of the same name inside
		// the asset.
		UMaterialExpression* Expression = NewObject<UMaterialExpression>(Outer, Class, MakeUniqueObjectName(Outer, Class));
		Expression->MaterialExpressionEditorX = NodePosX;
		Expression->MaterialExpressionEditorY = NodePosY;
		// Dirties the package so the new node gets saved; the caller must still add the expression
		// to the asset's lists.
		Outer->MarkPackageDirty();
		return Expression;
	}
}

UMaterialExpression* UMaterialEditingLibrary::CreateMaterialExpression(UMaterial* Material, TSubclassOf<UMaterialExpression> ExpressionClass, int32 NodePosX, int32 NodePosY)
{
	UMaterialExpression* Expression = NewExpression(Material, ExpressionClass, NodePosX, NodePosY);
	if (!Expression) { return nullptr; }
	Expression->Material = Material;
	// Comment expressions go to the comment list and all others to the expression list, so a
	// comment never appears among the graph's expressions.
	if (UMaterialExpressionComment* Comment = Cast<UMaterialExpressionComment>(Expression))
	{
		Material->EditorComments.Add(Comment);
	}
	else
	{
		Material->Expressions.Add(Expression);
	}
	return Expression;
}

UMaterialExpression* UMaterialEditingLibrary::CreateMaterialExpressionInFunction(UMaterialFunction* MaterialFunction, TSubclassOf<UMaterialExpression> ExpressionClass, int32 NodePosX, int32 NodePosY)
{
	UMaterialExpression* Expression = NewExpression(MaterialFunction, ExpressionClass, NodePosX, NodePosY);
	if (!Expression) { return nullptr; }
	Expression->Function = MaterialFunction;
	if (UMaterialExpressionComment* Comment = Cast<UMaterialExpressionComment>(Expression))
	{
		MaterialFunction->FunctionEditorComments.Add(Comment);
	}
	else
	{
		MaterialFunction->FunctionExpressions.Add(Expression);
	}
	return Expression;
}

bool UMaterialEditingLibrary::ConnectMaterialProperty(UMaterialExpression* FromExpression, FString FromOutputName, EMaterialProperty Property)
{
	// The material is taken from the expression's outer. An expression created inside a material
	// function has that function as its outer, so it fails here.
	UMaterial* Material = FromExpression ? Cast<UMaterial>(FromExpression->GetOuter()) : nullptr;
	FExpressionInput* Input = Material ? Material->GetExpressionInputForProperty(Property) : nullptr;
	const int32 OutputIndex = Input ? FindOutputIndex(FromExpression, FName(*FromOutputName)) : INDEX_NONE;
	// Each failed step ends here with one warning: a null expression, an outer that is not a
	// material, a property with no input, or an unmatched output.
	if (OutputIndex == INDEX_NONE)
	{
		UE_LOG(LogMaterialEditingLibrary, Warning, TEXT("Cannot connect output '%s' to material property %d"), *FromOutputName, (int32)Property);
		return false;
	}
	// The property input holds a single connection, so this replaces whatever was wired to it
	// before.
	Input->Connect(OutputIndex, FromExpression);
	Material->MarkPackageDirty();
	return true;
}

bool UMaterialEditingLibrary::ConnectMaterialExpressions(UMaterialExpression* FromExpression, FString FromOutputName, UMaterialExpression* ToExpression, FString ToInputName)
{
	if (!FromExpression || !ToExpression) { return false; }
	FExpressionInput* Input = FindInput(ToExpression, FName(*ToInputName));
	const int32 OutputIndex = FindOutputIndex(FromExpression, FName(*FromOutputName));
	if (!Input || OutputIndex == INDEX_NONE)
	{
		UE_LOG(LogMaterialEditingLibrary, Warning, TEXT("Cannot connect output '%s' of %s to input '%s' of %s"), *FromOutputName, *FromExpression->GetName(), *ToInputName, *ToExpression->GetName());
		return false;
	}
	Input->Connect(OutputIndex, FromExpression);
	// The target's package is dirtied because the input that changed belongs to the target
	// expression.
	ToExpression->MarkPackageDirty();
	return true;
}

void UMaterialEditingLibrary::RecompileMaterial(UMaterial* Material)
{
	if (Material)
	{
		// PreEditChange and PostEditChange with no property mark the whole material as edited,
		// which makes it compile again.
		Material->PreEditChange(nullptr);
		Material->PostEditChange();
	}
}
