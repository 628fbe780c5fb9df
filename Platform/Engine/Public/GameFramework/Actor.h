#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Templates/SubclassOf.h"
#include "Folder.h"
#include "Components/ActorComponent.h"
#include "Actor.generated.h"

class USceneComponent;
class ULevel;
class UWorld;

/** An object placed in a level: a transform (its root component's) and the components it owns. */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();

	/** The label the editor shows; made from the actor's name when it has none and bCreateIfNone. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor")
	FString GetActorLabel(bool bCreateIfNone = true) const;

	/** Changes the label the editor shows. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor")
	void SetActorLabel(const FString& NewActorLabel, bool bMarkDirty = true);

	/** The outliner folder of the actor; None at the root. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor")
	FName GetFolderPath() const { return FolderPath; }

	/** Moves the actor into an outliner folder (which the folder service then lists). */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor")
	void SetFolderPath(const FName& NewFolderPath);

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "GetActorLocation"))
	FVector K2_GetActorLocation() const { return GetActorLocation(); }

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "GetActorRotation"))
	FRotator K2_GetActorRotation() const { return GetActorRotation(); }

	UFUNCTION(BlueprintCallable, Category = "Transformation")
	FVector GetActorScale3D() const;

	/** Moves the actor; the sweep of the engine is not made, so SweepHitResult stays empty. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "SetActorLocation"))
	bool K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "SetActorRotation"))
	bool K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics);

	UFUNCTION(BlueprintCallable, Category = "Transformation")
	void SetActorScale3D(FVector NewScale3D);

	/** The actor's root component, or None. */
	UFUNCTION(BlueprintCallable, Category = "Components", meta = (ScriptName = "GetRootComponent"))
	USceneComponent* K2_GetRootComponent() const { return RootComponent; }

	/** The components of the actor that are of the class (all with None). */
	UFUNCTION(BlueprintCallable, Category = "Components", meta = (ScriptName = "GetComponentsByClass"))
	TArray<UActorComponent*> K2_GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;

	/** The box around the actor's components: its centre and half size. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent, bool bIncludeFromChildActors = false) const;

	/** Takes the actor out of its world. */
	UFUNCTION(BlueprintCallable, Category = "Actor", meta = (ScriptName = "DestroyActor"))
	void K2_DestroyActor() { Destroy(); }

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	bool IsHidden() const { return bHidden; }

	/** Hides the actor in the editor's viewports (not in the game). */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor")
	void SetIsTemporarilyHiddenInEditor(bool bIsHidden) { bHiddenEdTemporary = bIsHidden; }

	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor")
	bool IsHiddenEd() const { return bHiddenEd || bHiddenEdTemporary; }

	/** The components the actor was given one by one (not by its class). */
	UFUNCTION(BlueprintCallable, Category = "Components")
	TArray<UActorComponent*> GetInstanceComponents() const { return InstanceComponents; }

	FFolder GetFolder() const { return FFolder(FolderPath); }
	// Sets the folder of the actor and of every actor attached below it.
	void SetFolderPath_Recursively(const FName& NewFolderPath);

	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);
	void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	template <class T> void GetComponents(TArray<T*>& OutComponents) const
	{
		TArray<UActorComponent*> All;
		GetComponents(All);
		for (UActorComponent* Component : All)
		{
			if (Component->IsA(T::StaticClass())) { OutComponents.Add((T*)Component); }
		}
	}
	template <class T> T* FindComponentByClass() const
	{
		TArray<T*> Found;
		GetComponents(Found);
		return Found.Num() > 0 ? Found[0] : nullptr;
	}
	void AddInstanceComponent(UActorComponent* Component);
	void RemoveInstanceComponent(UActorComponent* Component);
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	FTransform GetActorTransform() const;
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	// Moves the actor by a world-space offset.
	void AddActorWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	FBox GetComponentsBoundingBox(bool bNonColliding = false, bool bIncludeFromChildActors = false) const;

	// The actor's scene parent through its root component, and the actors attached below it.
	AActor* GetAttachParentActor() const;
	void GetAttachedActors(TArray<AActor*>& OutActors) const;

	ULevel* GetLevel() const;
	virtual UWorld* GetWorld() const override;
	bool IsEditorOnly() const { return bIsEditorOnlyActor; }
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	// Takes the actor out of its world: unregisters its components, removes it from its level
	// and marks it (and its components) as garbage. False when it was already destroyed.
	bool Destroy();
	void RegisterAllComponents();
	void UnregisterAllComponents();
	void ReregisterAllComponents();
	// Runs the actor's construction again; components it was given keep their place.
	virtual void RerunConstructionScripts();
	virtual void PostRegisterAllComponents() {}
	virtual void PostUnregisterAllComponents() {}
	virtual void OnConstruction(const FTransform& Transform) {}

protected:
	UPROPERTY(BlueprintReadOnly, Category = Components)
	USceneComponent* RootComponent = nullptr;

public:
	/** Hidden in the game. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	uint8 bHidden : 1 = 0;

	/** Hidden in the editor's viewports. */
	UPROPERTY(EditAnywhere, Category = Rendering)
	uint8 bHiddenEd : 1 = 0;

	/** The actor exists in the editor only. */
	UPROPERTY(EditAnywhere, Category = Cooking)
	uint8 bIsEditorOnlyActor : 1 = 0;

	/** Listed in the world outliner. */
	UPROPERTY()
	uint8 bListedInSceneOutliner : 1 = 1;

private:
	UPROPERTY()
	mutable FString ActorLabel;

	UPROPERTY()
	FName FolderPath;

	UPROPERTY()
	TArray<UActorComponent*> InstanceComponents;

	UPROPERTY(Transient)
	TArray<UActorComponent*> OwnedComponents;

	bool bHiddenEdTemporary = false;
	bool bActorIsBeingDestroyed = false;
};
