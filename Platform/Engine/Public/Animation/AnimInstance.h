#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "AnimInstance.generated.h"

/** The running animation of a skeletal mesh component. */
UCLASS(Transient, Blueprintable)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()
};
