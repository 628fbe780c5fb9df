#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Containers/IndirectArray.h"
#include "Engine/World.h"
#include "Engine.generated.h"

class AActor;
class IEngineLoop;
class UWorld;

// One world the engine runs: the editor's, a play session's, a preview's.
struct ENGINE_API FWorldContext
{
	EWorldType::Type WorldType = EWorldType::None;
	// Names the context among the engine's.
	FName ContextHandle;
	// Which play-in-editor instance this is; -1 outside a play session.
	int32 PIEInstance = INDEX_NONE;

	UWorld* World() const { return ThisCurrentWorld; }
	void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

private:
	UWorld* ThisCurrentWorld = nullptr;
};

// What GetWorldFromContextObject does when the object has no world.
enum class EGetWorldErrorMode
{
	ReturnNull,
	LogAndReturnNull,
	Assert,
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnLevelActorAddedNative, AActor*);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnLevelActorDeletedNative, AActor*);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnLevelActorFolderChangedNative, const AActor*, FName);

/** The engine object that the engine loop makes at start-up and ticks every frame. */
UCLASS(Abstract, Transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	// Makes the engine's own content (the basic shapes under /Engine/BasicShapes).
	virtual void Init(IEngineLoop* InEngineLoop);
	virtual void PreExit() {}
	virtual void Tick(float DeltaSeconds, bool bIdleMode) {}

	FWorldContext& CreateNewWorldContext(EWorldType::Type WorldType);
	// Drops the context whose world is InWorld.
	void DestroyWorldContext(UWorld* InWorld);
	const TIndirectArray<FWorldContext>& GetWorldContexts() const { return WorldList; }
	FWorldContext* GetWorldContextFromWorld(const UWorld* InWorld);
	// The world an object belongs to; a null object or one outside any world gives null (logged
	// as the engine does when asked to).
	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;

	FOnLevelActorAddedNative& OnLevelActorAdded() { return LevelActorAddedEvent; }
	FOnLevelActorDeletedNative& OnLevelActorDeleted() { return LevelActorDeletedEvent; }
	// An actor moved to another outliner folder: the actor and its previous folder path.
	FOnLevelActorFolderChangedNative& OnLevelActorFolderChanged() { return LevelActorFolderChangedEvent; }
	void BroadcastLevelActorAdded(AActor* Actor) { LevelActorAddedEvent.Broadcast(Actor); }
	void BroadcastLevelActorDeleted(AActor* Actor) { LevelActorDeletedEvent.Broadcast(Actor); }
	void BroadcastLevelActorFolderChanged(const AActor* Actor, FName OldPath) { LevelActorFolderChangedEvent.Broadcast(Actor, OldPath); }

	// Runs a console command (a console variable or command by name, with its arguments) in the
	// world, writing what it says to Ar; false when nothing knows the command.
	virtual bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar);

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

protected:
	TIndirectArray<FWorldContext> WorldList;

private:
	FOnLevelActorAddedNative LevelActorAddedEvent;
	FOnLevelActorDeletedNative LevelActorDeletedEvent;
	FOnLevelActorFolderChangedNative LevelActorFolderChangedEvent;
	int32 NextWorldContextHandle = 0;
};

// The running engine object; null until the engine loop has made it.
extern ENGINE_API UEngine* GEngine;
