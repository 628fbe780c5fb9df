#pragma once
#include "CoreMinimal.h"
#include "UnrealEdGlobals.h"
#include "Engine/Engine.h"
#include "Engine/Selection.h"
#include "Math/Plane.h"
#include "TimerManager.h"
#include "EditorSubsystem.h"
#include "EditorEngine.generated.h"

class AActor;
class FLevelEditorViewportClient;
class UActorComponent;
class UActorFactory;
class ULevel;
class UWorld;

// What a play-in-editor session is asked to be; the stand-in runs every session in the editor's viewport.
struct FRequestPlaySessionParams
{
	// The world the session starts from; the editor world when null.
	UWorld* EditorPlayWorld = nullptr;
};

/** The editor's engine object. Once initialised it ticks on every frame of the virtual clock,
 * also while no game runs, and with it the editor's timers and worlds; it edits an untitled
 * world made at start-up. */
UCLASS()
class UNREALED_API UEditorEngine : public UEngine
{
	GENERATED_BODY()

public:
	UEditorEngine();
	virtual ~UEditorEngine() override;

	// Makes the engine content, the editor world (a new untitled map), the selections and the actor factories.
	virtual void Init(IEngineLoop* InEngineLoop) override;
	virtual void PreExit() override;
	virtual void Tick(float DeltaSeconds, bool bIdleMode) override;

	TSharedRef<FTimerManager> GetTimerManager() { return TimerManager; }

	// -- Worlds ---------------------------------------------------------------------------------

	// The context of the world the editor edits.
	FWorldContext& GetEditorWorldContext(bool bEnsureIsGWorld = false);
	// Replaces the editor world by a new untitled one, as File > New Level does; the old world goes
	// away. Raises the editor's map change NewMap with the new world.
	UWorld* NewMap(bool bIsPartitionedWorld = false);
	// Makes a ready world (a new or a loaded one) the world the editor edits: the selection is
	// dropped, the old editor world goes away (raising the editor's map change TearDownWorld with it
	// first) and the viewports draw the new one. Garbage is collected then, so that the old map's
	// package leaves memory with its world unless something still holds it.
	void ReplaceEditorWorld(UWorld* World);

	// The world of the running play-in-editor session; null while none runs.
	UPROPERTY(Transient)
	TObjectPtr<UWorld> PlayWorld = nullptr;

	// Asks for a play-in-editor session; it starts with the next tick or StartQueuedPlaySessionRequest.
	void RequestPlaySession(const FRequestPlaySessionParams& InParams);
	void StartQueuedPlaySessionRequest();
	void CancelRequestPlaySession() { bPlaySessionRequested = false; }
	// Asks the running session to end with the next tick.
	void RequestEndPlayMap();
	// Ends the running session now: its world and world context go away.
	void EndPlayMap();
	bool IsPlaySessionInProgress() const { return PlayWorld != nullptr; }

	// -- Selection ------------------------------------------------------------------------------

	USelection* GetSelectedActors() const { return SelectedActors; }
	USelection* GetSelectedComponents() const { return SelectedComponents; }
	USelection* GetSelectedObjects() const { return SelectedObjects; }
	FSelectionIterator GetSelectedActorIterator() const { return FSelectionIterator(*SelectedActors); }
	FSelectionIterator GetSelectedComponentIterator() const { return FSelectionIterator(*SelectedComponents); }
	int32 GetSelectedActorCount() const { return SelectedActors->Num(); }
	int32 GetSelectedComponentCount() const { return SelectedComponents->Num(); }

	// Whether the actor may be (de)selected: it lives in the editor world, is not destroyed and,
	// to be selected, is not hidden unless bSelectEvenIfHidden.
	virtual bool CanSelectActor(AActor* Actor, bool bInSelected, bool bSelectEvenIfHidden = false, bool bWarnIfLevelLocked = false) const;
	virtual void SelectActor(AActor* Actor, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden = false, bool bForceRefresh = false);
	virtual void SelectComponent(UActorComponent* Component, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden = false);
	// Empties the actor and component selections.
	virtual void SelectNone(bool bNoteSelectionChange, bool bDeselectBSPSurfs, bool WarnAboutManyActors = true);
	// Selects the actor of that object name (or path), leaving the world settings alone; null when there is none.
	AActor* SelectNamedActor(const TCHAR* TargetActorName);
	// Tells the viewports that the selection changed, so they draw it anew.
	void NoteSelectionChange(bool bNotify = true);

	// The location and plane of the last click in a level viewport, where placed actors go.
	FVector ClickLocation;
	FPlane ClickPlane;

	// -- Actors and maps ------------------------------------------------------------------------

	// Spawns an actor of the class into the level at the transform.
	AActor* AddActor(ULevel* InLevel, UClass* Class, const FTransform& Transform, bool bSilent = false, EObjectFlags ObjectFlags = RF_Transactional);
	UActorFactory* FindActorFactoryForActorClass(const UClass* InClass) const;
	// The first factory that can make an actor from the asset.
	UActorFactory* FindActorFactoryForObject(UObject* Asset) const;
	const TArray<UActorFactory*>& GetActorFactories() const { return ActorFactories; }
	// Writes the world's actors (or only the selected ones) to a file as text: ".t3d" gives the
	// engine's text format of actors, ".obj" their meshes' triangles in world space. A file that
	// cannot be written is left as it was, with a Warning.
	void ExportMap(UWorld* InWorld, const TCHAR* InFilename, bool bExportSelectedActorsOnly);

	// -- Viewports ------------------------------------------------------------------------------

	const TArray<FLevelEditorViewportClient*>& GetLevelViewportClients() const { return LevelViewportClients; }
	void AddLevelViewportClients(FLevelEditorViewportClient* ViewportClient) { LevelViewportClients.AddUnique(ViewportClient); }
	void RemoveLevelViewportClients(FLevelEditorViewportClient* ViewportClient) { LevelViewportClients.Remove(ViewportClient); }
	// Frames the actors in the level viewports (only the current one when asked).
	void MoveViewportCamerasToActor(const TArray<AActor*>& Actors, bool bActiveViewportOnly);
	void RedrawLevelEditingViewports(bool bInvalidateHitProxies = true);
	// Levels the cameras of the perspective level viewports: sets the chosen angles to zero.
	void RemovePerspectiveViewRotation(bool Roll, bool Pitch, bool Yaw);


	// -- Subsystems -----------------------------------------------------------------------------

	// The editor subsystem of the class, made on first request.
	UEditorSubsystem* GetEditorSubsystemBase(UClass* SubsystemClass) const;
	template <typename TSubsystemClass> TSubsystemClass* GetEditorSubsystem() const
	{
		return Cast<TSubsystemClass>(GetEditorSubsystemBase(TSubsystemClass::StaticClass()));
	}

private:
	FString ExportMapAsT3D(const TArray<AActor*>& Actors) const;
	FString ExportMapAsObj(const TArray<AActor*>& Actors) const;

	UPROPERTY(Transient)
	USelection* SelectedActors = nullptr;

	UPROPERTY(Transient)
	USelection* SelectedComponents = nullptr;

	UPROPERTY(Transient)
	USelection* SelectedObjects = nullptr;

	UPROPERTY(Transient)
	TArray<UActorFactory*> ActorFactories;

	UPROPERTY(Transient)
	mutable TMap<UClass*, UEditorSubsystem*> EditorSubsystems;

	TArray<FLevelEditorViewportClient*> LevelViewportClients;
	TSharedRef<FTimerManager> TimerManager;
	FDelegateHandle FrameHandle;
	bool bPlaySessionRequested = false;
	bool bRequestEndPlayMap = false;
};
