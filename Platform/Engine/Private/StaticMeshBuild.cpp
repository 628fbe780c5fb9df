// Building a static mesh's render data from its source models, and its section settings.
#include "Engine/StaticMesh.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/Package.h"
#include "Misc/SecureHash.h"
#include <meshoptimizer.h>

DEFINE_LOG_CATEGORY_STATIC(LogStaticMesh, Log, All);

namespace
{
	uint32 SectionKey(int32 LODIndex, int32 SectionIndex)
	{
		// The LOD goes in the upper 16 bits and the section in the lower 16, so LOD 2, section 3
		// gives 131075. GetSectionNumber relies on this split, and section indices past 65535 wrap
		// onto lower ones.
		return ((uint32)LODIndex << 16) | ((uint32)SectionIndex & 0xFFFF);
	}

	// One LOD's geometry, sections in polygon-group order, before it goes into the render data.
	struct FBuiltLOD
	{
		TArray<FVector3f> Positions;
		TArray<uint32> Indices;
		// Parallel to Sections: the polygon group each section came from, used later to look up
		// the section's material slot name.
		TArray<int32> SectionGroups;
		TArray<FStaticMeshSection> Sections;
	};

	// The triangles of the description, grouped by polygon group in one pass; a group without
	// triangles makes no section.
	FBuiltLOD SplitIntoSections(const FMeshDescription& Description, bool bRemoveDegenerates)
	{
		FBuiltLOD Built;
		Built.Positions.Reserve(Description.GetVertexCount());
		for (const FVector& Position : Description.VertexPositions) { Built.Positions.Add(FVector3f(Position)); }
		TArray<TArray<int32>> TrianglesOfGroup;
		TrianglesOfGroup.SetNum(Description.GetPolygonGroupCount());
		for (int32 Triangle = 0; Triangle < Description.GetPolygonCount(); ++Triangle)
		{
			if (bRemoveDegenerates && Description.IsTriangleDegenerate(Triangle)) { continue; }
			TrianglesOfGroup[Description.TrianglePolygonGroups[Triangle]].Add(Triangle);
		}
		for (int32 Group = 0; Group < TrianglesOfGroup.Num(); ++Group)
		{
			// Empty groups are skipped, so section and group numbers can differ: if only groups 0
			// and 2 have triangles, sections 0 and 1 get SectionGroups [0, 2].
			if (TrianglesOfGroup[Group].Num() == 0) { continue; }
			FStaticMeshSection Section;
			Section.FirstIndex = (uint32)Built.Indices.Num();
			Section.NumTriangles = (uint32)TrianglesOfGroup[Group].Num();
			for (const int32 Triangle : TrianglesOfGroup[Group])
			{
				for (int32 Corner = 0; Corner < 3; ++Corner) { Built.Indices.Add((uint32)Description.TriangleVertices[Triangle * 3 + Corner]); }
			}
			Built.Sections.Add(Section);
			Built.SectionGroups.Add(Group);
		}
		return Built;
	}

	// The first material slot of each imported slot name.
	TMap<FName, int32> SlotsByImportedName(const TArray<FStaticMaterial>& StaticMaterials)
	{
		TMap<FName, int32> Slots;
		for (int32 Slot = 0; Slot < StaticMaterials.Num(); ++Slot)
		{
			// A duplicate name keeps its first slot, so names [A, B, A] give A→0 and B→1.
			if (!Slots.Contains(StaticMaterials[Slot].ImportedMaterialSlotName)) { Slots.Add(StaticMaterials[Slot].ImportedMaterialSlotName, Slot); }
		}
		return Slots;
	}

	// Reduces every section on its own to the share of triangles the settings keep.
	void Reduce(FBuiltLOD& Built, const FMeshReductionSettings& Settings)
	{
		// The stricter of the two percentages wins: 0.5 for triangles and 0.25 for vertices keep
		// 25%.
		const float Keep = FMath::Clamp(FMath::Min(Settings.PercentTriangles, Settings.PercentVertices), 0.0f, 1.0f);
		TArray<uint32> Reduced;
		for (FStaticMeshSection& Section : Built.Sections)
		{
			const size_t IndexCount = (size_t)Section.NumTriangles * 3;
			// At least one triangle is targeted: 10 triangles at 0.25 floor to 2, a target of 6
			// indices.
			const size_t Target = (size_t)FMath::Max(1, FMath::FloorToInt(Section.NumTriangles * Keep)) * 3;
			TArray<uint32> Out;
			Out.SetNum((int32)IndexCount);
			// Each section is simplified on its own against the shared position buffer. The
			// returned count can stay above the target but never exceeds the input, which is why
			// Out is sized to IndexCount.
			const size_t Kept = meshopt_simplify(Out.GetData(), Built.Indices.GetData() + Section.FirstIndex, IndexCount,
				&Built.Positions[0].X, (size_t)Built.Positions.Num(), sizeof(FVector3f), Target, 1.0f, 0, nullptr);
			// Sections are repacked back to back, in their order, into the new index list.
			Section.FirstIndex = (uint32)Reduced.Num();
			Section.NumTriangles = (uint32)(Kept / 3);
			for (size_t Index = 0; Index < Kept; ++Index) { Reduced.Add(Out[(int32)Index]); }
		}
		Built.Indices = MoveTemp(Reduced);
	}

	// Drops the vertices no triangle uses and fills in each section's vertex range.
	void CompactVertices(FBuiltLOD& Built)
	{
		TArray<int32> Remap;
		Remap.Init(INDEX_NONE, Built.Positions.Num());
		TArray<FVector3f> Positions;
		for (FStaticMeshSection& Section : Built.Sections)
		{
			Section.MinVertexIndex = MAX_uint32;
			Section.MaxVertexIndex = 0;
			for (uint32 Index = Section.FirstIndex; Index < Section.FirstIndex + Section.NumTriangles * 3; ++Index)
			{
				uint32& Vertex = Built.Indices[(int32)Index];
				// Vertices are renumbered in order of first use across all sections, so a vertex
				// shared by two sections is kept once: section indices [7, 3, 7] become [0, 1, 0]
				// with range 0–1.
				if (Remap[(int32)Vertex] == INDEX_NONE) { Remap[(int32)Vertex] = Positions.Add(Built.Positions[(int32)Vertex]); }
				Vertex = (uint32)Remap[(int32)Vertex];
				Section.MinVertexIndex = FMath::Min(Section.MinVertexIndex, Vertex);
				Section.MaxVertexIndex = FMath::Max(Section.MaxVertexIndex, Vertex);
			}
			// A section that reduction left without triangles would keep MinVertexIndex at
			// MAX_uint32, so it is set to 0.
			if (Section.NumTriangles == 0) { Section.MinVertexIndex = 0; }
		}
		Built.Positions = MoveTemp(Positions);
	}
}

FMeshSectionInfo FMeshSectionInfoMap::Get(int32 LODIndex, int32 SectionIndex) const
{
	const FMeshSectionInfo* Info = Map.Find(SectionKey(LODIndex, SectionIndex));
	// Without a stored entry, a default built from the section index is returned and is not
	// stored.
	return Info ? *Info : FMeshSectionInfo(SectionIndex);
}

void FMeshSectionInfoMap::Set(int32 LODIndex, int32 SectionIndex, const FMeshSectionInfo& Info)
{
	Map.Add(SectionKey(LODIndex, SectionIndex), Info);
}

bool FMeshSectionInfoMap::IsValidSection(int32 LODIndex, int32 SectionIndex) const
{
	return Map.Contains(SectionKey(LODIndex, SectionIndex));
}

int32 FMeshSectionInfoMap::GetSectionNumber(int32 LODIndex) const
{
	int32 Count = 0;
	for (const auto& Pair : Map)
	{
		// Counts the entries stored for the LOD, not the built sections, by scanning the whole
		// map.
		if ((int32)(Pair.Key >> 16) == LODIndex) { ++Count; }
	}
	return Count;
}

FString FRawMeshBulkData::GetIdString() const
{
	// The X suffix keeps a hash-derived id from matching a random id with the same GUID.
	return Guid.ToString() + (bGuidIsHash ? TEXT("X") : TEXT(""));
}

void FRawMeshBulkData::UseNewGuid()
{
	Guid = FGuid::NewGuid();
	bGuidIsHash = false;
}

void FRawMeshBulkData::UseHashAsGuid()
{
	FSHA1 Sha;
	const auto Feed = [&Sha](const void* Data, int64 Size) { Sha.Update(static_cast<const uint8*>(Data), (uint64)Size); };
	// Only geometry and slot names are hashed, so identical source data gives an identical id
	// whatever the build or reduction settings.
	Feed(MeshDescription.VertexPositions.GetData(), MeshDescription.VertexPositions.Num() * (int64)sizeof(FVector));
	Feed(MeshDescription.TriangleVertices.GetData(), MeshDescription.TriangleVertices.Num() * (int64)sizeof(int32));
	Feed(MeshDescription.TrianglePolygonGroups.GetData(), MeshDescription.TrianglePolygonGroups.Num() * (int64)sizeof(int32));
	for (const FName& SlotName : MeshDescription.PolygonGroupMaterialSlotNames)
	{
		const FString Text = SlotName.ToString();
		// Each name is fed with its terminating null, so the names "AB","C" and "A","BC" hash
		// differently.
		Feed(*Text, (Text.Len() + 1) * (int64)sizeof(TCHAR));
	}
	Guid = Sha.Finalize().ToGuid();
	bGuidIsHash = true;
}

FStaticMeshSourceModel& UStaticMesh::AddSourceModel()
{
	return SourceModels.AddDefaulted_GetRef();
}

void UStaticMesh::SetNumSourceModels(int32 Num)
{
	SourceModels.SetNum(FMath::Max(0, Num));
}

FMeshDescription* UStaticMesh::CreateMeshDescription(int32 LODIndex, FMeshDescription MeshDescription)
{
	if (LODIndex < 0) { return nullptr; }
	// Grows the source model list so that LODIndex exists. The returned pointer points into
	// SourceModels, and a reallocation of that array invalidates it.
	if (SourceModels.Num() <= LODIndex) { SourceModels.SetNum(LODIndex + 1); }
	SourceModels[LODIndex].RawMeshBulkData.MeshDescription = MoveTemp(MeshDescription);
	SourceModels[LODIndex].RawMeshBulkData.UseNewGuid();
	return &SourceModels[LODIndex].RawMeshBulkData.MeshDescription;
}

FMeshDescription* UStaticMesh::GetMeshDescription(int32 LODIndex)
{
	// Null for an index out of range or for empty source data.
	return SourceModels.IsValidIndex(LODIndex) && !SourceModels[LODIndex].RawMeshBulkData.IsEmpty() ? &SourceModels[LODIndex].RawMeshBulkData.MeshDescription : nullptr;
}

void UStaticMesh::CommitMeshDescription(int32 LODIndex, const FCommitMeshDescriptionParams& Params)
{
	if (!SourceModels.IsValidIndex(LODIndex)) { return; }
	FRawMeshBulkData& BulkData = SourceModels[LODIndex].RawMeshBulkData;
	if (Params.bUseHashAsGuid) { BulkData.UseHashAsGuid(); }
	else { BulkData.UseNewGuid(); }
	if (Params.bMarkPackageDirty) { MarkPackageDirty(); }
}

bool UStaticMesh::IsReductionActive(int32 LODIndex) const
{
	if (!SourceModels.IsValidIndex(LODIndex)) { return false; }
	const FMeshReductionSettings& Settings = SourceModels[LODIndex].ReductionSettings;
	// Any kept share below 100% or any positive allowed deviation counts as active.
	return Settings.PercentTriangles < 1.0f || Settings.PercentVertices < 1.0f || Settings.MaxDeviation > 0.0f;
}

void UStaticMesh::CreateBodySetup()
{
	if (!BodySetup) { BodySetup = NewObject<UBodySetup>(this, NAME_None, RF_Transactional | RF_Public); }
}

void UStaticMesh::BuildLOD(int32 LODIndex)
{
	// LODIndex is not checked, so callers must pass an index within SourceModels.
	const FStaticMeshSourceModel& Source = SourceModels[LODIndex];
	int32 DataLOD = LODIndex;
	// An empty LOD above 0 borrows data from BaseLODModel, clamped below itself and walked down to
	// a non-empty LOD: LOD 3 with base 5 tries 2, then 1 if 2 is empty. Its own build and
	// reduction settings still apply to the borrowed data.
	if (Source.RawMeshBulkData.IsEmpty() && LODIndex > 0)
	{
		DataLOD = FMath::Clamp(Source.ReductionSettings.BaseLODModel, 0, LODIndex - 1);
		while (DataLOD > 0 && SourceModels[DataLOD].RawMeshBulkData.IsEmpty()) { --DataLOD; }
	}
	const FMeshDescription& Description = SourceModels[DataLOD].RawMeshBulkData.MeshDescription;
	FBuiltLOD Built;
	// Inconsistent data leaves Built empty, so SetLODGeometry clears the LOD instead of building
	// it.
	if (Description.IsConsistent())
	{
		Built = SplitIntoSections(Description, Source.BuildSettings.bRemoveDegenerates);
		if (IsReductionActive(LODIndex) && Built.Positions.Num() > 0) { Reduce(Built, Source.ReductionSettings); }
		CompactVertices(Built);
	}
	else
	{
		UE_LOG(LogStaticMesh, Warning, TEXT("%s: the source data of LOD %d names vertices or groups it does not have; the LOD is left empty"), *GetPathName(), LODIndex);
	}
	const TMap<FName, int32> Slots = SlotsByImportedName(StaticMaterials);
	for (int32 Section = 0; Section < Built.Sections.Num(); ++Section)
	{
		// Section info is created only the first time, from the group's slot name or else the
		// section index, so later edits to it survive rebuilds. It is keyed by built section
		// number, which shifts if empty groups change.
		if (!SectionInfoMap.IsValidSection(LODIndex, Section))
		{
			const int32* Slot = Slots.Find(Description.PolygonGroupMaterialSlotNames[Built.SectionGroups[Section]]);
			SectionInfoMap.Set(LODIndex, Section, FMeshSectionInfo(Slot ? *Slot : Section));
		}
		const FMeshSectionInfo Info = SectionInfoMap.Get(LODIndex, Section);
		Built.Sections[Section].MaterialIndex = Info.MaterialIndex;
		Built.Sections[Section].bCastShadow = Info.bCastShadow;
		Built.Sections[Section].bEnableCollision = Info.bEnableCollision;
	}
	SetLODGeometry(LODIndex, Built.Positions, Built.Indices, Built.Sections);
}

void UStaticMesh::Build(bool bInSilent, TArray<FText>* OutErrors)
{
	if (SourceModels.Num() > 0)
	{
		// The LOD list is emptied and rebuilt in order before InitResources, so bounds and caches
		// follow the new LOD 0. With no source models, the old render data stays and only
		// InitResources runs.
		GetRenderData()->LODResources.Empty();
		for (int32 LODIndex = 0; LODIndex < SourceModels.Num(); ++LODIndex) { BuildLOD(LODIndex); }
	}
	InitResources();
}

void UStaticMesh::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	Build(true);
}

void UStaticMesh::PostLoad()
{
	Super::PostLoad();
	Build(true);
}
