#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionLandscapeGrassOutput.generated.h"

class ULandscapeGrassType;

/** One grass type of a landscape material and the weight input that says where it grows. */
USTRUCT(BlueprintType)
struct LANDSCAPE_API FGrassInput
{
	GENERATED_BODY()

	/** The name of the weight input on the node. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Grass)
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Grass)
	ULandscapeGrassType* GrassType = nullptr;

	/** The grass weight, 0 (none) to 1 (the varieties' full density). */
	UPROPERTY()
	FExpressionInput Input;
};

/** The landscape material's grass output: one weight input per grass type. */
UCLASS()
class LANDSCAPE_API UMaterialExpressionLandscapeGrassOutput : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Grass)
	TArray<FGrassInput> GrassTypes;

	virtual TArray<FExpressionInput*> GetInputs() override;
	virtual FName GetInputName(int32 InputIndex) const override;
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
};
