// The static-mesh services of the asset functions: the mesh's data key, and the material slot of
// each section of a level of detail, read and changed.
#include "PythonInterface/PythonBPLib.h"
#include "Containers/StringConv.h"
#include "Engine/StaticMesh.h"
#include "Kestrix.h"
#include "Misc/SecureHash.h"
#include "PythonInterface/StaticMeshSectionEdit.h"

namespace
{
	// The text one level of detail feeds to the data key: its index, then its raw data's
	// identifier, or "REDUCELOD" for a level made by reduction.
	FString DataKeyTextOfLOD(const FStaticMeshSourceModel& SourceModel, int32 LODIndex)
	{
		const FRawMeshBulkData& BulkData = SourceModel.RawMeshBulkData;
		return FString::Printf(TEXT("%d_"), LODIndex) + (BulkData.GetBulkDataSize() != 0 ? BulkData.GetIdString() : FString(TEXT("REDUCELOD")));
	}

	// Feeds the text as the engine's wide characters do: UTF-16 code units, little-endian, with
	// the terminating zero unit.
	void UpdateWithWideText(FSHA1& Sha, const FString& Text)
	{
		const FTCHARToUTF16 Wide(*Text);
		TArray<uint8> Bytes;
		for (int32 Unit = 0; Unit <= Wide.Length(); ++Unit)
		{
			Bytes.Add((uint8)(Wide.Get()[Unit] & 0xFF));
			Bytes.Add((uint8)(Wide.Get()[Unit] >> 8));
		}
		Sha.Update(Bytes.GetData(), Bytes.Num());
	}
}

bool UPythonBPLib::GetStaticMeshDataKey(UStaticMesh* Mesh, FString& OutDataKey)
{
	OutDataKey.Empty();
	if (!Mesh || Mesh->GetSourceModels().Num() == 0) { return false; }
	FSHA1 Sha;
	for (int32 LODIndex = 0; LODIndex < Mesh->GetSourceModels().Num(); ++LODIndex)
	{
		UpdateWithWideText(Sha, DataKeyTextOfLOD(Mesh->GetSourceModel(LODIndex), LODIndex));
	}
	OutDataKey = Sha.Finalize().ToGuid().ToString(EGuidFormats::Digits);
	return true;
}

void UPythonBPLib::GetStaticMeshSectionInfo(UStaticMesh* Mesh, int32 LodLevel, TArray<int32>& OutMaterialIndexs)
{
	if (!Mesh) { return; }
	OutMaterialIndexs.Empty();
	const int32 NumLODs = Mesh->GetNumLODs();
	// A negative level is no level of the mesh either.
	if (LodLevel < 0 || LodLevel >= NumLODs)
	{
		UE_LOG(VadadiDO, Warning, TEXT("LodLevel:%d need less then MeshNumLODs %d"), LodLevel, NumLODs);
		return;
	}
	for (int32 Section = 0; Section < Mesh->GetNumSections(LodLevel); ++Section)
	{
		OutMaterialIndexs.Add(Mesh->GetSectionInfoMap().Get(LodLevel, Section).MaterialIndex);
	}
}

void UPythonBPLib::SetStaticMeshLODMaterialID(UStaticMesh* Mesh, int32 LodLevel, int32 SectionIndex, int32 IDInMeshStaticMaterial, bool bModifyImmediately)
{
	if (!Mesh || IDInMeshStaticMaterial < 0 || IDInMeshStaticMaterial >= Mesh->GetStaticMaterials().Num() || !Mesh->GetRenderData()) { return; }
	const TArray<FStaticMeshLODResources>& LODs = Mesh->GetRenderData()->LODResources;
	if (!LODs.IsValidIndex(LodLevel))
	{
		UE_LOG(VadadiDO, Error, TEXT("RenderData null or invalid LODLevel %d"), LodLevel);
		return;
	}
	if (!LODs[LodLevel].Sections.IsValidIndex(SectionIndex))
	{
		UE_LOG(VadadiDO, Error, TEXT("Not invalid SectionIndex %d"), SectionIndex);
		return;
	}
	if (bModifyImmediately)
	{
		StaticMeshSectionEdit::SetSectionMaterialIndex(Mesh, LodLevel, SectionIndex, IDInMeshStaticMaterial);
		Mesh->Modify();
		Mesh->PostEditChange();
		return;
	}
	FMeshSectionInfo Info = Mesh->GetSectionInfoMap().Get(LodLevel, SectionIndex);
	Info.MaterialIndex = IDInMeshStaticMaterial;
	Mesh->GetSectionInfoMap().Set(LodLevel, SectionIndex, Info);
}
