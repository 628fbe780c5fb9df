#pragma once
#include "CoreMinimal.h"
#include "EngineDefines.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;

/** Names the actor a hit belongs to. */
USTRUCT(BlueprintType)
struct ENGINE_API FActorInstanceHandle
{
	GENERATED_BODY()

	FActorInstanceHandle() = default;
	explicit FActorInstanceHandle(AActor* InActor);

	AActor* FetchActor() const;
	bool IsValid() const { return Actor.IsValid(); }

	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;
};

/** What a trace found: whether it was blocked, where, on which component, and how far along. */
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	FHitResult() = default;
	FHitResult(const FVector& Start, const FVector& End) : TraceStart(Start), TraceEnd(End) {}

	/** The index of the face (triangle) that was hit; -1 when none. */
	UPROPERTY()
	int32 FaceIndex = -1;

	/** How far along the trace the hit is, from 0 (start) to 1 (end). */
	UPROPERTY()
	float Time = 1.f;

	/** The distance from the trace start to the hit, in world units. */
	UPROPERTY()
	float Distance = 0.f;

	/** Where the trace stopped. */
	UPROPERTY()
	FVector Location;

	/** Where the trace touched the surface. */
	UPROPERTY()
	FVector ImpactPoint;

	/** The surface normal at the hit, in world space. */
	UPROPERTY()
	FVector Normal;

	UPROPERTY()
	FVector ImpactNormal;

	UPROPERTY()
	FVector TraceStart;

	UPROPERTY()
	FVector TraceEnd;

	/** How deep the start lies inside the body that was hit when the trace started inside it. */
	UPROPERTY()
	float PenetrationDepth = 0.f;

	/** The instance of an instanced mesh that was hit; -1 otherwise. */
	UPROPERTY()
	int32 Item = -1;

	/** The trace was stopped by a blocking body. */
	UPROPERTY()
	uint8 bBlockingHit : 1 = 0;

	/** The trace started inside the body it reports. */
	UPROPERTY()
	uint8 bStartPenetrating : 1 = 0;

	UPROPERTY()
	FActorInstanceHandle HitObjectHandle;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	AActor* GetActor() const { return HitObjectHandle.FetchActor(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
	void Init(const FVector& Start, const FVector& End) { *this = FHitResult(Start, End); }
};
