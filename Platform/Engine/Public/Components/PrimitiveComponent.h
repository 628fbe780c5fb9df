#pragma once
#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CollisionQueryParams.h"
#include "PrimitiveComponent.generated.h"

class UStaticMesh;

// One placement of a static mesh that a component brings into its world: its traces hit it and
// its viewports draw it. Instanced components bring one per instance.
struct FPrimitiveMeshInstance
{
	const UStaticMesh* Mesh = nullptr;
	FTransform LocalToWorld;
	// The instance index of an instanced component; -1 otherwise.
	int32 InstanceIndex = -1;
};

/** A scene component that has geometry: it collides and is drawn. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent();

	/** The collision preset the component uses. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	FName GetCollisionProfileName() const { return CollisionProfileName; }

	/** Takes the collision setting, object type and responses of a preset; an unknown name changes nothing. */
	UFUNCTION(BlueprintCallable, Category = "Collision")
	void SetCollisionProfileName(FName InCollisionProfileName);

	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return ResponseToChannels.GetResponse(Channel); }
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return ResponseToChannels; }

	// The meshes this component places in its world, in world space.
	virtual void GetMeshInstances(TArray<FPrimitiveMeshInstance>& OutInstances) const {}
	// Tells the world that the geometry changed (a new mesh, instances added or moved).
	void MarkGeometryDirty();

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform() override;

	UPROPERTY()
	FName CollisionProfileName;

private:
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer ResponseToChannels;
};
