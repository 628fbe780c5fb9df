#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "WorldSettings.generated.h"

/** The settings of a world, an actor of its persistent level. */
UCLASS()
class ENGINE_API AWorldSettings : public AActor
{
	GENERATED_BODY()

public:
	AWorldSettings();

	/** The world is made of tiles placed by world composition. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = World)
	uint8 bEnableWorldComposition : 1 = 0;

	/** The world moves its origin with the view (for large worlds). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = World)
	uint8 bEnableWorldOriginRebasing : 1 = 0;
};
