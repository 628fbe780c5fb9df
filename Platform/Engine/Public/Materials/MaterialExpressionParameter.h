#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionParameter.generated.h"

/** The base of the expressions whose values material instances set by name. */
UCLASS(Abstract)
class ENGINE_API UMaterialExpressionParameter : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionParameter();

	/** The name by which instances set the parameter. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionParameter")
	FName ParameterName;

	UPROPERTY()
	FGuid ExpressionGUID;

	/** The group the parameter shows in. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionParameter")
	FName Group;

	virtual FGuid& GetParameterExpressionId() override { return ExpressionGUID; }
};
