#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EdGraphNode.generated.h"

// Which title of a node is asked for.
namespace ENodeTitleType
{
	enum Type
	{
		FullTitle,
		ListView,
		EditableTitle,
		MenuTitle,
		MAX_TitleTypes,
	};
}

/** One node of an editor graph. */
UCLASS()
class ENGINE_API UEdGraphNode : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 NodePosX = 0;

	UPROPERTY()
	int32 NodePosY = 0;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const { return FText::FromString(GetName()); }
};
