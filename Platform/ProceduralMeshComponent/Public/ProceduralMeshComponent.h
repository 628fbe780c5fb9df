#pragma once
#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "ProceduralMeshComponent.generated.h"

class UBodySetup;

/** One vertex of a procedural mesh section. */
USTRUCT(BlueprintType)
struct PROCEDURALMESHCOMPONENT_API FProcMeshVertex
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector Position = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector Normal = FVector(0.0, 0.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Vertex)
	FVector2D UV0 = FVector2D(0.0, 0.0);
};

/** One section of a procedural mesh: its vertices, its triangles (three indices each) and its box. */
USTRUCT(BlueprintType)
struct PROCEDURALMESHCOMPONENT_API FProcMeshSection
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FProcMeshVertex> ProcVertexBuffer;

	UPROPERTY()
	TArray<uint32> ProcIndexBuffer;

	UPROPERTY()
	FBox SectionLocalBox;

	UPROPERTY()
	bool bEnableCollision = false;

	UPROPERTY()
	bool bSectionVisible = true;

	void Reset();
};

/** A mesh made of sections that code or scripts fill at run time. */
UCLASS(BlueprintType)
class PROCEDURALMESHCOMPONENT_API UProceduralMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	/** Makes or replaces a section. Normals and UV0 are used when they hold one entry per vertex;
	 * triangle indices outside the vertices, and a last incomplete triangle, are left out. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
		const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, bool bCreateCollision);

	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearMeshSection(int32 SectionIndex);

	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearAllMeshSections();

	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	int32 GetNumSections() const { return ProcMeshSections.Num(); }

	/** Adds a convex hull of simple collision from its points. */
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void AddCollisionConvexMesh(const TArray<FVector>& ConvexVerts);

	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearCollisionConvexMeshes();

	/** A section; null for an index out of range. */
	FProcMeshSection* GetProcMeshSection(int32 SectionIndex);
	/** The component's collision: made with the first convex hull, null before. */
	UBodySetup* GetBodySetup() const { return ProcMeshBodySetup; }

	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	/** Whether the triangles serve as simple collision as well, so no convex hulls are made. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Procedural Mesh")
	bool bUseComplexAsSimpleCollision = true;

private:
	UPROPERTY()
	TArray<FProcMeshSection> ProcMeshSections;

	UPROPERTY()
	UBodySetup* ProcMeshBodySetup = nullptr;
};
