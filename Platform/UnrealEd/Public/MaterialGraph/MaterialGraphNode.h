#pragma once
#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "MaterialGraphNode.generated.h"

class UMaterialExpression;

/** The node of a material editor's graph that shows one expression. */
UCLASS()
class UNREALED_API UMaterialGraphNode : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UMaterialExpression* MaterialExpression = nullptr;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;

	// The shorter name a pin shows for some input names ("Coordinates" shows as "UVs"); others
	// unchanged.
	static FName GetShortenPinName(const FName PinName);
};
