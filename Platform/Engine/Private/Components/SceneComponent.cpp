/*
 * Keeps a tree of attached components and each one's world transform, derived from its relative
 * location, rotation and scale and its parent's world transform. Attach and detach edit both the
 * child's parent pointer and the parent's child list. Every relative or world setter ends in
 * UpdateComponentToWorld, which recomputes this component and then its descendants, parents first.
 * PostLoad repairs loaded attachments: it breaks a loop through this component and drops children
 * that name another parent.
 */
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All)

USceneComponent::USceneComponent() {}

void USceneComponent::PostLoad()
{
	Super::PostLoad();
	RefuseLoopingAttachment();
	ForgetChildrenAttachedElsewhere();
}

void USceneComponent::RefuseLoopingAttachment()
{
	TSet<const USceneComponent*> Ancestors;
	// Walks up from the parent, and reaching this component means a loop: with A attached to B and
	// B attached to A, A finds itself at the second step and is detached from B.
	for (const USceneComponent* Ancestor = AttachParent; Ancestor; Ancestor = Ancestor->AttachParent)
	{
		if (Ancestor == this)
		{
			UE_LOG(LogSceneComponent, Warning, TEXT("%s is attached to itself through a loop of attachments; it is loaded detached from %s"),
				*GetPathName(), *AttachParent->GetPathName());
			AttachParent->AttachChildren.Remove(this);
			AttachParent = nullptr;
			AttachSocketName = NAME_None;
			return;
		}
		bool bSeen = false;
		Ancestors.Add(Ancestor, &bSeen);
		// A loop further up that does not pass through this component is refused by a member of it.
		if (bSeen) { return; }
	}
}

void USceneComponent::ForgetChildrenAttachedElsewhere()
{
	// Null entries stay; only children whose parent pointer names another component are removed.
	AttachChildren.RemoveAll([this](const USceneComponent* Child) { return Child && Child->AttachParent != this; });
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// AddUnique restores the parent's link to a child that was loaded or set up with only a parent
	// pointer, without adding it twice.
	if (AttachParent) { AttachParent->AttachChildren.AddUnique(this); }
	UpdateComponentToWorld();
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!Parent || Parent == this || Parent->IsPendingKill()) { return false; }
	// Attaching to one of its own descendants would make a loop, so any chain up from the new
	// parent that reaches this component is refused.
	for (const USceneComponent* Ancestor = Parent; Ancestor; Ancestor = Ancestor->AttachParent)
	{
		if (Ancestor == this) { return false; }
	}
	// With the same parent only the socket changes, and the transform is left alone.
	if (AttachParent == Parent)
	{
		AttachSocketName = SocketName;
		return true;
	}
	// When there was a parent, this detach has already copied the world pose into the relative
	// fields, so KeepRelative below keeps those values relative to the new parent.
	if (AttachParent) { DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform); }

	const FTransform World = ComponentToWorld;
	const FTransform ParentWorld = Parent->GetComponentTransform();
	// Example for KeepWorld: a component at world X = 100 under a new parent at X = 40, with no
	// rotation and unit scale, keeps relative X = 60; SnapToTarget gives zero, zero and unit
	// scale, which puts the component on the parent.
	const FTransform KeptWorld = World.GetRelativeTransform(ParentWorld);
	// In each call the three choices have one type, so the lambda returns that type for location,
	// rotation and scale alike.
	auto Pick = [](EAttachmentRule Rule, const auto& Relative, const auto& Kept, const auto& Snapped)
	{
		return Rule == EAttachmentRule::KeepRelative ? Relative : (Rule == EAttachmentRule::KeepWorld ? Kept : Snapped);
	};
	RelativeLocation = Pick(AttachmentRules.LocationRule, RelativeLocation, KeptWorld.GetLocation(), FVector::ZeroVector);
	RelativeRotation = Pick(AttachmentRules.RotationRule, RelativeRotation, KeptWorld.Rotator(), FRotator::ZeroRotator);
	RelativeScale3D = Pick(AttachmentRules.ScaleRule, RelativeScale3D, KeptWorld.GetScale3D(), FVector::OneVector);

	AttachParent = Parent;
	AttachSocketName = SocketName;
	Parent->AttachChildren.AddUnique(this);
	UpdateComponentToWorld();
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!AttachParent) { return; }
	AttachParent->AttachChildren.Remove(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// Only the location rule is checked. KeepWorld copies location, rotation and scale from the
	// world transform; otherwise the relative fields stay as they are and, with no parent, become
	// the world pose.
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = ComponentToWorld.GetLocation();
		RelativeRotation = ComponentToWorld.Rotator();
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld();
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// Sets the links only: it checks for no loop longer than one and updates no transform, which
	// registration's UpdateComponentToWorld later computes.
	if (InParent == this) { return; }
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (InParent) { InParent->AttachChildren.AddUnique(this); }
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	// Depth first, each child before its own descendants; Children is appended to and never
	// cleared, and null entries are skipped.
	for (USceneComponent* Child : AttachChildren)
	{
		if (!Child) { continue; }
		Children.Add(Child);
		if (bIncludeAllDescendants) { Child->GetChildrenComponents(true, Children); }
	}
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	bVisible = bNewVisibility;
	if (!bPropagateToChildren) { return; }
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child) { Child->SetVisibility(bNewVisibility, true); }
	}
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
	bHiddenInGame = bNewHidden;
	if (!bPropagateToChildren) { return; }
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child) { Child->SetHiddenInGame(bNewHidden, true); }
	}
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
	RelativeLocation = NewLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale3D)
{
	RelativeScale3D = NewScale3D;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetLocation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	// A world transform is made relative to the parent's world transform before it is stored; with
	// no parent it is stored as given.
	SetRelativeTransform(AttachParent ? NewTransform.GetRelativeTransform(AttachParent->GetComponentTransform()) : NewTransform);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	// Only the location changes; rotation and scale come from the current world transform.
	FTransform Desired = ComponentToWorld;
	Desired.SetLocation(NewLocation);
	SetWorldTransform(Desired);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
	FTransform Desired = ComponentToWorld;
	Desired.SetRotation(NewRotation.Quaternion());
	SetWorldTransform(Desired);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	FTransform Desired = ComponentToWorld;
	Desired.SetLocation(NewLocation);
	Desired.SetRotation(NewRotation.Quaternion());
	SetWorldTransform(Desired);
}

void USceneComponent::UpdateComponentToWorld()
{
	UpdateOwnComponentToWorld();
	PropagateTransformToChildren();
}

void USceneComponent::UpdateOwnComponentToWorld()
{
	const FTransform Relative = GetRelativeTransform();
	// The relative transform is applied first and then the parent's, so a child at relative X = 10
	// under an unrotated parent at X = 100 lands at X = 110.
	SetComponentToWorld(AttachParent ? Relative * AttachParent->GetComponentTransform() : Relative);
	// Bounds and OnUpdateTransform run after the new world transform is set, so overrides such as
	// the primitive's see the new value.
	UpdateBounds();
	OnUpdateTransform();
}

void USceneComponent::PropagateTransformToChildren()
{
	// Parents before children, each child in its list's order, with an explicit stack so that a
	// deep attachment chain does not exhaust the call stack.
	TArray<USceneComponent*> Pending;
	const auto PushChildren = [&Pending](const USceneComponent* Parent)
	{
		// Children go on the stack in reverse and come off in list order: with children [B, C] and
		// B holding [D], the updates run B, D, C.
		for (int32 Index = Parent->AttachChildren.Num() - 1; Index >= 0; --Index)
		{
			if (Parent->AttachChildren[Index]) { Pending.Add(Parent->AttachChildren[Index]); }
		}
	};
	PushChildren(this);
	while (Pending.Num() > 0)
	{
		USceneComponent* Child = Pending.Pop();
		Child->UpdateOwnComponentToWorld();
		PushChildren(Child);
	}
}

FBoxSphereBounds USceneComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// A plain scene component has point bounds at its location; subclasses with geometry override
	// this.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}
