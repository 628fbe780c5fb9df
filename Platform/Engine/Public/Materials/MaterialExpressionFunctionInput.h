#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionFunctionInput.generated.h"

/** An input of a material function. */
UCLASS()
class ENGINE_API UMaterialExpressionFunctionInput : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionFunctionInput();

	/** The value used when the function is previewed, or called with this input unconnected. */
	UPROPERTY()
	FExpressionInput Preview;

	/** The name the calls of the function show for this input. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialExpressionFunctionInput")
	FName InputName;

	/** A description of the input. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionFunctionInput")
	FString Description;

	UPROPERTY()
	FGuid Id;

	/** The value kind: 0 Scalar, 1 Vector2, 2 Vector3, 3 Vector4, 4 Texture2D. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionFunctionInput")
	int32 InputType = 2;

	/** Sort priority of the input on the calls. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionFunctionInput")
	int32 SortPriority = 0;

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	virtual int32 Compile(FMaterialCompiler* Compiler, int32 OutputIndex) override;
	// The value kind of the input as a material value type.
	uint32 GetInputValueType() const;
	// The type name shown after the input name on a call ("Vector3").
	FString GetInputTypeName() const;
};
