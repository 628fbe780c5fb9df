#pragma once
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

// Options of one trace: the actors and components it passes through, and its name for debugging.
struct ENGINE_API FCollisionQueryParams
{
	FName TraceTag;
	bool bTraceComplex = false;
	TArray<uint32> IgnoredActorIds;
	TArray<uint32> IgnoredComponentIds;

	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* Actor);
	void AddIgnoredActors(const TArray<AActor*>& Actors);
	void AddIgnoredComponent(const UPrimitiveComponent* Component);
	bool IsIgnored(const UPrimitiveComponent* Component) const;

	static FCollisionQueryParams DefaultQueryParam;
};

// The responses a trace has to each object channel.
struct ENGINE_API FCollisionResponseParams
{
	FCollisionResponseContainer CollisionResponse;

	FCollisionResponseParams() = default;
	explicit FCollisionResponseParams(const FCollisionResponseContainer& Responses) : CollisionResponse(Responses) {}

	static FCollisionResponseParams DefaultResponseParam;
};
