#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "WorldComposition.generated.h"

/** The tile arrangement of a world that uses world composition. */
UCLASS()
class ENGINE_API UWorldComposition : public UObject
{
	GENERATED_BODY()
};
