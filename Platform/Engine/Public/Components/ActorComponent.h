#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

/** A reusable part of an actor. Registered components take part in their world (traces, drawing). */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent();

	/** The actor that owns this component (its outer), or None. */
	UFUNCTION(BlueprintCallable, Category = "Components")
	AActor* GetOwner() const;

	/** Whether the component takes part in its world. */
	UFUNCTION(BlueprintCallable, Category = "Components")
	bool IsRegistered() const { return bRegistered; }

	/** Unregisters the component, takes it off its actor and marks it for destruction. */
	UFUNCTION(BlueprintCallable, Category = "Components", meta = (ScriptName = "DestroyComponent"))
	void K2_DestroyComponent(UObject* Object);

	// Registers the component with its owner's world; a component outside any world stays unregistered.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	void ReregisterComponent();
	void DestroyComponent(bool bPromoteChildren = false);

	// The notification after the component has been created and added to its actor.
	virtual void OnComponentCreated() { bHasBeenCreated = true; }
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy) {}
	bool HasBeenCreated() const { return bHasBeenCreated; }
	virtual UWorld* GetWorld() const override;
	// Enters the component into its owner's list of components.
	virtual void PostInitProperties() override;
	// A component freed while registered leaves its world first.
	virtual void BeginDestroy() override;
	virtual bool IsEditorOnly() const { return bIsEditorOnly; }
	void MarkRenderStateDirty() {}

	EComponentCreationMethod CreationMethod = EComponentCreationMethod::Native;

	/** The component exists in the editor only. */
	UPROPERTY()
	uint8 bIsEditorOnly : 1 = 0;

protected:
	// The component's part of registering and unregistering (physics bodies, drawing).
	virtual void OnRegister() {}
	virtual void OnUnregister() {}

private:
	UWorld* WorldPrivate = nullptr;
	bool bRegistered = false;
	bool bHasBeenCreated = false;
};
