#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionSetMaterialAttributes.generated.h"

/** Sets chosen attributes of a material-attributes value: input 0 takes the value, each further
 * input the attribute whose GUID stands at the same place less one in AttributeSetTypes. */
UCLASS()
class ENGINE_API UMaterialExpressionSetMaterialAttributes : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionSetMaterialAttributes();

	UPROPERTY()
	TArray<FExpressionInput> Inputs;

	UPROPERTY(EditAnywhere, Category = "MaterialAttributes")
	TArray<FGuid> AttributeSetTypes;

	virtual TArray<FExpressionInput*> GetInputs() override;
	virtual FName GetInputName(int32 InputIndex) const override;
	virtual uint32 GetInputType(int32 InputIndex) override;
	virtual uint32 GetOutputType(int32 OutputIndex) override { return MCT_MaterialAttributes; }
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
