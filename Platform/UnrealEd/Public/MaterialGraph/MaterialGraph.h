#pragma once
#include "CoreMinimal.h"
#include "EdGraph/EdGraph.h"
#include "MaterialGraph.generated.h"

class UMaterial;
class UMaterialFunction;
class UMaterialGraphNode_Root;

/** The graph a material editor shows of a material or a material function. */
UCLASS()
class UNREALED_API UMaterialGraph : public UEdGraph
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UMaterial* Material = nullptr;

	UPROPERTY()
	UMaterialFunction* MaterialFunction = nullptr;

	UPROPERTY()
	UMaterialGraphNode_Root* RootNode = nullptr;

	// Makes the nodes anew: the root node of a material, one node per expression (which then
	// knows it as its GraphNode) and one per comment box.
	void RebuildGraph();
	// Lets go of the expressions: they no longer name a graph node.
	void ReleaseExpressions();
};
