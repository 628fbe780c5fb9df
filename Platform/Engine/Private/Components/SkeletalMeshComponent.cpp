/*
 * Replaces the animation instance: the old one is marked as garbage, and a new one owned by this
 * component is made only when the class derives from UAnimInstance.
 */
#include "Components/SkeletalMeshComponent.h"
#include "Animation/AnimInstance.h"

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
	AnimClass = NewClass;
	if (AnimScriptInstance)
	{
		AnimScriptInstance->MarkAsGarbage();
		AnimScriptInstance = nullptr;
	}
	SetAnimationMode(EAnimationMode::AnimationBlueprint);
	if (NewClass && NewClass->IsChildOf(UAnimInstance::StaticClass()))
	{
		AnimScriptInstance = NewObject<UAnimInstance>(this, NewClass);
	}
}
