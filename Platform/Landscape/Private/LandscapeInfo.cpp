/*
 * Keeps, per world, one ULandscapeInfo for each landscape GUID, held by a transient
 * ULandscapeInfoMap in the world's PerModuleDataObjects. Each info records the main ALandscape,
 * its streaming proxies, and its components keyed by section key. Proxies join through
 * CreateLandscapeInfo when they register, and components join in OnRegister. RecreateLandscapeInfo
 * discards all infos and rebuilds them from the actors of every level.
 */
#include "LandscapeInfo.h"
#include "Landscape.h"
#include "LandscapeComponent.h"
#include "LandscapeInfoMap.h"
#include "LandscapeStreamingProxy.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "LandscapePrivate.h"

ULandscapeInfo* ULandscapeInfoMap::FindInfo(const FGuid& Guid) const
{
	for (ULandscapeInfo* Info : Infos)
	{
		// A linear search that skips null entries.
		if (Info && Info->LandscapeGuid == Guid) { return Info; }
	}
	return nullptr;
}

ULandscapeInfoMap* ULandscapeInfoMap::FindLandscapeInfoMap(const UWorld* World)
{
	// World must not be null; it is dereferenced here.
	for (UObject* Data : World->PerModuleDataObjects)
	{
		if (ULandscapeInfoMap* Map = Cast<ULandscapeInfoMap>(Data)) { return Map; }
	}
	return nullptr;
}

ULandscapeInfoMap& ULandscapeInfoMap::GetLandscapeInfoMap(UWorld* World)
{
	if (ULandscapeInfoMap* Found = FindLandscapeInfoMap(World)) { return *Found; }
	// Created once per world and kept among its per-module objects, so later finds return the same
	// map.
	ULandscapeInfoMap* Map = NewObject<ULandscapeInfoMap>(World, NAME_None, RF_Transient);
	World->PerModuleDataObjects.Add(Map);
	return *Map;
}

ULandscapeInfo* ULandscapeInfo::Find(UWorld* World, const FGuid& Guid)
{
	// Looks only; an invalid GUID or a missing map gives null without creating anything.
	const ULandscapeInfoMap* Map = World && Guid.IsValid() ? ULandscapeInfoMap::FindLandscapeInfoMap(World) : nullptr;
	return Map ? Map->FindInfo(Guid) : nullptr;
}

ULandscapeInfo* ULandscapeInfo::FindOrCreate(UWorld* World, const FGuid& Guid)
{
	if (!World || !Guid.IsValid()) { return nullptr; }
	ULandscapeInfoMap& Map = ULandscapeInfoMap::GetLandscapeInfoMap(World);
	if (ULandscapeInfo* Found = Map.FindInfo(Guid)) { return Found; }
	ULandscapeInfo* Info = NewObject<ULandscapeInfo>(&Map, NAME_None, RF_Transient);
	// The GUID is set before the info is listed, so FindInfo can match it at once.
	Info->LandscapeGuid = Guid;
	Map.Infos.Add(Info);
	return Info;
}

void ULandscapeInfo::RecreateLandscapeInfo(UWorld* InWorld, bool bMapCheck)
{
	if (!InWorld) { return; }
	// Old infos are dropped from the list. Only proxies that are alive and have a registered root
	// are re-added, with their registered components.
	ULandscapeInfoMap::GetLandscapeInfoMap(InWorld).Infos.Reset();
	for (ULevel* Level : InWorld->GetLevels())
	{
		for (AActor* Actor : Level ? Level->Actors : TArray<AActor*>())
		{
			ALandscapeProxy* Proxy = Cast<ALandscapeProxy>(Actor);
			if (!Proxy || Proxy->IsPendingKill() || !Proxy->GetRootComponent() || !Proxy->GetRootComponent()->IsRegistered()) { continue; }
			ULandscapeInfo* Info = Proxy->CreateLandscapeInfo(bMapCheck);
			for (ULandscapeComponent* Component : Proxy->LandscapeComponents)
			{
				if (Info && Component && Component->IsRegistered()) { Info->RegisterActorComponent(Component, bMapCheck); }
			}
		}
	}
}

ALandscape* ULandscapeInfo::LandscapeActor() const
{
	return MainActor.Get();
}

ALandscapeProxy* ULandscapeInfo::GetLandscapeProxy() const
{
	// Prefers the main actor, then the first streaming proxy still alive.
	if (ALandscape* Landscape = MainActor.Get()) { return Landscape; }
	for (const TWeakObjectPtr<ALandscapeStreamingProxy>& Proxy : Proxies)
	{
		if (Proxy.Get()) { return Proxy.Get(); }
	}
	return nullptr;
}

bool ULandscapeInfo::GetLandscapeExtent(int32& MinX, int32& MinY, int32& MaxX, int32& MaxY) const
{
	// Starts inverted so that any component narrows it. With none, the bounds stay inverted and
	// the result is false.
	MinX = MinY = MAX_int32;
	MaxX = MaxY = MIN_int32;
	for (const auto& Entry : XYtoComponentMap)
	{
		int32 CompMinX, CompMinY, CompMaxX, CompMaxY;
		Entry.Value->GetComponentExtent(CompMinX, CompMinY, CompMaxX, CompMaxY);
		MinX = FMath::Min(MinX, CompMinX);
		MinY = FMath::Min(MinY, CompMinY);
		MaxX = FMath::Max(MaxX, CompMaxX);
		MaxY = FMath::Max(MaxY, CompMaxY);
	}
	return XYtoComponentMap.Num() > 0;
}

void ULandscapeInfo::RegisterActor(ALandscapeProxy* Proxy, bool bMapCheck)
{
	if (!Proxy) { return; }
	// Sizes and draw scale come only from a proxy joining while no live proxy is held; later
	// proxies do not change them.
	if (!GetLandscapeProxy())
	{
		ComponentSizeQuads = Proxy->ComponentSizeQuads;
		SubsectionSizeQuads = Proxy->SubsectionSizeQuads;
		ComponentNumSubsections = Proxy->NumSubsections;
		// A proxy without a root counts as scale 1.
		DrawScale = Proxy->GetRootComponent() ? Proxy->GetRootComponent()->GetRelativeTransform().GetScale3D() : FVector(1.0);
	}
	if (ALandscape* Landscape = Cast<ALandscape>(Proxy))
	{
		MainActor = Landscape;
	}
	else if (ALandscapeStreamingProxy* Streaming = Cast<ALandscapeStreamingProxy>(Proxy))
	{
		// Weak entries are compared so that one proxy registering twice is listed once.
		if (!Proxies.Contains(TWeakObjectPtr<ALandscapeStreamingProxy>(Streaming))) { Proxies.Add(Streaming); }
	}
}

void ULandscapeInfo::UnregisterActor(ALandscapeProxy* Proxy)
{
	if (MainActor.Get() == Proxy) { MainActor = nullptr; }
	// Also drops entries whose proxy is gone.
	Proxies.RemoveAll([Proxy](const TWeakObjectPtr<ALandscapeStreamingProxy>& Entry) { return !Entry.Get() || Entry.Get() == Proxy; });
}

void ULandscapeInfo::RegisterActorComponent(ULandscapeComponent* Component, bool bMapCheck)
{
	// Without a size the key would be the raw base and could collide with real keys, so such
	// components are not mapped.
	if (!Component || Component->ComponentSizeQuads <= 0) { return; }
	const FIntPoint Key = Component->GetSectionKey();
	ULandscapeComponent** Found = XYtoComponentMap.Find(Key);
	// The first component at a key keeps it. An overlapping one is refused, with a warning only
	// during a map check; re-registering the same component changes nothing.
	if (Found && *Found != Component)
	{
		if (bMapCheck)
		{
			UE_LOG(LogLandscape, Warning, TEXT("Landscape %s has overlapping render components at location (%d, %d)."),
				*Component->GetOwner()->GetName(), Component->SectionBaseX, Component->SectionBaseY);
		}
		return;
	}
	XYtoComponentMap.Add(Key, Component);
}

void ULandscapeInfo::UnregisterActorComponent(ULandscapeComponent* Component)
{
	if (!Component) { return; }
	const FIntPoint Key = Component->GetSectionKey();
	ULandscapeComponent** Found = XYtoComponentMap.Find(Key);
	// Only the mapped component is removed, so a refused overlapping component cannot evict the
	// one that holds the key.
	if (Found && *Found == Component) { XYtoComponentMap.Remove(Key); }
}
