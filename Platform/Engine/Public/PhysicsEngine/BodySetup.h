#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BodySetup.generated.h"

/** How traces use a body's collision: its simple shapes, its triangles, or the project's default. */
UENUM()
enum class ECollisionTraceFlag : uint8
{
	CTF_UseDefault,
	CTF_UseSimpleAndComplex,
	CTF_UseSimpleAsComplex,
	CTF_UseComplexAsSimple,
};

/** A convex hull of simple collision, by its points. */
USTRUCT()
struct ENGINE_API FKConvexElem
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FVector> VertexData;

	UPROPERTY()
	FBox ElemBox;

	// Recomputes ElemBox from the points.
	void UpdateElemBox();
};

/** The simple collision shapes of a body. */
USTRUCT()
struct ENGINE_API FKAggregateGeom
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FKConvexElem> ConvexElems;
};

/** The collision of one mesh or component: simple shapes and the settings of its physics meshes. */
UCLASS()
class ENGINE_API UBodySetup : public UObject
{
	GENERATED_BODY()

public:
	UBodySetup();

	/** Makes the physics meshes from the simple shapes: every convex element gets its box. */
	void CreatePhysicsMeshes();
	/** Removes every simple shape. */
	void RemoveSimpleCollision() { AggGeom.ConvexElems.Empty(); }
	/** Copies the simple shapes of another body. */
	void AddCollisionFrom(const FKAggregateGeom& FromAggGeom);

	UPROPERTY()
	FKAggregateGeom AggGeom;

	UPROPERTY()
	FGuid BodySetupGuid;

	UPROPERTY()
	ECollisionTraceFlag CollisionTraceFlag = ECollisionTraceFlag::CTF_UseDefault;

	UPROPERTY()
	uint8 bGenerateMirroredCollision : 1;

	UPROPERTY()
	uint8 bDoubleSidedGeometry : 1;

	/** Whether CreatePhysicsMeshes made the meshes from the current shapes. */
	bool bCreatedPhysicsMeshes = false;
};
