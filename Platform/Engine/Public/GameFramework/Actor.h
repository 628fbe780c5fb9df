#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

/** An object placed in a world. */
UCLASS()
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()
};
