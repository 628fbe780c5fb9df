#pragma once
#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "Templates/SubclassOf.h"
#include "SkeletalMeshComponent.generated.h"

class UAnimInstance;

namespace EAnimationMode
{
	enum Type : uint8
	{
		AnimationBlueprint,
		AnimationSingleNode,
		AnimationCustomMode,
	};
}

/** A skinned mesh driven by an animation instance. */
UCLASS(BlueprintType)
class ENGINE_API USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	/** Runs the component on a new animation instance of the class, in animation-blueprint mode. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	void SetAnimInstanceClass(UClass* NewClass);

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }

	void SetAnimationMode(EAnimationMode::Type InAnimationMode) { AnimationMode = InAnimationMode; }
	EAnimationMode::Type GetAnimationMode() const { return AnimationMode; }

	/** The class of the animation instance the component runs. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Animation)
	TSubclassOf<UAnimInstance> AnimClass;

private:
	UPROPERTY(Transient)
	UAnimInstance* AnimScriptInstance = nullptr;

	EAnimationMode::Type AnimationMode = EAnimationMode::AnimationBlueprint;
};
