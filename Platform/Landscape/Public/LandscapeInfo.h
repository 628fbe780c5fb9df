#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "LandscapeInfo.generated.h"

class ALandscape;
class ALandscapeProxy;
class ALandscapeStreamingProxy;
class ULandscapeComponent;
class UWorld;

// Section keys of components index the landscape's component map.
inline uint32 GetTypeHash(const FIntPoint& Point) { return (uint32)Point.X * 0x9E3779B1u ^ (uint32)Point.Y; }

/**
 * What one world knows of one landscape (all actors of a GUID): its main actor, its streaming
 * proxies and its components by section key. Made again from the actors whenever asked; never saved.
 */
UCLASS(Transient)
class LANDSCAPE_API ULandscapeInfo : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FGuid LandscapeGuid;

	UPROPERTY()
	int32 ComponentSizeQuads = 0;

	UPROPERTY()
	int32 SubsectionSizeQuads = 0;

	UPROPERTY()
	int32 ComponentNumSubsections = 1;

	UPROPERTY()
	FVector DrawScale = FVector(100.0);

	// The components by section key (section base divided by the component size).
	TMap<FIntPoint, ULandscapeComponent*> XYtoComponentMap;

	ALandscape* LandscapeActor() const;
	// The main actor when loaded, else a streaming proxy; null when the landscape has no actor.
	ALandscapeProxy* GetLandscapeProxy() const;

	// The first and last vertex of all registered components; false when there are none.
	bool GetLandscapeExtent(int32& MinX, int32& MinY, int32& MaxX, int32& MaxY) const;

	void RegisterActor(ALandscapeProxy* Proxy, bool bMapCheck = false);
	void UnregisterActor(ALandscapeProxy* Proxy);
	// Enters a component under its section key; with bMapCheck a key that another component holds
	// is refused with a Warning.
	void RegisterActorComponent(ULandscapeComponent* Component, bool bMapCheck = false);
	void UnregisterActorComponent(ULandscapeComponent* Component);
	// Collects the paint layers of the proxies. The stand-in's landscapes carry no paint layers,
	// so there is nothing to collect.
	void UpdateLayerInfoMap(ALandscapeProxy* Proxy = nullptr, bool bInvalidate = true) {}

	static ULandscapeInfo* Find(UWorld* World, const FGuid& Guid);
	static ULandscapeInfo* FindOrCreate(UWorld* World, const FGuid& Guid);
	// Drops the world's landscape information and makes it again from its registered landscape actors.
	static void RecreateLandscapeInfo(UWorld* InWorld, bool bMapCheck);

private:
	TWeakObjectPtr<ALandscape> MainActor;
	TArray<TWeakObjectPtr<ALandscapeStreamingProxy>> Proxies;
};
