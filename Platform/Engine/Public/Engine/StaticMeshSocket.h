/*
 * Declares a named attachment point on a static mesh: a location, rotation and scale relative to
 * the mesh, plus a free-form tag, all editable in the editor and from scripts.
 */
#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMeshSocket.generated.h"

/** A named place on a static mesh that other things attach to. */
UCLASS(BlueprintType)
class ENGINE_API UStaticMeshSocket : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = StaticMeshSocket)
	FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = StaticMeshSocket)
	FVector RelativeLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = StaticMeshSocket)
	FRotator RelativeRotation = FRotator::ZeroRotator;

	/* Defaults to 1 on each axis, the identity scale, as location and rotation default to zero. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = StaticMeshSocket)
	FVector RelativeScale = FVector(1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = StaticMeshSocket)
	FString Tag;
};
