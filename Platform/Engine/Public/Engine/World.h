#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "CollisionQueryParams.h"
#include "RHIDefinitions.h"
#include "Templates/UniquePtr.h"
#include "World.generated.h"

class AActor;
class AWorldSettings;
class FPhysScene;
class ULevel;
class ULevelStreaming;
class ULineBatchComponent;
class UPackage;
class UWorldComposition;

// How SpawnActor makes an actor.
struct ENGINE_API FActorSpawnParameters
{
	// The object name; None picks a unique one.
	FName Name;
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	// The level to spawn into; the world's current level when null.
	ULevel* OverrideLevel = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	EObjectFlags ObjectFlags = RF_Transactional;
	bool bNoFail = false;
	bool bDeferConstruction = false;
};

/** A world: its persistent level, the levels streamed into it, and the scene its actors make. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	virtual ~UWorld() override;

	/** The level the world was made with. */
	UPROPERTY()
	ULevel* PersistentLevel = nullptr;

	/** The world's origin in world units (for rebased large worlds). */
	UPROPERTY()
	FIntVector OriginLocation;

	UPROPERTY(Transient)
	UWorldComposition* WorldComposition = nullptr;

	/** Lines drawn for a while (debug traces), then dropped. */
	UPROPERTY(Transient)
	ULineBatchComponent* LineBatcher = nullptr;

	/** Lines drawn until the world goes away. */
	UPROPERTY(Transient)
	ULineBatchComponent* PersistentLineBatcher = nullptr;

	/** Objects other modules keep per world (one of each class), which live as long as the world. */
	UPROPERTY(Transient)
	TArray<UObject*> PerModuleDataObjects;

	EWorldType::Type WorldType = EWorldType::None;

	// The renderer feature level the world is drawn with.
	ERHIFeatureLevel::Type FeatureLevel = ERHIFeatureLevel::SM5;
	ERHIFeatureLevel::Type GetFeatureLevel() const { return FeatureLevel; }

	// Makes a world in a new package (named after the world) with its persistent level and
	// settings actor; with bInformEngineOfWorld the engine gets a world context for it.
	static UWorld* CreateWorld(EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName = NAME_None, UPackage* InWorldPackage = nullptr, bool bAddToRoot = true);
	// Unregisters every actor, lets go of the world context and marks the world and its objects as garbage.
	void DestroyWorld(bool bInformEngineOfWorld);
	// Readies a world for use: makes what is not saved with it (its line batchers), hands each of
	// its levels to it and makes the persistent level current when none is. CreateWorld does it for
	// a new world; who loads a world from its package does it for the loaded one.
	void InitWorld();
	// Registers the components of the actors of every level (or of the current level only), so
	// that they draw and can be traced, optionally running each actor's construction again.
	void UpdateWorldComponents(bool bRerunConstructionScripts, bool bCurrentLevelOnly);
	// A loaded world marks its package as one holding a map, so the package saves as a ".umap".
	virtual void PostLoad() override;
	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// The loaded levels, persistent level first.
	const TArray<ULevel*>& GetLevels() const { return Levels; }
	ULevel* GetCurrentLevel() const { return CurrentLevel; }
	bool SetCurrentLevel(ULevel* InLevel);
	// Adds a loaded level (not the persistent one) to the world's level list.
	void AddLevel(ULevel* InLevel);
	bool RemoveLevel(ULevel* InLevel);
	const TArray<ULevelStreaming*>& GetStreamingLevels() const { return StreamingLevels; }
	void AddStreamingLevel(ULevelStreaming* InLevelStreaming);
	bool RemoveStreamingLevel(ULevelStreaming* InLevelStreaming);
	AWorldSettings* GetWorldSettings(bool bCheckStreamingPersistent = false, bool bChecked = true) const;
	FString GetMapName() const;
	bool IsEditorWorld() const { return WorldType == EWorldType::Editor || WorldType == EWorldType::EditorPreview; }
	bool IsPlayInEditor() const { return WorldType == EWorldType::PIE; }

	// Makes an actor of the class in a level of this world, at the transform, and registers its components.
	AActor* SpawnActor(UClass* Class, const FTransform* Transform = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	template <class T> T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return (T*)SpawnActor(T::StaticClass(), (const FTransform*)nullptr, SpawnParameters);
	}
	template <class T> T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// Traces against the blocking triangles of the world's primitives: the first blocking hit, or
	// a blocking hit at the start when the start lies inside a blocking body.
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTraceSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, FName ProfileName,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam) const;
	// Every hit along the line up to the first blocking one (overlaps first, the blocking hit last).
	bool LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	FPhysScene* GetPhysicsScene() const { return PhysicsScene.Get(); }
	// Ages the debug lines; the only part of a world that runs over time in the editor.
	void Tick(float DeltaSeconds);

private:
	void InitializeNewWorld();

	UPROPERTY()
	ULevel* CurrentLevel = nullptr;

	UPROPERTY()
	TArray<ULevel*> Levels;

	UPROPERTY()
	TArray<ULevelStreaming*> StreamingLevels;

	TUniquePtr<FPhysScene> PhysicsScene;
};

// The world the editor works in (the editor world, or the play world while a game runs); its
// users treat it as a world pointer.
class ENGINE_API UWorldProxy
{
public:
	UWorldProxy& operator=(UWorld* InWorld) { World = InWorld; return *this; }
	UWorld* operator->() const { return World; }
	UWorld& operator*() const { return *World; }
	operator UWorld*() const { return World; }
	UWorld* GetReference() const { return World; }

private:
	UWorld* World = nullptr;
};

extern ENGINE_API UWorldProxy GWorld;
