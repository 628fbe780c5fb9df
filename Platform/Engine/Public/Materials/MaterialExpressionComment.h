#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionComment.generated.h"

/** A comment box of a material graph. */
UCLASS()
class ENGINE_API UMaterialExpressionComment : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionComment();

	UPROPERTY()
	int32 SizeX = 128;

	UPROPERTY()
	int32 SizeY = 128;

	/** The text of the comment. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionComment")
	FString Text;

	/** The colour of the box. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionComment")
	FLinearColor CommentColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** The size of the text. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionComment")
	int32 FontSize = 18;

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
};
