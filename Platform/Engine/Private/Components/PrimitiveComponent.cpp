/*
 * Keeps a component's collision settings and tells the world's physics scene when its geometry or
 * collision changes. A profile name copies a whole preset, while the single-setting setters write
 * one field. Every change ends in MarkGeometryDirty, which reaches the scene only while the
 * component is registered. Registration adds the component to the scene, and unregistration
 * removes it.
 */
#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "Physics/PhysScene.h"

UPrimitiveComponent::UPrimitiveComponent()
{
	SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	FCollisionResponseTemplate Template;
	// An unknown name, Custom included, leaves every setting as it was.
	if (!UCollisionProfile::Get()->GetProfileTemplate(InCollisionProfileName, Template)) { return; }
	CollisionProfileName = Template.Name;
	CollisionEnabled = Template.CollisionEnabled;
	ObjectType = Template.ObjectType;
	ResponseToChannels = Template.ResponseToChannels;
	MarkGeometryDirty();
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
	MarkGeometryDirty();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	ObjectType = Channel;
	MarkGeometryDirty();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	ResponseToChannels.SetResponse(Channel, NewResponse);
	// A hand-set channel response no longer matches any preset, so the name becomes Custom;
	// SetCollisionEnabled and SetCollisionObjectType keep the old name.
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
	MarkGeometryDirty();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	ResponseToChannels.SetAllChannels(NewResponse);
	CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
	MarkGeometryDirty();
}

void UPrimitiveComponent::MarkGeometryDirty()
{
	const UWorld* World = IsRegistered() ? GetWorld() : nullptr;
	if (FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr) { Scene->MarkComponentDirty(this); }
}

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	// RegisterComponentWithWorld records the world before it calls OnRegister, so GetWorld has a
	// world here.
	if (FPhysScene* Scene = GetWorld()->GetPhysicsScene()) { Scene->AddComponent(this); }
}

void UPrimitiveComponent::OnUnregister()
{
	// The component leaves the scene before the base class clears its registration and world.
	if (FPhysScene* Scene = GetWorld()->GetPhysicsScene()) { Scene->RemoveComponent(this); }
	Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform()
{
	Super::OnUpdateTransform();
	MarkGeometryDirty();
}
