#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpressionStaticBoolParameter.h"
#include "MaterialExpressionStaticSwitchParameter.generated.h"

/** Chooses one of two inputs by a static boolean parameter, when the shader is made. */
UCLASS()
class ENGINE_API UMaterialExpressionStaticSwitchParameter : public UMaterialExpressionStaticBoolParameter
{
	GENERATED_BODY()

public:
	/** Used when the switch is on. */
	UPROPERTY()
	FExpressionInput A;

	/** Used when the switch is off. */
	UPROPERTY()
	FExpressionInput B;

	virtual FName GetInputName(int32 InputIndex) const override;
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual uint32 GetOutputType(int32 OutputIndex) override { return MCT_Float; }
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
