/*
 * Gives scripts actor and object work in the editor world: spawning by class or by object through
 * the level editor's placement, adding components, finding actors and objects by name, label or
 * class, outliner folders, selection, and the classes that Blueprints generate. The search
 * functions first pass CheckIfInEditorAndPIE, then filter by world and, where asked, by
 * IsDeadObject. Both spawn functions check their input and then share PlaceActor, which places
 * into the current level of the editor world. Functions return null, false or nothing when GEditor
 * or a required argument is missing.
 */
#include "PythonInterface/PythonBPLib.h"
#include "PythonBPLibUtils.h"
#include "Kestrix.h"
#include "Animation/AnimBlueprint.h"
#include "Components/ReflectionCaptureComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Editor.h"
#include "EditorActorFolders.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "LevelEditorViewport.h"
#include "UnrealEdMisc.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"

namespace
{
	// Whether an object's world is the requested one (a null request asks for objects outside any world).
	bool BelongsToWorld(const UObject* Object, const UWorld* World)
	{
		const UWorld* ObjectWorld = Object->GetWorld();
		// An object in a dead world never matches. With a null World, only objects that have no
		// world match.
		return (!ObjectWorld || !IsDeadObject((const UObject*)ObjectWorld)) && ObjectWorld == World;
	}

	// The folder is rooted at the world's root object, as the folder calls below expect.
	FFolder MakeFolder(const FName& Path) { return FFolder(Path, FFolder::FRootObject()); }

	// The class a Blueprint generates, when it is an object class.
	UClass* GeneratedObjectClass(const UBlueprint* Blueprint)
	{
		UClass* Class = Blueprint ? Blueprint->GeneratedClass.Get() : nullptr;
		// Null for a null Blueprint, for one without a generated class, and for a class outside
		// UObject.
		return Class && Class->IsChildOf(UObject::StaticClass()) ? Class : nullptr;
	}

	void LogMissingAnimBlueprint()
	{
		UE_LOG(VadadiDO, Warning, TEXT("AnimBlueprint None."));
	}

	// The steps both spawn functions share once they know what to place.
	AActor* PlaceActor(UObject* ObjToUse, const FVector& Location, const FRotator& Rotation, bool bTransient, bool bSelectActors)
	{
		UWorld* World = GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
		if (!World)
		{
			UE_LOG(VadadiDO, Error, TEXT("Can't spawn the actor because there is no world."));
			return nullptr;
		}
		ULevel* Level = World->GetCurrentLevel();
		if (!Level)
		{
			UE_LOG(VadadiDO, Error, TEXT("Can't spawn the actor because there is no Level."));
			return nullptr;
		}
		if (bSelectActors)
		{
			// When the new actors get selected, the editor's click location and plane are set to
			// the spawn point first.
			GEditor->ClickLocation = Location;
			GEditor->ClickPlane = FPlane(Location, FVector::UpVector);
		}
		// Transactional flags let the placement be undone; bTransient adds RF_Transient so the
		// actor is not saved.
		const EObjectFlags Flags = bTransient ? (RF_Transactional | RF_Transient) : RF_Transactional;
		// Placement can yield several actors. Each one is moved to the requested pose with physics
		// teleported, and the first one is returned.
		const TArray<AActor*> Actors = FLevelEditorViewportClient::TryPlacingActorFromObject(Level, ObjToUse, bSelectActors, Flags, nullptr, NAME_None, nullptr);
		if (Actors.Num() == 0 || !Actors[0])
		{
			UE_LOG(VadadiDO, Warning, TEXT("No actor was spawned."));
			return nullptr;
		}
		for (AActor* Actor : Actors)
		{
			if (Actor) { Actor->SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::TeleportPhysics); }
		}
		return Actors[0];
	}
}

UActorComponent* UPythonBPLib::AddComponent(TSubclassOf<UActorComponent> ComponentClass, AActor* Actor, USceneComponent* ParentComponent, FName Name)
{
	UClass* Class = ComponentClass.Get();
	if (!Class || !Class->IsChildOf(UActorComponent::StaticClass()))
	{
		UE_LOG(VadadiDO, Error, TEXT("AddComponent. ComponentClass is not valid."));
		return nullptr;
	}
	// A missing or dead actor returns null without a message.
	if (!Actor || IsDeadObject(Actor)) { return nullptr; }
	// Any object already under the actor with that name blocks the add. A None name lets NewObject
	// choose a unique one.
	if (!Name.IsNone() && StaticFindObjectFast(nullptr, Actor, Name))
	{
		UE_LOG(VadadiDO, Error, TEXT("AddComponent. Name: %s is already used in %s."), *Name.ToString(), *Actor->GetName());
		return nullptr;
	}
	UActorComponent* Component = NewObject<UActorComponent>(Actor, Class, Name, RF_NoFlags);
	if (!Component) { return nullptr; }
	if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
	{
		// Attaches to the given parent, else to the root; an actor with no root leaves the
		// component unattached.
		if (USceneComponent* Parent = ParentComponent ? ParentComponent : Actor->GetRootComponent())
		{
			SceneComponent->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform, NAME_None);
		}
		SceneComponent->SetComponentToWorld(FTransform::Identity);
	}
	// The component joins the actor's instance components and is created and registered before
	// construction scripts rerun as the last step.
	Actor->AddInstanceComponent(Component);
	Component->OnComponentCreated();
	Component->RegisterComponent();
	Actor->RerunConstructionScripts();
	return Component;
}

int32 UPythonBPLib::ApplyInstanceChangesToBlueprint(AActor* Actor)
{
	return FKismetEditorUtilities::ApplyInstanceChangesToBlueprint(Actor);
}

AActor* UPythonBPLib::SpawnActorFromClass(TSubclassOf<AActor> ActorClass, FVector Location, FRotator Rotation, bool bTransient, bool bSelectActors)
{
	UClass* Class = ActorClass.Get();
	if (!Class || !Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(VadadiDO, Error, TEXT("SpawnActorFromClass. ActorClass is not valid."));
		return nullptr;
	}
	return PlaceActor(Class, Location, Rotation, bTransient, bSelectActors);
}

AActor* UPythonBPLib::SpawnActorFromObject(UObject* ObjToUse, FVector Location, FRotator Rotation, bool bTransient, bool bSelectActors)
{
	if (!ObjToUse)
	{
		UE_LOG(VadadiDO, Error, TEXT("ObjToUse is not valid."));
		return nullptr;
	}
	return PlaceActor(ObjToUse, Location, Rotation, bTransient, bSelectActors);
}

AActor* UPythonBPLib::FindActorByName(const FString& Name, UWorld* InWorld, bool IncludeDead)
{
	// Matches the object name, not the editor label, in any package. A null InWorld accepts any
	// world.
	AActor* Actor = Cast<AActor>(StaticFindObject(AActor::StaticClass(), ANY_PACKAGE, *Name, false));
	if (!Actor) { return nullptr; }
	if (InWorld && Actor->GetWorld() != InWorld) { return nullptr; }
	if (!IncludeDead && IsDeadObject(Actor)) { return nullptr; }
	return Actor;
}

TArray<AActor*> UPythonBPLib::FindActorsByLabelName(const FString& Name, UWorld* InWorld, bool IncludeDead)
{
	TArray<AActor*> Found;
	// A null world only warns here; the world filter below then rejects every actor.
	if (!InWorld) { UE_LOG(VadadiDO, Warning, TEXT("World is null.")); }
	if (!CheckIfInEditorAndPIE())
	{
		UE_LOG(VadadiDO, Error, TEXT("CheckIfInEditorAndPIE"));
		return Found;
	}
	TArray<UObject*> Actors;
	// Subclasses are included and class default objects are excluded.
	GetObjectsOfClass(AActor::StaticClass(), Actors, true, RF_ClassDefaultObject, EInternalObjectFlags::None);
	for (UObject* Object : Actors)
	{
		AActor* Actor = (AActor*)Object;
		const UWorld* World = Actor->GetWorld();
		if (!World || IsDeadObject((const UObject*)World) || World != InWorld) { continue; }
		if (!IncludeDead && IsDeadObject(Actor)) { continue; }
		// Label comparison ignores case, and every matching actor is returned.
		if (Actor->GetActorLabel(true).Equals(Name, ESearchCase::IgnoreCase)) { Found.Add(Actor); }
	}
	return Found;
}

void UPythonBPLib::ExportMap(AActor* Actor, const FString& InFilename, bool bExportSelectedActorsOnly)
{
	if (!GEditor) { return; }
	if (Actor)
	{
		// With an actor, the selection becomes just that actor, so exporting selected actors only
		// writes it. The export uses GWorld.
		GEditor->SelectNone(true, true, false);
		GEditor->SelectActor(Actor, true, false, true, true);
	}
	GEditor->ExportMap(GWorld, *InFilename, bExportSelectedActorsOnly);
}

void UPythonBPLib::UpdateReflectionCapturePreviewShape(UReflectionCaptureComponent* CaptureComponent)
{
	if (CaptureComponent) { CaptureComponent->UpdatePreviewShape(); }
}

void UPythonBPLib::SetAnimBlueprint(USkeletalMeshComponent* MeshComponent, UAnimBlueprint* AnimBlueprint)
{
	if (!MeshComponent)
	{
		UE_LOG(VadadiDO, Warning, TEXT("MeshComponent None."));
		return;
	}
	if (!AnimBlueprint)
	{
		LogMissingAnimBlueprint();
		return;
	}
	// The generated class must exist and derive from UObject before it becomes the component's
	// anim instance class.
	UClass* GeneratedClass = GeneratedObjectClass(AnimBlueprint);
	if (!GeneratedClass)
	{
		UE_LOG(VadadiDO, Warning, TEXT("AnimBlueprint->GeneratedClass None."));
		return;
	}
	MeshComponent->SetAnimInstanceClass(GeneratedClass);
}

UClass* UPythonBPLib::GetAnimBlueprintGeneratedClass(UAnimBlueprint* AnimBlueprint)
{
	if (!AnimBlueprint)
	{
		LogMissingAnimBlueprint();
		return nullptr;
	}
	return GeneratedObjectClass(AnimBlueprint);
}

UObject* UPythonBPLib::GetBlueprintGeneratedClass(UBlueprint* Blueprint)
{
	return GeneratedObjectClass(Blueprint);
}

void UPythonBPLib::GetAllWorlds(TArray<UWorld*>& OutWorlds)
{
	OutWorlds.Empty();
	if (!GEngine) { return; }
	// One entry for each engine world context, in context order.
	for (const FWorldContext& Context : GEngine->GetWorldContexts()) { OutWorlds.Add(Context.World()); }
}

void UPythonBPLib::GetAllObjects(UWorld* World, TArray<UObject*>& OutObjects, bool IncludeDead)
{
	// A null world only warns here; BelongsToWorld then collects objects that have no world.
	if (!World) { UE_LOG(VadadiDO, Warning, TEXT("World is null.")); }
	if (!CheckIfInEditorAndPIE())
	{
		UE_LOG(VadadiDO, Error, TEXT("CheckIfInEditorAndPIE"));
		return;
	}
	// Walks every object apart from class defaults and appends matches to whatever OutObjects
	// already holds.
	for (FObjectIterator It(UObject::StaticClass(), false, RF_ClassDefaultObject, EInternalObjectFlags::None); It; ++It)
	{
		UObject* Object = *It;
		if (BelongsToWorld(Object, World) && (IncludeDead || !IsDeadObject(Object))) { OutObjects.Add(Object); }
	}
}

void UPythonBPLib::GetObjectsByClass(UWorld* World, TSubclassOf<UObject> ObjectClass, TArray<UObject*>& OutObjects)
{
	if (!World) { UE_LOG(VadadiDO, Warning, TEXT("World is null.")); }
	if (!CheckIfInEditorAndPIE())
	{
		UE_LOG(VadadiDO, Error, TEXT("CheckIfInEditorAndPIE"));
		return;
	}
	UClass* Class = ObjectClass.Get() && ObjectClass.Get()->IsChildOf(UObject::StaticClass()) ? ObjectClass.Get() : nullptr;
	// A null or unusable class returns with OutObjects unchanged.
	if (!Class) { return; }
	TArray<UObject*> Objects;
	GetObjectsOfClass(Class, Objects, true, RF_ClassDefaultObject, EInternalObjectFlags::None);
	for (UObject* Object : Objects)
	{
		// Dead objects are not filtered out in this function.
		if (BelongsToWorld(Object, World)) { OutObjects.Add(Object); }
	}
}

bool UPythonBPLib::EnableWorldComposition(UWorld* World, bool bEnable)
{
	if (!World) { return false; }
	// The settings flag is written first; the result is what FUnrealEdMisc reports.
	if (AWorldSettings* WorldSettings = World->GetWorldSettings()) { WorldSettings->bEnableWorldComposition = bEnable; }
	return FUnrealEdMisc::Get().EnableWorldComposition(World, bEnable);
}

void UPythonBPLib::CreateFolderInOutliner(UWorld* World, const FName& NewFolderName)
{
	if (World) { FActorFolders::Get().CreateFolder(*World, MakeFolder(NewFolderName)); }
}

void UPythonBPLib::DeleteFolder(UWorld* InWorld, FName FolderToDelete)
{
	if (InWorld) { FActorFolders::Get().DeleteFolder(*InWorld, MakeFolder(FolderToDelete)); }
}

bool UPythonBPLib::RenameFolderInWorld(UWorld* World, FName OldPath, FName NewPath)
{
	// False when the world is null, and the rename's result otherwise.
	return World && FActorFolders::Get().RenameFolderInWorld(*World, MakeFolder(OldPath), MakeFolder(NewPath));
}

void UPythonBPLib::GetActorsFromFolder(UWorld* World, const FString& Path, TArray<AActor*>& OutActors)
{
	// Reads one folder, whose path is converted to a name.
	if (World) { FActorFolders::Get().GetActorsFromFolders(*World, { FName(*Path) }, OutActors, FFolder::FRootObject()); }
}

void UPythonBPLib::SetSelectedFolderPath(FName Path)
{
	FActorFolders::Get().SetSelectedFolderPath(MakeFolder(Path));
}

void UPythonBPLib::SelectActor(AActor* Actor, bool bInSelected, bool bNotify, bool bSelectEvenIfHidden, bool bForceRefresh)
{
	if (!GEditor) { return; }
	if (Actor)
	{
		GEditor->SelectActor(Actor, bInSelected, bNotify, bSelectEvenIfHidden, bForceRefresh);
		return;
	}
	// A null actor clears the whole selection, after marking the selection for undo.
	GEditor->GetSelectedActors()->Modify(true);
	GEditor->SelectNone(true, true, false);
}

void UPythonBPLib::SelectComponent(UActorComponent* Component, bool bInSelected, bool Notify)
{
	if (GEditor) { GEditor->SelectComponent(Component, bInSelected, Notify, false); }
}

AActor* UPythonBPLib::SelectNamedActor(const FString& Name, bool ClearSelected)
{
	if (!GEditor) { return nullptr; }
	// Clearing notifies the editor of the selection change before the new selection is made.
	if (ClearSelected) { GEditor->SelectNone(true, true, true); }
	AActor* Actor = GEditor->SelectNamedActor(*Name);
	if (!Actor)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Select named actor failed: %s"), *Name);
		return nullptr;
	}
	UE_LOG(VadadiDO, Log, TEXT("Actor Selected, %s"), *Actor->GetName());
	return Actor;
}

void UPythonBPLib::SelectNone(bool bNoteSelectionChange, bool bDeselectBSPSurfs)
{
	if (GEditor) { GEditor->SelectNone(bNoteSelectionChange, bDeselectBSPSurfs, true); }
}

TArray<UActorComponent*> UPythonBPLib::GetSelectedComponents()
{
	TArray<UActorComponent*> Components;
	// With no components selected, returns empty without iterating.
	if (!GEditor || GEditor->GetSelectedComponentCount() < 1) { return Components; }
	for (FSelectionIterator It(GEditor->GetSelectedComponentIterator()); It; ++It)
	{
		// Selected items that are not components are skipped.
		if (UActorComponent* Component = Cast<UActorComponent>(*It)) { Components.Add(Component); }
	}
	return Components;
}
