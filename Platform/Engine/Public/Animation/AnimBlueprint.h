#pragma once
#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "EngineDefines.h"
#include "AnimBlueprint.generated.h"

/** A Blueprint whose generated class is an animation instance class. */
UCLASS(BlueprintType)
class ENGINE_API UAnimBlueprint : public UBlueprint
{
	GENERATED_BODY()
};
