#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/World.h"
#include "Engine.generated.h"

class IEngineLoop;

// One world that the engine runs: its type and the world itself, which may be replaced (a map
// loaded) or missing.
struct FWorldContext
{
	EWorldType::Type WorldType = EWorldType::None;

	UWorld* World() const { return ThisCurrentWorld; }
	void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

private:
	UWorld* ThisCurrentWorld = nullptr;
};

/** The engine object that the engine loop makes at start-up and ticks every frame. */
UCLASS(Abstract, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	virtual void Init(IEngineLoop* InEngineLoop) {}
	virtual void PreExit() {}
	virtual void Tick(float DeltaSeconds, bool bIdleMode) {}

	// Runs a console command (a console variable or command by name, with its arguments) in the
	// world, writing what it says to Ar; false when nothing knows the command.
	virtual bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar);
};

// The running engine object; null until the engine loop has made it.
extern ENGINE_API UEngine* GEngine;
