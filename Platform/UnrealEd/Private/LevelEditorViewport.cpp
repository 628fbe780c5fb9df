#include "LevelEditorViewport.h"
#include "ActorFactories/ActorFactory.h"
#include "Camera/CameraComponent.h"
#include "Editor.h"
#include "Engine/Blueprint.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"

FLevelEditorViewportClient* GCurrentLevelEditingViewportClient = nullptr;

FLevelEditorViewportClient::FLevelEditorViewportClient()
{
	if (GEditor) { GEditor->AddLevelViewportClients(this); }
}

FLevelEditorViewportClient::~FLevelEditorViewportClient()
{
	if (GEditor) { GEditor->RemoveLevelViewportClients(this); }
	if (GCurrentLevelEditingViewportClient == this) { GCurrentLevelEditingViewportClient = nullptr; }
}

void FLevelEditorViewportClient::SetActorLock(AActor* Actor)
{
	ActorLockedByUser = Actor;
	Invalidate();
}

void FLevelEditorViewportClient::MoveCameraToLockedActor()
{
	if (const AActor* Actor = ActorLockedByUser.Get())
	{
		SetViewLocation(Actor->GetActorLocation());
		SetViewRotation(Actor->GetActorRotation());
		Invalidate();
	}
}

FMinimalViewInfo FLevelEditorViewportClient::GetViewInfo() const
{
	FMinimalViewInfo View = FEditorViewportClient::GetViewInfo();
	const AActor* Locked = ActorLockedByUser.Get();
	if (!Locked || !IsPerspective()) { return View; }
	// A piloted actor carries the camera; looking through its own camera when it has one.
	View.Location = Locked->GetActorLocation();
	View.Rotation = Locked->GetActorRotation();
	if (const UCameraComponent* Camera = bLockedCameraView ? Locked->FindComponentByClass<UCameraComponent>() : nullptr)
	{
		const float AspectRatio = View.AspectRatio;
		Camera->GetCameraView(0.f, View);
		View.AspectRatio = AspectRatio;
	}
	return View;
}

namespace
{
	// Whether a Blueprint makes a class that can be placed.
	bool IsPlaceableBlueprint(UObject* Object)
	{
		const UBlueprint* Blueprint = Cast<UBlueprint>(Object);
		const UClass* Generated = Blueprint ? Blueprint->GeneratedClass.Get() : nullptr;
		return Generated && !Generated->HasAnyClassFlags(CLASS_NotPlaceable | CLASS_Abstract);
	}

	void SelectPlaced(AActor* Actor, bool bSelectActors)
	{
		if (!Actor || !bSelectActors) { return; }
		GEditor->SelectNone(false, true, false);
		GEditor->SelectActor(Actor, true, true);
	}
}

TArray<AActor*> FLevelEditorViewportClient::TryPlacingActorFromObject(ULevel* InLevel, UObject* ObjToUse, bool bSelectActors, EObjectFlags ObjectFlags,
	UActorFactory* FactoryToUse, const FName Name, const FViewportCursorLocation* Cursor)
{
	TArray<AActor*> PlacedActors;
	if (!GEditor || !InLevel || !ObjToUse) { return PlacedActors; }
	const FTransform PlacementTransform(GEditor->ClickLocation);
	AActor* Placed = nullptr;
	UClass* ObjectClass = Cast<UClass>(ObjToUse);
	if (ObjectClass && ObjectClass->IsChildOf(AActor::StaticClass()))
	{
		UActorFactory* Factory = FactoryToUse ? FactoryToUse : GEditor->FindActorFactoryForActorClass(ObjectClass);
		if (Factory) { Placed = Factory->CreateActor(ObjectClass, InLevel, PlacementTransform, ObjectFlags, Name); }
		if (!Placed && !ObjectClass->HasAnyClassFlags(CLASS_NotPlaceable | CLASS_Abstract))
		{
			Placed = GEditor->AddActor(InLevel, ObjectClass, PlacementTransform, false, ObjectFlags);
		}
	}
	else if (!ObjectClass && (!ObjToUse->IsA(UBlueprint::StaticClass()) || IsPlaceableBlueprint(ObjToUse)))
	{
		UActorFactory* Factory = FactoryToUse ? FactoryToUse : GEditor->FindActorFactoryForObject(ObjToUse);
		if (Factory && Factory->CanCreateActorFrom(ObjToUse)) { Placed = Factory->CreateActor(ObjToUse, InLevel, PlacementTransform, ObjectFlags, Name); }
	}
	if (Placed)
	{
		SelectPlaced(Placed, bSelectActors);
		PlacedActors.Add(Placed);
	}
	return PlacedActors;
}
