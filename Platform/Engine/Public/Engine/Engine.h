#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine.generated.h"

class IEngineLoop;

/** The engine object that the engine loop makes at start-up and ticks every frame. */
UCLASS(Abstract, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	virtual void Init(IEngineLoop* InEngineLoop) {}
	virtual void PreExit() {}
	virtual void Tick(float DeltaSeconds, bool bIdleMode) {}
};

// The running engine object; null until the engine loop has made it.
extern ENGINE_API UEngine* GEngine;
