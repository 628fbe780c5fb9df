#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

/** An actor that places one static mesh; the usual actor of level geometry. */
UCLASS(BlueprintType)
class ENGINE_API AStaticMeshActor : public AActor
{
	GENERATED_BODY()

public:
	AStaticMeshActor();

	UFUNCTION(BlueprintCallable, Category = "StaticMeshActor")
	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = StaticMeshActor)
	UStaticMeshComponent* StaticMeshComponent = nullptr;
};
