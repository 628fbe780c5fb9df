/*
 * Builds, runs and tears down a world: its persistent level and extra levels, streaming levels,
 * actors and line batchers. CreateWorld makes the package and world object and calls
 * InitializeNewWorld. That creates the persistent level and runs InitWorld to set each level's
 * owning world and the current level. Only then does it spawn the world settings actor, because
 * SpawnActor needs a current level. SpawnActor and DestroyActor keep each level's Actors array in
 * step with component registration and notify GEngine. Traces go to the physics scene, and Tick
 * only advances the two line batchers.
 */
#include "Engine/World.h"
#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/CollisionProfile.h"
#include "Engine/WorldComposition.h"
#include "GameFramework/WorldSettings.h"
#include "Components/LineBatchComponent.h"
#include "Physics/PhysScene.h"
#include "Misc/PackageName.h"
#include "UObject/UObjectHash.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Log, All)

UWorldProxy GWorld;

UWorld::UWorld() : PhysicsScene(MakeUnique<FPhysScene>()) {}

UWorld::~UWorld() = default;

UWorld* UWorld::CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage, bool bAddToRoot)
{
	// Without a given package a new one is made, and the world takes that package's short name
	// unless WorldName is set.
	UPackage* Package = InWorldPackage ? InWorldPackage : CreatePackage(nullptr);
	const FName Name = WorldName.IsNone() ? FName(*FPackageName::GetShortName(Package->GetName())) : WorldName;
	UWorld* World = NewObject<UWorld>(Package, Name, RF_Public | RF_Standalone | RF_Transactional);
	// PostLoad sets the same flag, so created and loaded worlds both mark their package as holding
	// a map.
	Package->SetPackageFlags(PKG_ContainsMap);
	if (bAddToRoot) { World->AddToRoot(); }
	World->WorldType = InWorldType;
	World->InitializeNewWorld();
	if (bInformEngineOfWorld && GEngine) { GEngine->CreateNewWorldContext(InWorldType).SetCurrentWorld(World); }
	return World;
}

void UWorld::InitializeNewWorld()
{
	PersistentLevel = NewObject<ULevel>(this, FName(TEXT("PersistentLevel")), RF_Transactional);
	Levels.Add(PersistentLevel);
	InitWorld();
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(TEXT("WorldSettings"));
	// A null transform makes SpawnActor use an identity transform.
	PersistentLevel->SetWorldSettings(Cast<AWorldSettings>(SpawnActor(AWorldSettings::StaticClass(), (const FTransform*)nullptr, Parameters)));
}

void UWorld::DestroyWorld(bool bInformEngineOfWorld)
{
	for (ULevel* Level : Levels)
	{
		// Components are unregistered before anything is marked as garbage.
		for (AActor* Actor : Level ? Level->Actors : TArray<AActor*>())
		{
			if (Actor) { Actor->UnregisterAllComponents(); }
		}
	}
	if (bInformEngineOfWorld && GEngine) { GEngine->DestroyWorldContext(this); }
	// GWorld is cleared only when it points at this world.
	if (GWorld.GetReference() == this) { GWorld = nullptr; }
	TArray<UObject*> Inner;
	// The true argument gathers nested objects too, so levels, actors and their components are all
	// marked.
	GetObjectsWithOuter(this, Inner, true);
	for (UObject* Object : Inner) { Object->MarkAsGarbage(); }
	RemoveFromRoot();
	// Leaving the root set and dropping RF_Standalone lets garbage collection reclaim the world.
	ClearFlags(RF_Standalone);
	MarkAsGarbage();
}

void UWorld::InitWorld()
{
	for (ULevel* Level : Levels)
	{
		if (Level) { Level->OwningWorld = this; }
	}
	// Each step only fills what is missing, so calling InitWorld again keeps the existing current
	// level and batchers.
	if (!CurrentLevel) { CurrentLevel = PersistentLevel; }
	if (!LineBatcher) { LineBatcher = NewObject<ULineBatchComponent>(this, FName(TEXT("LineBatcher")), RF_Transient); }
	if (!PersistentLineBatcher)
	{
		PersistentLineBatcher = NewObject<ULineBatchComponent>(this, FName(TEXT("PersistentLineBatcher")), RF_Transient);
		PersistentLineBatcher->DefaultLifeTime = -1.f;
	}
}

void UWorld::UpdateWorldComponents(bool bRerunConstructionScripts, bool bCurrentLevelOnly)
{
	for (ULevel* Level : Levels)
	{
		// Null levels are skipped, and bCurrentLevelOnly limits the pass to CurrentLevel;
		// pending-kill actors are skipped below.
		if (!Level || (bCurrentLevelOnly && Level != CurrentLevel)) { continue; }
		for (AActor* Actor : Level->Actors)
		{
			if (!Actor || Actor->IsPendingKill()) { continue; }
			Actor->RegisterAllComponents();
			if (bRerunConstructionScripts) { Actor->RerunConstructionScripts(); }
		}
	}
}

void UWorld::PostLoad()
{
	Super::PostLoad();
	GetOutermost()->SetPackageFlags(PKG_ContainsMap);
}

bool UWorld::SetCurrentLevel(ULevel* InLevel)
{
	// Only a level already in Levels can become current.
	if (!InLevel || !Levels.Contains(InLevel)) { return false; }
	CurrentLevel = InLevel;
	return true;
}

void UWorld::AddLevel(ULevel* InLevel)
{
	if (!InLevel) { return; }
	// OwningWorld is set even when the level is already listed; AddUnique keeps Levels free of
	// duplicates.
	InLevel->OwningWorld = this;
	Levels.AddUnique(InLevel);
}

bool UWorld::RemoveLevel(ULevel* InLevel)
{
	// The persistent level can never be removed, and a removed current level hands that role to
	// the persistent one.
	if (!InLevel || InLevel == PersistentLevel || Levels.Remove(InLevel) == 0) { return false; }
	if (CurrentLevel == InLevel) { CurrentLevel = PersistentLevel; }
	return true;
}

void UWorld::AddStreamingLevel(ULevelStreaming* InLevelStreaming)
{
	if (InLevelStreaming) { StreamingLevels.AddUnique(InLevelStreaming); }
}

bool UWorld::RemoveStreamingLevel(ULevelStreaming* InLevelStreaming)
{
	return StreamingLevels.Remove(InLevelStreaming) > 0;
}

AWorldSettings* UWorld::GetWorldSettings(bool bCheckStreamingPersistent, bool bChecked) const
{
	return PersistentLevel ? PersistentLevel->GetWorldSettings() : nullptr;
}

FString UWorld::GetMapName() const
{
	return FPackageName::GetShortName(GetOutermost()->GetName());
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// A missing location or rotation falls back to zero.
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : CurrentLevel;
	if (!Level)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because there is no level to spawn %s into"), *Class->GetName());
		return nullptr;
	}
	// A named spawn fails when the level already holds an object of that name, before any object
	// is created.
	if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, Level, SpawnParameters.Name))
	{
		UE_LOG(LogSpawn, Error, TEXT("An actor of name '%s' already exists in level '%s'."), *SpawnParameters.Name.ToString(), *Level->GetFullName());
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(Level, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags, SpawnParameters.Template);
	if (!Actor) { return nullptr; }
	Level->Actors.Add(Actor);
	if (USceneComponent* Root = Actor->GetRootComponent())
	{
		// The spawn transform is composed with the root's existing relative transform rather than
		// replacing it, so an offset set by the class or template is kept.
		Root->SetRelativeTransform(Root->GetRelativeTransform() * (Transform ? *Transform : FTransform()));
	}
	Actor->RegisterAllComponents();
	// Components are registered before OnConstruction runs and before listeners hear of the new
	// actor.
	Actor->OnConstruction(Actor->GetActorTransform());
	if (GEngine) { GEngine->BroadcastLevelActorAdded(Actor); }
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	// Refuses null and pending-kill actors, and actors belonging to another world.
	if (!Actor || Actor->IsPendingKill() || Actor->GetWorld() != this) { return false; }
	// Listeners are told first, while the actor and its components are still intact.
	if (GEngine) { GEngine->BroadcastLevelActorDeleted(Actor); }
	TArray<UActorComponent*> Components;
	// The list is taken before unregistering. Each scene component is then detached, keeping its
	// world transform, and marked as garbage.
	Actor->GetComponents(Components);
	Actor->UnregisterAllComponents();
	for (UActorComponent* Component : Components)
	{
		if (USceneComponent* Scene = Cast<USceneComponent>(Component)) { Scene->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform); }
		Component->MarkAsGarbage();
	}
	if (ULevel* Level = Actor->GetLevel()) { Level->Actors.Remove(Actor); }
	Actor->MarkAsGarbage();
	return true;
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return PhysicsScene->RaycastSingle(Start, End, TraceChannel, Params, ResponseParam, OutHit);
}

bool UWorld::LineTraceSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, FName ProfileName, const FCollisionQueryParams& Params) const
{
	// ECC_WorldStatic is the starting channel; the profile lookup may overwrite it along with the
	// responses.
	ECollisionChannel TraceChannel = ECC_WorldStatic;
	FCollisionResponseParams ResponseParams;
	GetCollisionProfileChannelAndResponseParams(ProfileName, TraceChannel, ResponseParams);
	return PhysicsScene->RaycastSingle(Start, End, TraceChannel, Params, ResponseParams, OutHit);
}

bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return PhysicsScene->RaycastMulti(Start, End, TraceChannel, Params, ResponseParam, OutHits);
}

void UWorld::Tick(float DeltaSeconds)
{
	if (LineBatcher) { LineBatcher->Tick(DeltaSeconds); }
	if (PersistentLineBatcher) { PersistentLineBatcher->Tick(DeltaSeconds); }
}

// ---------------------------------------------------------------------------------------------
// Levels

bool ULevel::IsPersistentLevel() const
{
	// A level with no owning world is neither persistent nor current.
	return OwningWorld && OwningWorld->PersistentLevel == this;
}

bool ULevel::IsCurrentLevel() const
{
	return OwningWorld && OwningWorld->GetCurrentLevel() == this;
}

UWorld* ULevelStreaming::GetWorld() const
{
	// Found through the outer chain rather than through a stored pointer.
	return GetTypedOuter<UWorld>();
}
