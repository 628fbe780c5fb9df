/*
 * Gives every material expression its default behaviour. A new expression gets a fresh GUID and
 * one default output. Its input pins are found by reflection over its FExpressionInput struct
 * properties, counting each element of a fixed array as one input. Each pin is named after its
 * property, its type defaults to float, its caption is the class name without the
 * MaterialExpression prefix, and compiling it reports an error. Subclasses override these
 * defaults, and the edit hooks append text records to EditNotifications.
 */
#include "Materials/MaterialExpression.h"
#include "MaterialCompiler.h"
#include "MaterialLog.h"
#include "UObject/UnrealType.h"

UMaterialExpression::UMaterialExpression()
{
	MaterialExpressionGuid = FGuid::NewGuid();
	// Constructors of several subclasses reset this list and build their own outputs.
	Outputs.Add(FExpressionOutput());
}

TArray<FExpressionInput*> UMaterialExpression::GetReflectedInputs()
{
	TArray<FExpressionInput*> Inputs;
	// GetReflectedInputName walks the same fields in the same order, so input indices line up
	// between the two methods.
	for (TFieldIterator<FStructProperty> It(GetClass()); It; ++It)
	{
		if (It->Struct != FExpressionInput::StaticStruct()) { continue; }
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			// A fixed array property yields one input per element, taken in element order.
			Inputs.Add(It->ContainerPtrToValuePtr<FExpressionInput>(this, Index));
		}
	}
	return Inputs;
}

FName UMaterialExpression::GetReflectedInputName(int32 InputIndex) const
{
	int32 Position = 0;
	for (TFieldIterator<FStructProperty> It(GetClass()); It; ++It)
	{
		if (It->Struct != FExpressionInput::StaticStruct()) { continue; }
		// With property A (ArrayDim 1) followed by Inputs (ArrayDim 3), index 0 names A, indices 1
		// to 3 all name Inputs, and index 4 gives NAME_None.
		if (InputIndex < Position + It->ArrayDim)
		{
			return It->GetFName();
		}
		Position += It->ArrayDim;
	}
	return NAME_None;
}

TArray<FExpressionInput*> UMaterialExpression::GetInputs()
{
	return GetReflectedInputs();
}

FExpressionInput* UMaterialExpression::GetInput(int32 InputIndex)
{
	TArray<FExpressionInput*> Inputs = GetInputs();
	// The full list is rebuilt on every call. Out-of-range indices give null.
	return Inputs.IsValidIndex(InputIndex) ? Inputs[InputIndex] : nullptr;
}

FName UMaterialExpression::GetInputName(int32 InputIndex) const
{
	return GetReflectedInputName(InputIndex);
}

uint32 UMaterialExpression::GetInputType(int32 InputIndex)
{
	return MCT_Float;
}

void UMaterialExpression::GetCaption(TArray<FString>& OutCaptions) const
{
	FString Name = GetClass()->GetName();
	// For example, MaterialExpressionAdd becomes Add. A name without the prefix is kept as it is.
	Name.RemoveFromStart(TEXT("MaterialExpression"));
	OutCaptions.Add(Name);
}

FGuid& UMaterialExpression::GetParameterExpressionId()
{
	// Every caller gets the same object. It is reset to the zero GUID on each call, so a write
	// made through an earlier reference is not seen by the next call.
	static FGuid NoId;
	NoId = FGuid();
	return NoId;
}

int32 UMaterialExpression::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// The error code from the compiler is returned as this expression's result.
	return Compiler->Errorf(TEXT("%s cannot be compiled"), *GetClass()->GetName());
}

void UMaterialExpression::PreEditChange(FProperty* PropertyAboutToChange)
{
	RecordPreEditChange(EditNotifications, PropertyAboutToChange);
}

void UMaterialExpression::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	RecordPostEditChange(EditNotifications, PropertyChangedEvent);
}
