#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"
#include "StaticMesh.generated.h"

class FTriangleMeshBVH;

// A run of triangles of one LOD drawn with one material slot.
struct FStaticMeshSection
{
	int32 MaterialIndex = 0;
	uint32 FirstIndex = 0;
	uint32 NumTriangles = 0;
	uint32 MinVertexIndex = 0;
	uint32 MaxVertexIndex = 0;
	bool bEnableCollision = true;
	bool bCastShadow = true;
};

// The vertex positions of one LOD.
class ENGINE_API FPositionVertexBuffer
{
public:
	void Init(const TArray<FVector3f>& InPositions) { Positions = InPositions; }
	uint32 GetNumVertices() const { return (uint32)Positions.Num(); }
	FVector3f& VertexPosition(uint32 VertexIndex) { return Positions[(int32)VertexIndex]; }
	const FVector3f& VertexPosition(uint32 VertexIndex) const { return Positions[(int32)VertexIndex]; }

private:
	TArray<FVector3f> Positions;
};

struct FStaticMeshVertexBuffers
{
	FPositionVertexBuffer PositionVertexBuffer;
};

// The vertex indices of one LOD, three per triangle.
class ENGINE_API FRawStaticIndexBuffer
{
public:
	void SetIndices(const TArray<uint32>& InIndices) { Indices = InIndices; }
	int32 GetNumIndices() const { return Indices.Num(); }
	uint32 GetIndex(uint32 At) const { return Indices[(int32)At]; }
	void GetCopy(TArray<uint32>& OutIndices) const { OutIndices = Indices; }
	const TArray<uint32>& GetIndices() const { return Indices; }

private:
	TArray<uint32> Indices;
};

// The geometry of one level of detail.
struct ENGINE_API FStaticMeshLODResources
{
	FStaticMeshVertexBuffers VertexBuffers;
	FRawStaticIndexBuffer IndexBuffer;
	TArray<FStaticMeshSection> Sections;

	int32 GetNumVertices() const { return (int32)VertexBuffers.PositionVertexBuffer.GetNumVertices(); }
	int32 GetNumTriangles() const { return IndexBuffer.GetNumIndices() / 3; }
};

// The geometry of every LOD and the bounds of the first.
struct ENGINE_API FStaticMeshRenderData
{
	TArray<FStaticMeshLODResources> LODResources;
	FBoxSphereBounds Bounds;
};

/**
 * A mesh of triangles: vertex positions and indices per LOD, split into sections. A triangle
 * (A, B, C) faces the side its normal (C - A) ^ (B - A) points to, the engine's winding.
 */
UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh();
	virtual ~UStaticMesh() override;

	/** The box around the mesh. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	FBox GetBoundingBox() const { return GetBounds().GetBox(); }

	/** The box and sphere around the mesh. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	FBoxSphereBounds GetBounds() const;

	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumLODs() const;

	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumSections(int32 InLOD) const;

	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumVertices(int32 LODIndex) const;

	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumTriangles(int32 LODIndex) const;

	FStaticMeshRenderData* GetRenderData() const { return RenderData.Get(); }
	// Replaces the geometry of one LOD (the LOD list grows to hold it).
	void SetLODGeometry(int32 LODIndex, const TArray<FVector3f>& Positions, const TArray<uint32>& Indices, const TArray<FStaticMeshSection>& Sections);
	// Takes the geometry in after it changed: bounds from LOD 0 and a new collision structure.
	void InitResources();
	// Whether every edge of LOD 0 borders exactly two triangles: the mesh encloses a volume.
	bool IsClosed() const { return bClosed; }
	// The structure traces run against: LOD 0's triangles with collision, made on first use.
	const FTriangleMeshBVH* GetCollisionBVH() const;
	// Counts every change of the geometry, so users of cached data know when to renew it.
	uint32 GetGeometryRevision() const { return GeometryRevision; }

private:
	TUniquePtr<FStaticMeshRenderData> RenderData;
	mutable TSharedPtr<FTriangleMeshBVH> CollisionBVH;
	uint32 GeometryRevision = 0;
	bool bClosed = false;
};
