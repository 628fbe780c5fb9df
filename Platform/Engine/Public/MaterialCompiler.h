#pragma once
#include "CoreMinimal.h"
#include "RHIDefinitions.h"
#include "SceneTypes.h"

struct FExpressionInput;
class UMaterialExpression;
class UMaterialExpressionFunctionInput;
class UMaterialExpressionMaterialFunctionCall;
class UTexture;

// What a material expression calls to turn itself into shader code. Every call returns the index
// of a code chunk, or INDEX_NONE after an error has been recorded.
class ENGINE_API FMaterialCompiler
{
public:
	virtual ~FMaterialCompiler() = default;

	// The code of what feeds the input; INDEX_NONE when nothing does (no error).
	virtual int32 CompileInput(const FExpressionInput& Input) = 0;
	virtual int32 Errorf(const TCHAR* Format, ...) = 0;
	virtual EMaterialValueType GetType(int32 Code) = 0;
	virtual EMaterialQualityLevel::Type GetQualityLevel() = 0;
	virtual ERHIFeatureLevel::Type GetFeatureLevel() = 0;

	virtual int32 Constant(float X) = 0;
	virtual int32 Constant3(float X, float Y, float Z) = 0;
	virtual int32 TextureCoordinate(uint32 CoordinateIndex) = 0;
	virtual int32 Add(int32 A, int32 B) = 0;
	virtual int32 Mul(int32 A, int32 B) = 0;
	virtual int32 ComponentMask(int32 Vector, bool R, bool G, bool B, bool A) = 0;
	virtual int32 Texture(UTexture* InTexture) = 0;
	virtual int32 TextureSample(int32 TextureCode, int32 CoordinateCode) = 0;
	// The value of a static switch: the material instance's override, else the default.
	virtual bool GetStaticBoolValue(FName ParameterName, bool bDefaultValue) = 0;
	virtual int32 SetMaterialAttributes(int32 BaseAttributes, const TArray<TPair<EMaterialProperty, int32>>& Attributes) = 0;
	virtual int32 GetMaterialAttribute(int32 Attributes, EMaterialProperty Property) = 0;
	// The code of a function input: what the call that runs the function feeds it.
	virtual int32 FunctionInput(UMaterialExpressionFunctionInput* Input) = 0;
	virtual int32 CallFunction(UMaterialExpressionMaterialFunctionCall* Call, int32 OutputIndex) = 0;
};
