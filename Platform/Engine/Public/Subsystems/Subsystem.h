#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "Subsystem.generated.h"

/** A service object whose lifetime follows its owner (the engine, the editor, a world). */
UCLASS(Abstract)
class ENGINE_API USubsystem : public UObject
{
	GENERATED_BODY()

public:
	virtual void Initialize() {}
	virtual void Deinitialize() {}
};
