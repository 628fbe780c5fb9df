// The expressions that link graphs: function inputs, outputs and calls, and the material
// attributes expressions.
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionGetMaterialAttributes.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionSetMaterialAttributes.h"
#include "Materials/MaterialFunctionInterface.h"
#include "MaterialCompiler.h"
#include "MaterialShared.h"

namespace
{
	// The value kinds of a function input: type, caption name, pin suffix.
	struct FFunctionInputKind
	{
		uint32 ValueType;
		const TCHAR* Name;
		const TCHAR* ShortName;
	};
	// The table is indexed by InputType: 0 is scalar, 1 to 3 are vectors of two to four
	// components, and 4 is Texture2D.
	const FFunctionInputKind FunctionInputKinds[] = {
		{ MCT_Float1, TEXT("Scalar"), TEXT("S") },
		{ MCT_Float2, TEXT("Vector2"), TEXT("V2") },
		{ MCT_Float3, TEXT("Vector3"), TEXT("V3") },
		{ MCT_Float4, TEXT("Vector4"), TEXT("V4") },
		{ MCT_Texture2D, TEXT("Texture2D"), TEXT("T2d") },
	};

	const FFunctionInputKind& FunctionInputKind(int32 InputType)
	{
		// Out-of-range types fall back to entry 2, so InputType 7 reads as Vector3, or V3.
		return FunctionInputKinds[InputType >= 0 && InputType < (int32)UE_ARRAY_COUNT(FunctionInputKinds) ? InputType : 2];
	}
}

UMaterialExpressionFunctionInput::UMaterialExpressionFunctionInput()
{
	InputName = TEXT("In");
	Id = FGuid::NewGuid();
}

uint32 UMaterialExpressionFunctionInput::GetInputValueType() const { return FunctionInputKind(InputType).ValueType; }

FString UMaterialExpressionFunctionInput::GetInputTypeName() const { return FunctionInputKind(InputType).Name; }

void UMaterialExpressionFunctionInput::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("Input %s (%s)"), *InputName.ToString(), *GetInputTypeName()));
}

int32 UMaterialExpressionFunctionInput::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// The compiler supplies the value that feeds this input at the call being compiled.
	return Compiler->FunctionInput(this);
}

UMaterialExpressionFunctionOutput::UMaterialExpressionFunctionOutput()
{
	OutputName = TEXT("Result");
	Id = FGuid::NewGuid();
	// An output expression has no outputs of its own; its value leaves through the calling
	// expression.
	Outputs.Reset();
}

void UMaterialExpressionFunctionOutput::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("Output %s"), *OutputName.ToString()));
}

int32 UMaterialExpressionFunctionOutput::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// The error names the output, so an unconnected Result output reports "Missing function output
	// 'Result'".
	return A.GetTracedInput().Expression ? Compiler->CompileInput(A) : Compiler->Errorf(TEXT("Missing function output '%s'"), *OutputName.ToString());
}

UMaterialExpressionMaterialFunctionCall::UMaterialExpressionMaterialFunctionCall()
{
	Outputs.Reset();
}

bool UMaterialExpressionMaterialFunctionCall::SetMaterialFunction(UMaterialFunctionInterface* NewMaterialFunction)
{
	MaterialFunction = NewMaterialFunction;
	// Clearing the lists first means the keep-links step in UpdateFromFunctionResource finds
	// nothing to keep, so a newly set function starts with every input unconnected.
	FunctionInputs.Reset();
	FunctionOutputs.Reset();
	UpdateFromFunctionResource();
	return MaterialFunction != nullptr;
}

void UMaterialExpressionMaterialFunctionCall::UpdateFromFunctionResource()
{
	TArray<FFunctionExpressionInput> NewInputs;
	TArray<FFunctionExpressionOutput> NewOutputs;
	// Without a function, the inputs, the outputs and Outputs all end up empty.
	if (MaterialFunction)
	{
		MaterialFunction->GetInputsAndOutputs(NewInputs, NewOutputs);
	}
	// Keep what fed the inputs that the function still has.
	for (FFunctionExpressionInput& NewInput : NewInputs)
	{
		for (const FFunctionExpressionInput& OldInput : FunctionInputs)
		{
			// Links are matched by the input's Id, not by name or position, so an input that was
			// renamed or moved keeps its link. An input the function no longer has loses it.
			if (OldInput.ExpressionInputId == NewInput.ExpressionInputId)
			{
				NewInput.Input.Expression = OldInput.Input.Expression;
				NewInput.Input.OutputIndex = OldInput.Input.OutputIndex;
			}
		}
	}
	FunctionInputs = NewInputs;
	FunctionOutputs = NewOutputs;
	// Outputs is rebuilt one per function output, in sorted order, so the OutputIndex that Compile
	// receives indexes FunctionOutputs.
	Outputs.Reset();
	for (const FFunctionExpressionOutput& FunctionOutput : FunctionOutputs)
	{
		Outputs.Add(FunctionOutput.Output);
	}
}

void UMaterialExpressionMaterialFunctionCall::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	// Only a change to MaterialFunction rebuilds the pins. Unlike SetMaterialFunction, this path
	// keeps the existing links.
	if (PropertyChangedEvent.GetPropertyName() == FName(TEXT("MaterialFunction")))
	{
		UpdateFromFunctionResource();
	}
}

TArray<FExpressionInput*> UMaterialExpressionMaterialFunctionCall::GetInputs()
{
	TArray<FExpressionInput*> Inputs;
	for (FFunctionExpressionInput& FunctionInput : FunctionInputs)
	{
		// These pointers point into FunctionInputs and stop being valid once
		// UpdateFromFunctionResource reassigns it.
		Inputs.Add(&FunctionInput.Input);
	}
	return Inputs;
}

FName UMaterialExpressionMaterialFunctionCall::GetInputName(int32 InputIndex) const
{
	return GetInputNameWithType(InputIndex, true);
}

FName UMaterialExpressionMaterialFunctionCall::GetInputNameWithType(int32 InputIndex, bool bWithType) const
{
	if (!FunctionInputs.IsValidIndex(InputIndex) || !FunctionInputs[InputIndex].ExpressionInput)
	{
		return NAME_None;
	}
	const UMaterialExpressionFunctionInput* Input = FunctionInputs[InputIndex].ExpressionInput;
	if (!bWithType)
	{
		return Input->InputName;
	}
	// For example, an input named UV with InputType 1 is shown as "UV (V2)".
	return FName(*FString::Printf(TEXT("%s (%s)"), *Input->InputName.ToString(), FunctionInputKind(Input->InputType).ShortName));
}

uint32 UMaterialExpressionMaterialFunctionCall::GetInputType(int32 InputIndex)
{
	// An index out of range, or an entry without an input expression, gives MCT_Unknown.
	return FunctionInputs.IsValidIndex(InputIndex) && FunctionInputs[InputIndex].ExpressionInput ? FunctionInputs[InputIndex].ExpressionInput->GetInputValueType() : MCT_Unknown;
}

void UMaterialExpressionMaterialFunctionCall::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(MaterialFunction ? MaterialFunction->GetName() : FString(TEXT("Unspecified Function")));
}

int32 UMaterialExpressionMaterialFunctionCall::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	if (!MaterialFunction)
	{
		return Compiler->Errorf(TEXT("Missing Material Function"));
	}
	return Compiler->CallFunction(this, OutputIndex);
}

UMaterialExpressionSetMaterialAttributes::UMaterialExpressionSetMaterialAttributes()
{
	// Pin 0 is the base attribute set. Each later pin Inputs[i] pairs with AttributeSetTypes[i -
	// 1].
	Inputs.Add(FExpressionInput());
}

TArray<FExpressionInput*> UMaterialExpressionSetMaterialAttributes::GetInputs()
{
	TArray<FExpressionInput*> Result;
	for (FExpressionInput& Input : Inputs)
	{
		Result.Add(&Input);
	}
	return Result;
}

FName UMaterialExpressionSetMaterialAttributes::GetInputName(int32 InputIndex) const
{
	if (InputIndex == 0)
	{
		return TEXT("Attr");
	}
	if (!Inputs.IsValidIndex(InputIndex))
	{
		return NAME_None;
	}
	// An explicit pin name wins. Otherwise the pin is named after its paired attribute, so an
	// unnamed Inputs[2] takes the name of the attribute in AttributeSetTypes[1].
	if (!Inputs[InputIndex].InputName.IsNone() || !AttributeSetTypes.IsValidIndex(InputIndex - 1))
	{
		return Inputs[InputIndex].InputName;
	}
	return FName(*FMaterialAttributeDefinitionMap::GetAttributeName(FMaterialAttributeDefinitionMap::GetProperty(AttributeSetTypes[InputIndex - 1])));
}

uint32 UMaterialExpressionSetMaterialAttributes::GetInputType(int32 InputIndex)
{
	if (InputIndex == 0 || !AttributeSetTypes.IsValidIndex(InputIndex - 1))
	{
		// Pin 0 carries material attributes, and a pin without a paired attribute is reported as
		// float.
		return InputIndex == 0 ? MCT_MaterialAttributes : MCT_Float;
	}
	return FMaterialAttributeDefinitionMap::GetValueType(FMaterialAttributeDefinitionMap::GetProperty(AttributeSetTypes[InputIndex - 1]));
}

void UMaterialExpressionSetMaterialAttributes::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("SetMaterialAttributes")); }

int32 UMaterialExpressionSetMaterialAttributes::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// An unconnected base pin is passed on as INDEX_NONE.
	const int32 Base = Inputs.Num() > 0 && Inputs[0].GetTracedInput().Expression ? Compiler->CompileInput(Inputs[0]) : INDEX_NONE;
	TArray<TPair<EMaterialProperty, int32>> Attributes;
	for (int32 Index = 1; Index < Inputs.Num(); ++Index)
	{
		// Only pins that are both paired and connected are compiled and passed to the compiler.
		if (AttributeSetTypes.IsValidIndex(Index - 1) && Inputs[Index].GetTracedInput().Expression)
		{
			const EMaterialProperty Property = FMaterialAttributeDefinitionMap::GetProperty(AttributeSetTypes[Index - 1]);
			Attributes.Add(TPair<EMaterialProperty, int32>(Property, Compiler->CompileInput(Inputs[Index])));
		}
	}
	return Compiler->SetMaterialAttributes(Base, Attributes);
}

UMaterialExpressionGetMaterialAttributes::UMaterialExpressionGetMaterialAttributes()
{
	Outputs.Reset();
	Outputs.Add(FExpressionOutput(TEXT("MaterialAttributes")));
}

uint32 UMaterialExpressionGetMaterialAttributes::GetOutputType(int32 OutputIndex)
{
	// Outputs pair with attributes the same way inputs do on the set expression: output i pairs
	// with AttributeGetTypes[i - 1].
	if (OutputIndex == 0 || !AttributeGetTypes.IsValidIndex(OutputIndex - 1))
	{
		return OutputIndex == 0 ? MCT_MaterialAttributes : MCT_Float;
	}
	return FMaterialAttributeDefinitionMap::GetValueType(FMaterialAttributeDefinitionMap::GetProperty(AttributeGetTypes[OutputIndex - 1]));
}

void UMaterialExpressionGetMaterialAttributes::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("GetMaterialAttributes")); }

int32 UMaterialExpressionGetMaterialAttributes::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// Without an attribute set to read from, every output fails with this error.
	if (!MaterialAttributes.GetTracedInput().Expression)
	{
		return Compiler->Errorf(TEXT("Missing MaterialAttributes input"));
	}
	const int32 Attributes = Compiler->CompileInput(MaterialAttributes);
	if (OutputIndex == 0 || !AttributeGetTypes.IsValidIndex(OutputIndex - 1))
	{
		// Output 0, or an output without a paired attribute, yields the whole attribute set.
		return Attributes;
	}
	const EMaterialProperty Property = FMaterialAttributeDefinitionMap::GetProperty(AttributeGetTypes[OutputIndex - 1]);
	return Compiler->GetMaterialAttribute(Attributes, Property);
}
