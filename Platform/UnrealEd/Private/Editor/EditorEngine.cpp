/*
 * Runs the editor's engine. It owns the editor world context and swaps worlds on NewMap. It starts
 * and ends one play-in-editor world through request flags that Tick acts on, and it keeps the
 * actor, component and object selections. Init creates the selections and actor factories once,
 * ensures an editor world exists and hooks Tick to the frame driver; PreExit unhooks Tick and
 * releases the editor world. The engine also finds actor factories, frames and redraws level
 * viewports, and creates and caches editor subsystems on first request.
 */
#include "Editor/EditorEngine.h"
#include "Editor.h"
#include "EditorActorFolders.h"
#include "LevelEditorViewport.h"
#include "ActorFactories/ActorFactory.h"
#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "HAL/PlatformTime.h"
#include "UObject/Class.h"

UEditorEngine* GEditor = nullptr;
FEditorDelegates::FOnMapChanged FEditorDelegates::MapChanged;

UEditorEngine::UEditorEngine()
	: TimerManager(MakeShared<FTimerManager>())
{
}

UEditorEngine::~UEditorEngine()
{
	PreExit();
}

void UEditorEngine::Init(IEngineLoop* InEngineLoop)
{
	Super::Init(InEngineLoop);
	// Guarded so that a second Init after PreExit reuses the existing selections and factories
	// instead of adding duplicates.
	if (!SelectedActors)
	{
		SelectedActors = NewObject<USelection>(this, FName(TEXT("SelectedActors")), RF_Transactional);
		SelectedComponents = NewObject<USelection>(this, FName(TEXT("SelectedComponents")), RF_Transactional);
		SelectedObjects = NewObject<USelection>(this, FName(TEXT("SelectedObjects")), RF_Transactional);
		// Order matters here: FindActorFactoryForObject returns the first factory that accepts an
		// asset.
		ActorFactories.Add(NewObject<UActorFactoryBlueprint>(this));
		ActorFactories.Add(NewObject<UActorFactoryStaticMesh>(this));
	}
	if (!GetEditorWorldContext().World()) { NewMap(); }
	FActorFolders::Get();
	// The handle check keeps Tick from being bound twice across repeated Init calls.
	if (!FrameHandle.IsValid())
	{
		FrameHandle = FFrameDriver::OnFrame().AddRaw(this, &UEditorEngine::Tick, false);
	}
}

void UEditorEngine::PreExit()
{
	FFrameDriver::OnFrame().Remove(FrameHandle);
	FrameHandle.Reset();
	// The editor world is let go of; its context stays, empty, for a later Init.
	FWorldContext* Context = nullptr;
	// Picks the last editor context in the list, if there is one.
	for (FWorldContext& Candidate : WorldList) { Context = Candidate.WorldType == EWorldType::Editor ? &Candidate : Context; }
	if (UWorld* World = Context ? Context->World() : nullptr)
	{
		World->RemoveFromRoot();
		Context->SetCurrentWorld(nullptr);
		// GWorld is cleared only when it still points at the released world, so a current play
		// world stays current.
		if (GWorld.GetReference() == World) { GWorld = nullptr; }
	}
}

void UEditorEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
	TimerManager->Tick(DeltaSeconds);
	// End requests are handled before start requests. If both arrive in one frame, the old play
	// world is torn down first and a new one can then start.
	if (bRequestEndPlayMap) { EndPlayMap(); }
	if (bPlaySessionRequested) { StartQueuedPlaySessionRequest(); }
	// Every context's world ticks, including the play world once it exists.
	for (const FWorldContext& Context : WorldList)
	{
		if (UWorld* World = Context.World()) { World->Tick(DeltaSeconds); }
	}
}

FWorldContext& UEditorEngine::GetEditorWorldContext(bool bEnsureIsGWorld)
{
	for (FWorldContext& Context : WorldList)
	{
		if (Context.WorldType == EWorldType::Editor) { return Context; }
	}
	// When no editor context exists yet, one is created, so this call always returns a context.
	return CreateNewWorldContext(EWorldType::Editor);
}

UWorld* UEditorEngine::NewMap(bool bIsPartitionedWorld)
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
	ReplaceEditorWorld(World);
	FEditorDelegates::MapChanged.Broadcast(World, EMapChangeType::NewMap);
	return World;
}

void UEditorEngine::ReplaceEditorWorld(UWorld* World)
{
	if (SelectedActors) { SelectNone(false, true, false); }
	FWorldContext& Context = GetEditorWorldContext();
	UWorld* OldWorld = Context.World();
	// The teardown notice is sent while the old world is still the context's current world.
	// Replacing a world with itself sends nothing and destroys nothing.
	if (OldWorld && OldWorld != World) { FEditorDelegates::MapChanged.Broadcast(OldWorld, EMapChangeType::TearDownWorld); }
	Context.SetCurrentWorld(World);
	GWorld = World;
	if (OldWorld && OldWorld != World)
	{
		OldWorld->DestroyWorld(false);
		// The closed map's package goes with its world, as garbage collected after a map change,
		// so that the map is read from its file again when it is next asked for.
		CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	}
	RedrawLevelEditingViewports();
}

// ---------------------------------------------------------------------------------------------
// Play sessions

void UEditorEngine::RequestPlaySession(const FRequestPlaySessionParams& InParams)
{
	// Only a flag is set here; the next Tick creates the world through
	// StartQueuedPlaySessionRequest.
	bPlaySessionRequested = true;
}

void UEditorEngine::StartQueuedPlaySessionRequest()
{
	if (!bPlaySessionRequested) { return; }
	bPlaySessionRequested = false;
	// A request made while a play world exists is consumed and dropped.
	if (PlayWorld) { return; }
	const UWorld* EditorWorld = GetEditorWorldContext().World();
	// The play world is named after the editor map. A map named "Level" gives "UEDPIE_0_Level",
	// and no editor world gives "UEDPIE_0_Untitled".
	const FString Name = FString(TEXT("UEDPIE_0_")) + (EditorWorld ? EditorWorld->GetMapName() : FString(TEXT("Untitled")));
	PlayWorld = UWorld::CreateWorld(EWorldType::PIE, true, FName(*Name));
	if (FWorldContext* Context = GetWorldContextFromWorld(PlayWorld)) { Context->PIEInstance = 0; }
}

void UEditorEngine::RequestEndPlayMap()
{
	// Ignored when no play world is running, so a stale flag cannot end a later session.
	if (PlayWorld) { bRequestEndPlayMap = true; }
}

void UEditorEngine::EndPlayMap()
{
	bRequestEndPlayMap = false;
	if (!PlayWorld) { return; }
	UWorld* World = PlayWorld;
	// PlayWorld is cleared before the world is destroyed, and GWorld then points back at the
	// editor world.
	PlayWorld = nullptr;
	World->DestroyWorld(true);
	GWorld = GetEditorWorldContext().World();
}

// ---------------------------------------------------------------------------------------------
// Selection

bool UEditorEngine::CanSelectActor(AActor* Actor, bool bInSelected, bool bSelectEvenIfHidden, bool bWarnIfLevelLocked) const
{
	if (!Actor || Actor->IsPendingKill() || Actor->IsTemplate()) { return false; }
	// Only actors of the current editor world can be selected, so play-world actors are refused.
	if (Actor->GetWorld() != const_cast<UEditorEngine*>(this)->GetEditorWorldContext().World()) { return false; }
	// A hidden actor can always be deselected, but it can be selected only when
	// bSelectEvenIfHidden is set.
	return !bInSelected || bSelectEvenIfHidden || !Actor->IsHiddenEd();
}

void UEditorEngine::SelectActor(AActor* Actor, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden, bool bForceRefresh)
{
	if (!CanSelectActor(Actor, bInSelected, bSelectEvenIfHidden)) { return; }
	const bool bChanged = SelectedActors->IsSelected(Actor) != bInSelected;
	SelectedActors->Select(Actor, bInSelected);
	// Deselecting an actor also deselects its components.
	if (!bInSelected)
	{
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		for (UActorComponent* Component : Components) { SelectedComponents->Deselect(Component); }
	}
	// Viewports are redrawn when the selection actually changed and notification was requested, or
	// whenever bForceRefresh is set.
	if ((bChanged && bNotify) || bForceRefresh) { NoteSelectionChange(bNotify); }
}

void UEditorEngine::SelectComponent(UActorComponent* Component, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden)
{
	if (!Component || Component->IsPendingKill()) { return; }
	const bool bChanged = SelectedComponents->IsSelected(Component) != bInSelected;
	SelectedComponents->Select(Component, bInSelected);
	if (bChanged && bNotify) { NoteSelectionChange(); }
}

void UEditorEngine::SelectNone(bool bNoteSelectionChange, bool bDeselectBSPSurfs, bool WarnAboutManyActors)
{
	SelectedActors->DeselectAll();
	SelectedComponents->DeselectAll();
	if (bNoteSelectionChange) { NoteSelectionChange(); }
}

AActor* UEditorEngine::SelectNamedActor(const TCHAR* TargetActorName)
{
	AActor* Actor = Cast<AActor>(StaticFindObject(AActor::StaticClass(), ANY_PACKAGE, TargetActorName, false));
	// World settings actors are never selected by name.
	if (!Actor || Actor->IsA(AWorldSettings::StaticClass())) { return nullptr; }
	SelectActor(Actor, true, true);
	return Actor;
}

void UEditorEngine::NoteSelectionChange(bool bNotify)
{
	RedrawLevelEditingViewports();
}

// ---------------------------------------------------------------------------------------------
// Actors

AActor* UEditorEngine::AddActor(ULevel* InLevel, UClass* Class, const FTransform& Transform, bool bSilent, EObjectFlags ObjectFlags)
{
	UWorld* World = InLevel ? InLevel->OwningWorld : nullptr;
	if (!World || !Class) { return nullptr; }
	FActorSpawnParameters Parameters;
	Parameters.OverrideLevel = InLevel;
	Parameters.ObjectFlags = ObjectFlags;
	return World->SpawnActor(Class, &Transform, Parameters);
}

UActorFactory* UEditorEngine::FindActorFactoryForActorClass(const UClass* InClass) const
{
	for (UActorFactory* Factory : ActorFactories)
	{
		if (Factory->NewActorClass == InClass) { return Factory; }
	}
	return nullptr;
}

UActorFactory* UEditorEngine::FindActorFactoryForObject(UObject* Asset) const
{
	for (UActorFactory* Factory : ActorFactories)
	{
		if (Factory->CanCreateActorFrom(Asset)) { return Factory; }
	}
	return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Viewports and commands

void UEditorEngine::MoveViewportCamerasToActor(const TArray<AActor*>& Actors, bool bActiveViewportOnly)
{
	FBox Box;
	for (const AActor* Actor : Actors)
	{
		if (!Actor) { continue; }
		const FBox ActorBox = Actor->GetComponentsBoundingBox(true);
		// An actor without valid component bounds contributes a cube 32 units wide around its
		// location, so a lone empty actor still gets a framing box.
		Box += ActorBox.IsValid ? ActorBox : FBox::BuildAABB(Actor->GetActorLocation(), FVector(16.0));
	}
	// An empty or all-null actor list leaves Box invalid, and no camera moves.
	if (!Box.IsValid) { return; }
	for (FLevelEditorViewportClient* Client : LevelViewportClients)
	{
		if (!bActiveViewportOnly || Client == GCurrentLevelEditingViewportClient) { Client->FocusViewportOnBox(Box); }
	}
}

void UEditorEngine::RedrawLevelEditingViewports(bool bInvalidateHitProxies)
{
	for (FLevelEditorViewportClient* Client : LevelViewportClients) { Client->Invalidate(false, bInvalidateHitProxies); }
}

void UEditorEngine::RemovePerspectiveViewRotation(bool Roll, bool Pitch, bool Yaw)
{
	for (FLevelEditorViewportClient* Client : LevelViewportClients)
	{
		// Orthographic viewports keep their rotation.
		if (!Client->IsPerspective()) { continue; }
		FRotator Rotation = Client->GetViewRotation();
		Rotation.Roll = Roll ? 0.0 : Rotation.Roll;
		Rotation.Pitch = Pitch ? 0.0 : Rotation.Pitch;
		Rotation.Yaw = Yaw ? 0.0 : Rotation.Yaw;
		Client->SetViewRotation(Rotation);
		Client->Invalidate();
	}
}

// ---------------------------------------------------------------------------------------------
// Subsystems

UEditorSubsystem* UEditorEngine::GetEditorSubsystemBase(UClass* SubsystemClass) const
{
	// Null, non-subsystem and abstract classes return null. Any other class is created once and
	// cached, and Initialize runs only on that first creation.
	if (!SubsystemClass || !SubsystemClass->IsChildOf(UEditorSubsystem::StaticClass()) || SubsystemClass->HasAnyClassFlags(CLASS_Abstract)) { return nullptr; }
	if (UEditorSubsystem* const* Found = EditorSubsystems.Find(SubsystemClass)) { return *Found; }
	UEditorSubsystem* Subsystem = NewObject<UEditorSubsystem>(const_cast<UEditorEngine*>(this), SubsystemClass);
	// The subsystem is cached before Initialize, so a nested request for the same class during
	// Initialize finds it instead of creating a second one.
	EditorSubsystems.Add(SubsystemClass, Subsystem);
	Subsystem->Initialize();
	return Subsystem;
}
