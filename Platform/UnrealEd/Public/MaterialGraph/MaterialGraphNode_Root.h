#pragma once
#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "MaterialGraphNode_Root.generated.h"

class UMaterial;

/** The output node of a material's graph: the material's property inputs. */
UCLASS()
class UNREALED_API UMaterialGraphNode_Root : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UMaterial* Material = nullptr;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
