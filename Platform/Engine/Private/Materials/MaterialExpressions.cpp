// The plain expressions of material graphs: constants, coordinates, arithmetic, reroutes,
// textures, static switches, quality switches and comments.
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionConstant3Vector.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "Materials/MaterialExpressionQualitySwitch.h"
#include "Materials/MaterialExpressionReroute.h"
#include "Materials/MaterialExpressionStaticSwitchParameter.h"
#include "Materials/MaterialExpressionTextureCoordinate.h"
#include "Materials/MaterialExpressionTextureObject.h"
#include "Materials/MaterialExpressionTextureSample.h"
#include "MaterialCompiler.h"

namespace
{
	// The input's code, or the constant when nothing feeds it.
	int32 CompileInputOrConstant(FMaterialCompiler* Compiler, const FExpressionInput& Input, float Constant)
	{
		// Connection is judged on the traced input, so a reroute chain that ends empty or loops
		// falls back to the constant. The untraced input is the one that gets compiled.
		return Input.GetTracedInput().Expression ? Compiler->CompileInput(Input) : Compiler->Constant(Constant);
	}

	// The input's code; an error naming the input when nothing feeds it.
	int32 CompileRequiredInput(FMaterialCompiler* Compiler, const FExpressionInput& Input, const TCHAR* InputName)
	{
		return Input.GetTracedInput().Expression ? Compiler->CompileInput(Input) : Compiler->Errorf(TEXT("Missing %s input"), InputName);
	}

	FString BoolText(bool bValue) { return bValue ? TEXT("True") : TEXT("False"); }
}

UMaterialExpressionReroute::UMaterialExpressionReroute() = default;

void UMaterialExpressionReroute::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("Reroute Node")); }

int32 UMaterialExpressionReroute::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// A reroute with nothing behind it fails with "Missing reroute input".
	return CompileRequiredInput(Compiler, Input, TEXT("reroute"));
}

FExpressionInput UMaterialExpressionReroute::TraceInputsToRealInput() const
{
	return Input.GetTracedInput();
}

void UMaterialExpressionConstant::GetCaption(TArray<FString>& OutCaptions) const
{
	// Four significant digits are shown, so 0.123456 appears as 0.1235.
	OutCaptions.Add(FString::Printf(TEXT("%.4g"), R));
}

int32 UMaterialExpressionConstant::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	return Compiler->Constant(R);
}

UMaterialExpressionConstant3Vector::UMaterialExpressionConstant3Vector()
{
	Outputs.Reset();
	// The first output carries all of R, G and B. The next three each carry a single channel: R,
	// then G, then B.
	Outputs.Add(FExpressionOutput(NAME_None, 1, 1, 1, 1, 0));
	Outputs.Add(FExpressionOutput(NAME_None, 1, 1, 0, 0, 0));
	Outputs.Add(FExpressionOutput(NAME_None, 1, 0, 1, 0, 0));
	Outputs.Add(FExpressionOutput(NAME_None, 1, 0, 0, 1, 0));
}

void UMaterialExpressionConstant3Vector::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("%.3g,%.3g,%.3g"), Constant.R, Constant.G, Constant.B));
}

int32 UMaterialExpressionConstant3Vector::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// The same three-component constant is produced for every output index.
	return Compiler->Constant3(Constant.R, Constant.G, Constant.B);
}

void UMaterialExpressionTextureCoordinate::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("TexCoord[%d]"), CoordinateIndex));
}

int32 UMaterialExpressionTextureCoordinate::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// A negative index is clamped, so -2 compiles as coordinate 0.
	return Compiler->TextureCoordinate((uint32)FMath::Max(CoordinateIndex, 0));
}

void UMaterialExpressionAdd::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("Add")); }

int32 UMaterialExpressionAdd::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// Each unconnected operand uses its constant instead. With A unconnected, ConstA set to 2 and
	// B connected, the result is the constant 2 plus B's code.
	const int32 ACode = CompileInputOrConstant(Compiler, A, ConstA);
	const int32 BCode = CompileInputOrConstant(Compiler, B, ConstB);
	return Compiler->Add(ACode, BCode);
}

void UMaterialExpressionMultiply::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("Multiply")); }

int32 UMaterialExpressionMultiply::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	const int32 ACode = CompileInputOrConstant(Compiler, A, ConstA);
	const int32 BCode = CompileInputOrConstant(Compiler, B, ConstB);
	return Compiler->Mul(ACode, BCode);
}

UMaterialExpressionTextureObject::UMaterialExpressionTextureObject()
{
	Outputs.Reset();
	Outputs.Add(FExpressionOutput(NAME_None));
}

void UMaterialExpressionTextureObject::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("Texture Object")); }

int32 UMaterialExpressionTextureObject::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// Without a texture set, compiling reports an error.
	return Texture ? Compiler->Texture(Texture) : Compiler->Errorf(TEXT("Requires valid texture"));
}

UMaterialExpressionTextureSample::UMaterialExpressionTextureSample()
{
	Outputs.Reset();
	// The masks select RGB, then R, G, B and A alone, and finally all four channels.
	Outputs.Add(FExpressionOutput(TEXT("RGB"), 1, 1, 1, 1, 0));
	Outputs.Add(FExpressionOutput(TEXT("R"), 1, 1, 0, 0, 0));
	Outputs.Add(FExpressionOutput(TEXT("G"), 1, 0, 1, 0, 0));
	Outputs.Add(FExpressionOutput(TEXT("B"), 1, 0, 0, 1, 0));
	Outputs.Add(FExpressionOutput(TEXT("A"), 1, 0, 0, 0, 1));
	Outputs.Add(FExpressionOutput(TEXT("RGBA"), 1, 1, 1, 1, 1));
}

FName UMaterialExpressionTextureSample::GetInputName(int32 InputIndex) const
{
	const TCHAR* Names[] = { TEXT("Coordinates"), TEXT("TextureObject"), TEXT("MipLevel") };
	// The names must follow GetInputType's order: Coordinates is float2, TextureObject is a
	// texture, and MipLevel is float1.
	return InputIndex >= 0 && InputIndex < 3 ? FName(Names[InputIndex]) : NAME_None;
}

uint32 UMaterialExpressionTextureSample::GetInputType(int32 InputIndex)
{
	return InputIndex == 0 ? MCT_Float2 : InputIndex == 1 ? MCT_Texture : MCT_Float1;
}

void UMaterialExpressionTextureSample::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("Texture Sample")); }

int32 UMaterialExpressionTextureSample::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	int32 TextureCode = INDEX_NONE;
	// A connected TextureObject pin takes priority over the Texture property when both are set.
	if (TextureObject.GetTracedInput().Expression)
	{
		TextureCode = Compiler->CompileInput(TextureObject);
	}
	else
	{
		TextureCode = Texture ? Compiler->Texture(Texture) : Compiler->Errorf(TEXT("Missing input texture"));
	}
	// Unconnected coordinates fall back to UV channel 0.
	const int32 CoordinateCode = Coordinates.GetTracedInput().Expression ? Compiler->CompileInput(Coordinates) : Compiler->TextureCoordinate(0);
	return Compiler->TextureSample(TextureCode, CoordinateCode);
}

UMaterialExpressionParameter::UMaterialExpressionParameter()
{
	ParameterName = TEXT("Param");
	// Every parameter starts named Param. Two switches that keep that name are listed only once by
	// GetAllStaticSwitchParameterInfo.
	ExpressionGUID = FGuid::NewGuid();
}

void UMaterialExpressionStaticBoolParameter::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("Static Bool Param (%s)"), *BoolText(DefaultValue)));
	OutCaptions.Add(FString::Printf(TEXT("'%s'"), *ParameterName.ToString()));
}

FName UMaterialExpressionStaticSwitchParameter::GetInputName(int32 InputIndex) const
{
	// Pin 0 is A and is used when the value is true; pin 1 is B and is used when it is false.
	return InputIndex == 0 ? FName(TEXT("True")) : InputIndex == 1 ? FName(TEXT("False")) : NAME_None;
}

void UMaterialExpressionStaticSwitchParameter::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("Switch Param (%s)"), *BoolText(DefaultValue)));
	OutCaptions.Add(FString::Printf(TEXT("'%s'"), *ParameterName.ToString()));
}

int32 UMaterialExpressionStaticSwitchParameter::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	// The compiler supplies the value, and DefaultValue is passed along to it.
	const bool bValue = Compiler->GetStaticBoolValue(ParameterName, DefaultValue);
	// Only the chosen branch is compiled, so the other branch may stay unconnected without causing
	// an error.
	return CompileRequiredInput(Compiler, bValue ? A : B, bValue ? TEXT("True") : TEXT("False"));
}

FName UMaterialExpressionQualitySwitch::GetInputName(int32 InputIndex) const
{
	const TCHAR* Names[] = { TEXT("Default"), TEXT("Low"), TEXT("High"), TEXT("Medium"), TEXT("Epic") };
	return InputIndex >= 0 && InputIndex < 5 ? FName(Names[InputIndex]) : NAME_None;
}

void UMaterialExpressionQualitySwitch::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(TEXT("Quality Switch")); }

int32 UMaterialExpressionQualitySwitch::Compile(FMaterialCompiler* Compiler, int32 OutputIndex)
{
	const EMaterialQualityLevel::Type Level = Compiler->GetQualityLevel();
	// The level is checked against Num before Inputs is indexed. When the level is Num, or that
	// level's pin is unconnected, Default is compiled instead. For example, a High level with an
	// empty High pin compiles Default, and an empty Default gives "Missing Default input".
	if (Level < EMaterialQualityLevel::Num && Inputs[Level].GetTracedInput().Expression)
	{
		return Compiler->CompileInput(Inputs[Level]);
	}
	return CompileRequiredInput(Compiler, Default, TEXT("Default"));
}

UMaterialExpressionComment::UMaterialExpressionComment()
{
	// A comment expression has no outputs, so nothing can be wired from it.
	Outputs.Reset();
}

void UMaterialExpressionComment::GetCaption(TArray<FString>& OutCaptions) const { OutCaptions.Add(Text); }
