#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "Level.generated.h"

class AActor;
class AWorldSettings;
class UWorld;

/** A collection of actors. A world holds its persistent level and the levels streamed into it. */
UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	/** The actors of the level, in the order they were added. */
	UPROPERTY()
	TArray<AActor*> Actors;

	/** The world the level is part of (its outer for a persistent level). */
	UPROPERTY()
	UWorld* OwningWorld = nullptr;

	/** Whether the level is shown. */
	UPROPERTY()
	bool bIsVisible = true;

	virtual UWorld* GetWorld() const override { return OwningWorld; }
	AWorldSettings* GetWorldSettings(bool bChecked = false) const { return WorldSettings; }
	void SetWorldSettings(AWorldSettings* NewWorldSettings) { WorldSettings = NewWorldSettings; }
	bool IsPersistentLevel() const;
	bool IsCurrentLevel() const;

private:
	UPROPERTY()
	AWorldSettings* WorldSettings = nullptr;
};
