/*
 * Gives actor components their owner, their world and a registration life cycle. The owner is the
 * nearest actor among the component's outers. Registration records a world and calls OnRegister,
 * and unregistration calls OnUnregister and forgets that world. Destruction unregisters, undoes
 * scene attachments and removes the component from its owner before marking it as garbage.
 */
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "Engine/World.h"

UActorComponent::UActorComponent() {}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// A component created inside an actor adds itself to that actor's owned list as soon as its
	// properties are set.
	if (AActor* Owner = GetOwner()) { Owner->AddOwnedComponent(this); }
}

void UActorComponent::BeginDestroy()
{
	UnregisterComponent();
	Super::BeginDestroy();
}

AActor* UActorComponent::GetOwner() const
{
	return GetTypedOuter<AActor>();
}

UWorld* UActorComponent::GetWorld() const
{
	// A registered component answers with the world it registered in; otherwise it asks its owner.
	if (WorldPrivate) { return WorldPrivate; }
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	const AActor* Owner = GetOwner();
	RegisterComponentWithWorld(Owner ? Owner->GetWorld() : nullptr);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	const AActor* Owner = GetOwner();
	// Registering a component that is already registered, with no world, while it or its owner is
	// dying, or as a class default object does nothing, so OnRegister runs once per registration.
	if (bRegistered || !InWorld || IsPendingKill() || HasAnyFlags(RF_ClassDefaultObject) || (Owner && Owner->IsPendingKill())) { return; }
	WorldPrivate = InWorld;
	bRegistered = true;
	OnRegister();
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered) { return; }
	OnUnregister();
	bRegistered = false;
	WorldPrivate = nullptr;
}

void UActorComponent::ReregisterComponent()
{
	if (!bRegistered) { return; }
	// The world is saved first because UnregisterComponent clears it.
	UWorld* World = WorldPrivate;
	UnregisterComponent();
	RegisterComponentWithWorld(World);
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	if (IsPendingKill()) { return; }
	UnregisterComponent();
	// Children are walked over a copy of the attach list, because each detach removes the child
	// from that list; they keep their world pose, and the component then leaves its own parent.
	if (USceneComponent* Scene = Cast<USceneComponent>(this))
	{
		// A list read from a damaged file may hold empty entries.
		for (USceneComponent* Child : TArray<USceneComponent*>(Scene->GetAttachChildren()))
		{
			if (Child) { Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform); }
		}
		Scene->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveInstanceComponent(this);
		Owner->RemoveOwnedComponent(this);
		// An owner whose root was this component is left with no root.
		if (Owner->GetRootComponent() == this) { Owner->SetRootComponent(nullptr); }
	}
	OnComponentDestroyed(false);
	MarkAsGarbage();
}

void UActorComponent::K2_DestroyComponent(UObject* Object)
{
	DestroyComponent();
}
