#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UnrealEdGlobals.h"
#include "ActorFactory.generated.h"

class AActor;
class ULevel;

/** Makes actors from assets of one kind. */
UCLASS(Abstract)
class UNREALED_API UActorFactory : public UObject
{
	GENERATED_BODY()

public:
	// Whether the factory makes actors from the asset.
	virtual bool CanCreateActorFrom(UObject* Asset) const { return false; }
	// Spawns the actor for the asset into the level at the transform.
	virtual AActor* CreateActor(UObject* Asset, ULevel* InLevel, const FTransform& SpawnTransform, EObjectFlags InObjectFlags, FName Name);

	/** The class of the actors this factory makes. */
	UPROPERTY()
	UClass* NewActorClass = nullptr;

protected:
	// Sets up a new actor for its asset (a mesh on its component, say).
	virtual void PostSpawnActor(UObject* Asset, AActor* NewActor) {}
};

/** Makes actors of a Blueprint's generated actor class. */
UCLASS()
class UNREALED_API UActorFactoryBlueprint : public UActorFactory
{
	GENERATED_BODY()

public:
	virtual bool CanCreateActorFrom(UObject* Asset) const override;
	virtual AActor* CreateActor(UObject* Asset, ULevel* InLevel, const FTransform& SpawnTransform, EObjectFlags InObjectFlags, FName Name) override;
};

/** Makes static mesh actors from static meshes. */
UCLASS()
class UNREALED_API UActorFactoryStaticMesh : public UActorFactory
{
	GENERATED_BODY()

public:
	UActorFactoryStaticMesh();
	virtual bool CanCreateActorFrom(UObject* Asset) const override;

protected:
	virtual void PostSpawnActor(UObject* Asset, AActor* NewActor) override;
};
