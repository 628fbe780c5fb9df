#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"
#include "MeshDescription.h"
#include "StaticMesh.generated.h"

class FTriangleMeshBVH;
class UAssetImportData;
class UBodySetup;
class UMaterialInterface;
class UStaticMeshSocket;

/** How the texel density of a material's UV channels was measured on the mesh. */
USTRUCT(BlueprintType)
struct ENGINE_API FMeshUVChannelInfo
{
	GENERATED_BODY()

	UPROPERTY()
	bool bInitialized = false;

	UPROPERTY()
	bool bOverrideDensities = false;

	UPROPERTY()
	TArray<float> LocalUVDensities;
};

/** A material slot of a static mesh: the material, the slot's name and the name the import gave it. */
USTRUCT(BlueprintType)
struct ENGINE_API FStaticMaterial
{
	GENERATED_BODY()

	FStaticMaterial() = default;
	FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName, FName InImportedMaterialSlotName)
		: MaterialInterface(InMaterialInterface), MaterialSlotName(InMaterialSlotName), ImportedMaterialSlotName(InImportedMaterialSlotName)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = StaticMesh)
	UMaterialInterface* MaterialInterface = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = StaticMesh)
	FName MaterialSlotName;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = StaticMesh)
	FName ImportedMaterialSlotName;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = StaticMesh)
	FMeshUVChannelInfo UVChannelData;
};

/** The settings of one section of one LOD: its material slot, collision and shadow. */
USTRUCT()
struct ENGINE_API FMeshSectionInfo
{
	GENERATED_BODY()

	FMeshSectionInfo() = default;
	explicit FMeshSectionInfo(int32 InMaterialIndex) : MaterialIndex(InMaterialIndex) {}

	UPROPERTY()
	int32 MaterialIndex = 0;

	UPROPERTY()
	bool bEnableCollision = true;

	UPROPERTY()
	bool bCastShadow = true;

	UPROPERTY()
	bool bVisibleInRayTracing = true;
};

/** The section settings of every LOD, by LOD and section index. */
USTRUCT()
struct ENGINE_API FMeshSectionInfoMap
{
	GENERATED_BODY()

	/** Settings by key: LOD index in the upper 16 bits, section index in the lower. */
	UPROPERTY()
	TMap<uint32, FMeshSectionInfo> Map;

	// The settings of a section; a section without any uses its own index as material slot.
	FMeshSectionInfo Get(int32 LODIndex, int32 SectionIndex) const;
	void Set(int32 LODIndex, int32 SectionIndex, const FMeshSectionInfo& Info);
	bool IsValidSection(int32 LODIndex, int32 SectionIndex) const;
	int32 GetSectionNumber(int32 LODIndex) const;
	void Clear() { Map.Empty(); }
};

/** How a LOD is built from its source data. */
USTRUCT(BlueprintType)
struct ENGINE_API FMeshBuildSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bUseMikkTSpace = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bRecomputeNormals = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bRecomputeTangents = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bRemoveDegenerates = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bUseHighPrecisionTangentBasis = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bUseFullPrecisionUVs = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bGenerateLightmapUVs = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	int32 SrcLightmapIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	int32 DstLightmapIndex = 1;
};

/** How a LOD is made by reducing another: the share of triangles and vertices it keeps. */
USTRUCT(BlueprintType)
struct ENGINE_API FMeshReductionSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = ReductionSettings)
	float PercentTriangles = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = ReductionSettings)
	float PercentVertices = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = ReductionSettings)
	float MaxDeviation = 0.0f;

	/** The LOD whose geometry is reduced. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = ReductionSettings)
	int32 BaseLODModel = 0;
};

/** The source geometry of a LOD as imported or committed, kept with the mesh. */
USTRUCT()
struct ENGINE_API FRawMeshBulkData
{
	GENERATED_BODY()

	UPROPERTY()
	FMeshDescription MeshDescription;

	/** Names this version of the data: new for every change, or made from the data's hash. */
	UPROPERTY()
	FGuid Guid;

	/** Whether Guid was made from the data's hash. */
	UPROPERTY()
	bool bGuidIsHash = false;

	int64 GetBulkDataSize() const { return MeshDescription.IsEmpty() ? 0 : MeshDescription.GetDataSize(); }
	bool IsEmpty() const { return GetBulkDataSize() == 0; }
	void Empty() { MeshDescription.Empty(); }
	// The identifier of this version of the data: the Guid's digits, followed by "X" when made from the hash.
	FString GetIdString() const;
	// Gives the data a new identifier of its own.
	void UseNewGuid();
	// Makes the identifier from the SHA-1 of the data, so equal data gets equal identifiers.
	void UseHashAsGuid();
};

/** One LOD's source: its geometry (empty for a LOD made by reduction) and how it is built. */
USTRUCT()
struct ENGINE_API FStaticMeshSourceModel
{
	GENERATED_BODY()

	UPROPERTY()
	FRawMeshBulkData RawMeshBulkData;

	UPROPERTY(EditAnywhere, Category = BuildSettings)
	FMeshBuildSettings BuildSettings;

	UPROPERTY(EditAnywhere, Category = ReductionSettings)
	FMeshReductionSettings ReductionSettings;

	UPROPERTY(EditAnywhere, Category = ReductionSettings)
	float ScreenSize = 0.0f;
};

/** Whether the mesh is rendered as Nanite geometry. */
USTRUCT(BlueprintType)
struct ENGINE_API FMeshNaniteSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Nanite)
	bool bEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Nanite)
	float PercentTriangles = 1.0f;
};

/** What CommitMeshDescription does besides taking the description in. */
struct FCommitMeshDescriptionParams
{
	bool bMarkPackageDirty = true;
	bool bUseHashAsGuid = false;
};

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

	UFUNCTION(BlueprintCallable, Category = "StaticMesh", meta = (ScriptName = "GetNumLods"))
	int32 GetNumLODs() const;

	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumSections(int32 InLOD) const;

	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumVertices(int32 LODIndex) const;

	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	int32 GetNumTriangles(int32 LODIndex) const;

	FStaticMeshRenderData* GetRenderData() const { return RenderData.Get(); }

	const TArray<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }
	TArray<FStaticMaterial>& GetStaticMaterials() { return StaticMaterials; }
	void SetStaticMaterials(const TArray<FStaticMaterial>& InStaticMaterials) { StaticMaterials = InStaticMaterials; }
	FMeshSectionInfoMap& GetSectionInfoMap() { return SectionInfoMap; }
	const FMeshSectionInfoMap& GetSectionInfoMap() const { return SectionInfoMap; }
	UAssetImportData* GetAssetImportData() const { return AssetImportData; }
	void SetAssetImportData(UAssetImportData* InAssetImportData) { AssetImportData = InAssetImportData; }
	UBodySetup* GetBodySetup() const { return BodySetup; }
	// Makes the mesh's body setup when it has none.
	void CreateBodySetup();
	const FGuid& GetLightingGuid() const { return LightingGuid; }
	void SetLightingGuid(const FGuid& InLightingGuid = FGuid::NewGuid()) { LightingGuid = InLightingGuid; }

	TArray<FStaticMeshSourceModel>& GetSourceModels() { return SourceModels; }
	const TArray<FStaticMeshSourceModel>& GetSourceModels() const { return SourceModels; }
	FStaticMeshSourceModel& GetSourceModel(int32 Index) { return SourceModels[Index]; }
	const FStaticMeshSourceModel& GetSourceModel(int32 Index) const { return SourceModels[Index]; }
	int32 GetNumSourceModels() const { return SourceModels.Num(); }
	FStaticMeshSourceModel& AddSourceModel();
	void SetNumSourceModels(int32 Num);
	// Gives a LOD's source model the description (the list of source models grows to hold it).
	FMeshDescription* CreateMeshDescription(int32 LODIndex, FMeshDescription MeshDescription);
	FMeshDescription* GetMeshDescription(int32 LODIndex);
	// Takes a LOD's new description in: marks the package dirty when asked.
	void CommitMeshDescription(int32 LODIndex, const FCommitMeshDescriptionParams& Params = FCommitMeshDescriptionParams());
	// Whether a LOD is made by reducing another: its reduction settings keep less than everything.
	bool IsReductionActive(int32 LODIndex) const;
	// Makes the render data of every LOD from the source models (reducing where asked), the
	// section settings of new sections, the bounds and collision. A mesh without source models
	// keeps the geometry it was given directly.
	void Build(bool bInSilent = false, TArray<FText>* OutErrors = nullptr);

	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
	virtual void PostLoad() override;

	/** The mesh's material slots. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	TArray<FStaticMaterial> StaticMaterials;

	/** The places other things attach to, in order. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	TArray<UStaticMeshSocket*> Sockets;

	/** Whether the mesh renders as Nanite geometry; a change rebuilds the mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	FMeshNaniteSettings NaniteSettings;

	/** The version of the importer the mesh came from. */
	UPROPERTY()
	int32 ImportVersion = 0;

	/** The UV channel the light map uses. */
	UPROPERTY(EditAnywhere, Category = StaticMesh)
	int32 LightMapCoordinateIndex = 0;
	// Replaces the geometry of one LOD (the LOD list grows to hold it).
	void SetLODGeometry(int32 LODIndex, const TArray<FVector3f>& Positions, const TArray<uint32>& Indices, const TArray<FStaticMeshSection>& Sections);
	// Takes the geometry in after it changed: bounds from LOD 0 and a new collision structure.
	void InitResources();
	// Whether every edge of LOD 0 borders exactly two triangles: the mesh encloses a volume. Worked
	// out when first asked after the geometry was taken in, as the collision structure is.
	bool IsClosed() const;
	// The structure traces run against: LOD 0's triangles with collision, made on first use.
	const FTriangleMeshBVH* GetCollisionBVH() const;
	// Counts every change of the geometry, so users of cached data know when to renew it.
	uint32 GetGeometryRevision() const { return GeometryRevision; }

private:
	// The render data of one LOD from its description (or its base LOD's, reduced as its settings ask).
	void BuildLOD(int32 LODIndex);

	UPROPERTY()
	TArray<FStaticMeshSourceModel> SourceModels;

	UPROPERTY()
	FMeshSectionInfoMap SectionInfoMap;

	UPROPERTY()
	UAssetImportData* AssetImportData = nullptr;

	UPROPERTY()
	UBodySetup* BodySetup = nullptr;

	UPROPERTY()
	FGuid LightingGuid;

	TUniquePtr<FStaticMeshRenderData> RenderData;
	mutable TSharedPtr<FTriangleMeshBVH> CollisionBVH;
	uint32 GeometryRevision = 0;
	mutable TOptional<bool> ClosedSurfaceCache;
};
