/*
 * Implements an actor's editor label and folder, its component lists, its transform through the
 * root component, bounds and attachment queries, and registration with its world. The actor holds
 * no transform itself: every transform getter and setter goes through RootComponent. When the root
 * is null, these fall back to identity values or a false return. The world is reached through the
 * level that is the actor's outer. GetWorld, Destroy and RegisterAllComponents therefore do
 * nothing for an actor outside a level or for the class default object.
 */
#include "GameFramework/Actor.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "Engine/World.h"

AActor::AActor() {}

namespace
{
	// The class name without the "_C" of a generated class.
	FString DefaultActorLabel(const UClass* Class)
	{
		FString Name = Class->GetName();
		// For example "Door_C" becomes "Door", and "Door" stays as it is.
		if (Name.EndsWith(TEXT("_C"), ESearchCase::CaseSensitive)) { Name.LeftChopInline(2); }
		return Name;
	}

	// The number after the last "_" of an object name, when all that follows is digits.
	int32 NameNumber(const FString& Name)
	{
		const int32 Underscore = Name.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		const FString Digits = Underscore == INDEX_NONE ? FString() : Name.Mid(Underscore + 1);
		// More than nine digits gives 0, so Atoi always fits an int32. "Door_C_12" gives 12, while
		// "Door_C" and "Door_1a" give 0.
		if (Digits.IsEmpty() || Digits.Len() > 9) { return 0; }
		for (int32 Index = 0; Index < Digits.Len(); ++Index)
		{
			if (!FChar::IsDigit(Digits[Index])) { return 0; }
		}
		return FCString::Atoi(*Digits);
	}
}

FString AActor::GetActorLabel(bool bCreateIfNone) const
{
	// ActorLabel is written from a const method, so the generated label is cached for later calls.
	if (ActorLabel.IsEmpty() && bCreateIfNone)
	{
		// As the engine does: the class name, numbered like the object name so that actors of one
		// class start with different labels (number 0 adds nothing).
		ActorLabel = DefaultActorLabel(GetClass());
		// A class "Door_C" with object name "Door_C_5" gets the label "Door5".
		const int32 Number = NameNumber(GetName());
		if (Number != 0) { ActorLabel += FString::FromInt(Number); }
	}
	return ActorLabel;
}

void AActor::SetActorLabel(const FString& NewActorLabel, bool bMarkDirty)
{
	const FString Trimmed = NewActorLabel.TrimStartAndEnd();
	ActorLabel = Trimmed;
	// A blank or all-whitespace label falls back to the generated default.
	if (Trimmed.IsEmpty()) { GetActorLabel(true); }
	if (bMarkDirty) { MarkPackageDirty(); }
}

void AActor::SetFolderPath(const FName& NewFolderPath)
{
	// FName equality ignores case, so the strings are also compared, and a rename that only
	// changes case still applies and is broadcast.
	if (NewFolderPath == FolderPath && NewFolderPath.ToString() == FolderPath.ToString()) { return; }
	const FName OldPath = FolderPath;
	FolderPath = NewFolderPath;
	if (GEngine) { GEngine->BroadcastLevelActorFolderChanged(this, OldPath); }
}

void AActor::SetFolderPath_Recursively(const FName& NewFolderPath)
{
	SetFolderPath(NewFolderPath);
	TArray<AActor*> Attached;
	GetAttachedActors(Attached);
	// Each attached actor recurses, so actors attached at any depth get the same path.
	for (AActor* Child : Attached) { Child->SetFolderPath_Recursively(NewFolderPath); }
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Only a component this actor owns, or null, is accepted.
	if (NewRootComponent && NewRootComponent->GetOwner() != this) { return false; }
	RootComponent = NewRootComponent;
	return true;
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	// Null and pending-kill components are left out; OutComponents is appended to, not cleared.
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && !Component->IsPendingKill()) { OutComponents.Add(Component); }
	}
}

TArray<UActorComponent*> AActor::K2_GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> All;
	GetComponents(All);
	UClass* Class = ComponentClass.Get();
	// A null class matches every component.
	return All.FilterByPredicate([Class](const UActorComponent* Component) { return !Class || Component->IsA(Class); });
}

void AActor::AddInstanceComponent(UActorComponent* Component)
{
	if (!Component) { return; }
	// Marks the component as added to this instance; AddUnique keeps the list free of duplicates.
	Component->CreationMethod = EComponentCreationMethod::Instance;
	InstanceComponents.AddUnique(Component);
}

void AActor::RemoveInstanceComponent(UActorComponent* Component) { InstanceComponents.Remove(Component); }

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component) { OwnedComponents.AddUnique(Component); }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component) { OwnedComponents.Remove(Component); }

FTransform AActor::GetActorTransform() const { return RootComponent ? RootComponent->GetComponentTransform() : FTransform(); }
FVector AActor::GetActorLocation() const { return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector; }
FRotator AActor::GetActorRotation() const { return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator; }
FQuat AActor::GetActorQuat() const { return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity; }
FVector AActor::GetActorScale3D() const { return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector; }

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent) { return false; }
	RootComponent->SetWorldLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport)
{
	if (!RootComponent) { return false; }
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent) { return false; }
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent) { return false; }
	RootComponent->SetWorldTransform(NewTransform);
	return true;
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent) { RootComponent->SetWorldLocation(RootComponent->GetComponentLocation() + DeltaLocation); }
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	// Scale is set relative to the parent, unlike the world-space location and rotation setters.
	if (RootComponent) { RootComponent->SetRelativeScale3D(NewScale3D); }
}

bool AActor::K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	return SetActorLocation(NewLocation, bSweep, &SweepHitResult, bTeleport ? ETeleportType::TeleportPhysics : ETeleportType::None);
}

bool AActor::K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics)
{
	return SetActorRotation(NewRotation, bTeleportPhysics ? ETeleportType::TeleportPhysics : ETeleportType::None);
}

FBox AActor::GetComponentsBoundingBox(bool bNonColliding, bool bIncludeFromChildActors) const
{
	FBox Box;
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		// Only registered primitives count, and only colliding ones unless bNonColliding is set.
		if (Primitive->IsRegistered() && (bNonColliding || Primitive->GetCollisionEnabled() != ECollisionEnabled::NoCollision))
		{
			Box += Primitive->Bounds.GetBox();
		}
	}
	if (bIncludeFromChildActors)
	{
		TArray<AActor*> Attached;
		GetAttachedActors(Attached);
		// Child actors add their own boxes recursively with the same filter.
		for (const AActor* Child : Attached) { Box += Child->GetComponentsBoundingBox(bNonColliding, true); }
	}
	return Box;
}

void AActor::GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent, bool bIncludeFromChildActors) const
{
	// The flag is inverted for GetComponentsBoundingBox; an empty box gives zero origin and
	// extent.
	const FBox Box = GetComponentsBoundingBox(!bOnlyCollidingComponents, bIncludeFromChildActors);
	Origin = Box.IsValid ? Box.GetCenter() : FVector::ZeroVector;
	BoxExtent = Box.IsValid ? Box.GetExtent() : FVector::ZeroVector;
}

AActor* AActor::GetAttachParentActor() const
{
	const USceneComponent* Parent = RootComponent ? RootComponent->GetAttachParent() : nullptr;
	return Parent ? Parent->GetOwner() : nullptr;
}

void AActor::GetAttachedActors(TArray<AActor*>& OutActors) const
{
	TArray<USceneComponent*> Scenes;
	GetComponents(Scenes);
	for (const USceneComponent* Scene : Scenes)
	{
		for (const USceneComponent* Child : Scene->GetAttachChildren())
		{
			AActor* ChildOwner = Child ? Child->GetOwner() : nullptr;
			// Only direct attach children owned by other actors are listed, each once; the actor's
			// own nested components are skipped.
			if (ChildOwner && ChildOwner != this) { OutActors.AddUnique(ChildOwner); }
		}
	}
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

UWorld* AActor::GetWorld() const
{
	// The class default object never belongs to a world.
	if (HasAnyFlags(RF_ClassDefaultObject)) { return nullptr; }
	const ULevel* Level = GetLevel();
	return Level ? Level->OwningWorld : nullptr;
}

bool AActor::Destroy()
{
	UWorld* World = GetWorld();
	return World && World->DestroyActor(this);
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (!World) { return; }
	// The root is registered first, ahead of the other components.
	if (RootComponent) { RootComponent->RegisterComponentWithWorld(World); }
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components) { Component->RegisterComponentWithWorld(World); }
	// Runs once, after every component has been registered.
	PostRegisterAllComponents();
}

void AActor::UnregisterAllComponents()
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components) { Component->UnregisterComponent(); }
	PostUnregisterAllComponents();
}

void AActor::ReregisterAllComponents()
{
	UnregisterAllComponents();
	RegisterAllComponents();
}

void AActor::RerunConstructionScripts()
{
	TArray<USceneComponent*> Scenes;
	GetComponents(Scenes);
	for (USceneComponent* Scene : Scenes)
	{
		// Only components without an attach parent are updated here.
		if (!Scene->GetAttachParent()) { Scene->UpdateComponentToWorld(); }
	}
	// OnConstruction receives the root's transform after that update.
	OnConstruction(GetActorTransform());
}
