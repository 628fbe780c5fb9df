#pragma once
#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"
#include "InstancedStaticMeshComponent.generated.h"

/** One instance: its transform relative to the component. */
USTRUCT()
struct ENGINE_API FInstancedStaticMeshInstanceData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = Instances)
	FTransform Transform;
};

/** Places its mesh many times, once per instance. */
UCLASS(BlueprintType)
class ENGINE_API UInstancedStaticMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	/** Adds an instance; its transform is relative to the component unless bWorldSpace. The new index. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	int32 AddInstance(const FTransform& InstanceTransform, bool bWorldSpace = false);

	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	int32 GetInstanceCount() const { return PerInstanceSMData.Num(); }

	/** The transform of an instance; false for an index out of range. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	bool GetInstanceTransform(int32 InstanceIndex, FTransform& OutInstanceTransform, bool bWorldSpace = false) const;

	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	bool UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace = false);

	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	bool RemoveInstance(int32 InstanceIndex);

	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	void ClearInstances();

	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	virtual void GetMeshInstances(TArray<FPrimitiveMeshInstance>& OutInstances) const override;

	UPROPERTY(EditAnywhere, Category = Instances)
	TArray<FInstancedStaticMeshInstanceData> PerInstanceSMData;
};
