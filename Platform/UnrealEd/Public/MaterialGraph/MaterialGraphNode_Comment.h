#pragma once
#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "MaterialGraphNode_Comment.generated.h"

class UMaterialExpressionComment;

/** The node of a material editor's graph that shows one comment box. */
UCLASS()
class UNREALED_API UMaterialGraphNode_Comment : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UMaterialExpressionComment* MaterialExpressionComment = nullptr;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
