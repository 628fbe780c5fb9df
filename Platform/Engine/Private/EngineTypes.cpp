/*
 * Defines the shared attachment and detachment rule presets and the per-channel collision response
 * table. The table stores one byte per channel below ECC_MAX. Writes outside that range do
 * nothing, and reads outside it give ECR_Ignore.
 */
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"

FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Location and rotation snap to the target, while scale keeps its world value.
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);
FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

void FCollisionResponseContainer::SetAllChannels(ECollisionResponse Response)
{
	for (uint8& Entry : EnumArray) { Entry = (uint8)Response; }
}

void FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse Response)
{
	// An out-of-range channel is ignored rather than written.
	if (Channel >= 0 && Channel < ECC_MAX) { EnumArray[Channel] = (uint8)Response; }
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
	return Channel >= 0 && Channel < ECC_MAX ? (ECollisionResponse)EnumArray[Channel] : ECR_Ignore;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	// Equality compares only the channels below ECC_MAX.
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		if (EnumArray[Channel] != Other.EnumArray[Channel]) { return false; }
	}
	return true;
}

FActorInstanceHandle::FActorInstanceHandle(AActor* InActor) : Actor(InActor) {}

AActor* FActorInstanceHandle::FetchActor() const { return Actor.Get(); }
