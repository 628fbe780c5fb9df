/*
 * Spawns actors from assets. The base CreateActor spawns either the given class or, when the asset
 * is not a class, the factory's NewActorClass. It spawns into the level's world and then lets
 * PostSpawnActor adjust the result. The Blueprint factory passes down the generated class of an
 * actor Blueprint as that asset. The static mesh factory spawns its mesh actor class, then assigns
 * the mesh and the label.
 */
#include "ActorFactories/ActorFactory.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Blueprint.h"
#include "Engine/Level.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"

AActor* UActorFactory::CreateActor(UObject* Asset, ULevel* InLevel, const FTransform& SpawnTransform, EObjectFlags InObjectFlags, FName Name)
{
	UWorld* World = InLevel ? InLevel->OwningWorld : nullptr;
	// An asset that is itself a class is spawned directly. Any other asset, null included, falls
	// back to NewActorClass.
	UClass* Class = Cast<UClass>(Asset) ? Cast<UClass>(Asset) : NewActorClass;
	if (!World || !Class) { return nullptr; }
	FActorSpawnParameters Parameters;
	Parameters.OverrideLevel = InLevel;
	Parameters.ObjectFlags = InObjectFlags;
	Parameters.Name = Name;
	AActor* Actor = World->SpawnActor(Class, &SpawnTransform, Parameters);
	// PostSpawnActor receives the original asset rather than the class spawned, and it is skipped
	// when spawning fails.
	if (Actor) { PostSpawnActor(Asset, Actor); }
	return Actor;
}

bool UActorFactoryBlueprint::CanCreateActorFrom(UObject* Asset) const
{
	const UBlueprint* Blueprint = Cast<UBlueprint>(Asset);
	const UClass* Generated = Blueprint ? Blueprint->GeneratedClass.Get() : nullptr;
	// Only Blueprints whose generated class exists and derives from AActor qualify.
	return Generated && Generated->IsChildOf(AActor::StaticClass());
}

AActor* UActorFactoryBlueprint::CreateActor(UObject* Asset, ULevel* InLevel, const FTransform& SpawnTransform, EObjectFlags InObjectFlags, FName Name)
{
	return CanCreateActorFrom(Asset) ? Super::CreateActor(Cast<UBlueprint>(Asset)->GeneratedClass.Get(), InLevel, SpawnTransform, InObjectFlags, Name) : nullptr;
}

UActorFactoryStaticMesh::UActorFactoryStaticMesh()
{
	NewActorClass = AStaticMeshActor::StaticClass();
}

bool UActorFactoryStaticMesh::CanCreateActorFrom(UObject* Asset) const
{
	return Asset && Asset->IsA(UStaticMesh::StaticClass());
}

void UActorFactoryStaticMesh::PostSpawnActor(UObject* Asset, AActor* NewActor)
{
	AStaticMeshActor* MeshActor = Cast<AStaticMeshActor>(NewActor);
	if (!MeshActor) { return; }
	MeshActor->GetStaticMeshComponent()->SetStaticMesh(Cast<UStaticMesh>(Asset));
	// The actor's label becomes the mesh asset's object name.
	MeshActor->SetActorLabel(Asset->GetName());
}
