#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionGetMaterialAttributes.generated.h"

/** Reads chosen attributes of a material-attributes value: output 0 passes the value on, each
 * further output the attribute whose GUID stands at the same place less one in AttributeGetTypes. */
UCLASS()
class ENGINE_API UMaterialExpressionGetMaterialAttributes : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionGetMaterialAttributes();

	UPROPERTY()
	FExpressionInput MaterialAttributes;

	UPROPERTY(EditAnywhere, Category = "MaterialAttributes")
	TArray<FGuid> AttributeGetTypes;

	virtual uint32 GetInputType(int32 InputIndex) override { return MCT_MaterialAttributes; }
	virtual uint32 GetOutputType(int32 OutputIndex) override;
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
};
