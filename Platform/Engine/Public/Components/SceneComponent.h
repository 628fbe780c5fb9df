#pragma once
#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

/** A component with a transform, which can be attached to other scene components. */
UCLASS(BlueprintType)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent();

	/** The location relative to the parent (or to the world without one). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	FVector RelativeScale3D = FVector(1.0);

	/** Whether the component is drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	uint8 bVisible : 1 = 1;

	/** Whether the component is left out of the game view. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	uint8 bHiddenInGame : 1 = 0;

	/** The world location of the component. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "GetWorldLocation"))
	FVector K2_GetComponentLocation() const { return GetComponentLocation(); }

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "GetWorldRotation"))
	FRotator K2_GetComponentRotation() const { return GetComponentRotation(); }

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "GetWorldScale"))
	FVector K2_GetComponentScale() const { return GetComponentScale(); }

	/** The component this one is attached to, or None. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	USceneComponent* GetAttachParent() const { return AttachParent; }

	/** The attached components, with their own children when asked. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "SetRelativeLocation"))
	void K2_SetRelativeLocation(FVector NewLocation) { SetRelativeLocation(NewLocation); }

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "SetWorldLocation"))
	void K2_SetWorldLocation(FVector NewLocation) { SetWorldLocation(NewLocation); }

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	bool IsVisible() const { return bVisible; }

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);

	// Attaches to a parent; false (and nothing changed) for a null parent, itself or a cycle.
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	// Names the parent before registration, as constructors do.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	FName GetAttachSocketName() const { return AttachSocketName; }

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const { return ComponentToWorld.GetRotation().GetForwardVector(); }
	FTransform GetRelativeTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D); }
	bool IsComponentToWorldUpdated() const { return bComponentToWorldUpdated; }

	void SetRelativeLocation(const FVector& NewLocation);
	void SetRelativeRotation(const FRotator& NewRotation);
	void SetRelativeScale3D(const FVector& NewScale3D);
	void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	void SetRelativeTransform(const FTransform& NewTransform);
	void SetWorldLocation(const FVector& NewLocation);
	void SetWorldRotation(const FRotator& NewRotation);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	void SetWorldTransform(const FTransform& NewTransform);
	// Sets the cached world transform as it is, without telling children or the world.
	void SetComponentToWorld(const FTransform& NewComponentToWorld)
	{
		bComponentToWorldUpdated = true;
		ComponentToWorld = NewComponentToWorld;
	}
	// Works the world transform out from the parent's and the relative one, for this component and its children.
	void UpdateComponentToWorld();

	// The bounds of the component under a transform; a point at the transform's location by default.
	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;
	FBoxSphereBounds Bounds;
	void UpdateBounds() { Bounds = CalcBounds(ComponentToWorld); }

	// Refuses an attachment that loops back to the component, and children lists that disagree
	// with the children's parents, as a map file could hold them.
	virtual void PostLoad() override;

protected:
	virtual void OnRegister() override;
	// After the world transform changed.
	virtual void OnUpdateTransform() {}

private:
	void UpdateOwnComponentToWorld();
	void PropagateTransformToChildren();
	void RefuseLoopingAttachment();
	void ForgetChildrenAttachedElsewhere();

	UPROPERTY()
	USceneComponent* AttachParent = nullptr;

	UPROPERTY()
	TArray<USceneComponent*> AttachChildren;

	UPROPERTY()
	FName AttachSocketName;

	FTransform ComponentToWorld;
	bool bComponentToWorldUpdated = false;
};
