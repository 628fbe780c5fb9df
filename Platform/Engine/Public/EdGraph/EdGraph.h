#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EdGraph.generated.h"

class UEdGraphNode;

/** An editor graph: the nodes an editor shows and lets the user select and wire. */
UCLASS()
class ENGINE_API UEdGraph : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TArray<UEdGraphNode*> Nodes;

	void AddNode(UEdGraphNode* NodeToAdd) { Nodes.Add(NodeToAdd); }
};
