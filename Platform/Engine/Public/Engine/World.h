#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "World.generated.h"

/** A world: the map the editor shows, the top-level object of its map package. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()
};
