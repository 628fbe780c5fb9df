#include "PythonInterface/PythonMeshLib.h"
#include "PythonBPLibUtils.h"
#include "PythonInterface/StaticMeshSectionEdit.h"
#include "Kestrix.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Engine/StaticMeshSocket.h"
#include "Factories/FbxStaticMeshImportData.h"
#include "Materials/MaterialInterface.h"
#include "Math/Sphere.h"
#include "Misc/PackageName.h"
#include "PhysicsEngine/BodySetup.h"
#include "ProceduralMeshComponent.h"
#include "ProceduralMeshConversion.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

namespace
{
	// The mesh's FBX import record; null when it has none or another kind.
	UFbxStaticMeshImportData* GetFbxImportData(const UStaticMesh* Mesh)
	{
		return Mesh ? Cast<UFbxStaticMeshImportData>(Mesh->GetAssetImportData()) : nullptr;
	}

	void AppendNames(const TArray<FName>& Names, TArray<FString>& OutStrings)
	{
		for (const FName& Name : Names) { OutStrings.Add(Name.ToString()); }
	}

	// Whether the render data has that section in that LOD.
	bool HasRenderSection(const UStaticMesh* Mesh, int32 LODIndex, int32 SectionIndex)
	{
		const FStaticMeshRenderData* RenderData = Mesh->GetRenderData();
		return RenderData && RenderData->LODResources.IsValidIndex(LODIndex) && RenderData->LODResources[LODIndex].Sections.IsValidIndex(SectionIndex);
	}

	// Whether an asset of that name is in the package, in memory or on disk.
	bool DoesAssetExist(const FString& PackageName, const FString& AssetName)
	{
		const UPackage* Package = FindPackage(nullptr, *PackageName);
		if (Package && StaticFindObject(UObject::StaticClass(), const_cast<UPackage*>(Package), *AssetName)) { return true; }
		FString Filename;
		return FPackageName::DoesPackageExist(PackageName, &Filename) && !Filename.IsEmpty();
	}

	void CopySimpleCollision(UStaticMesh* StaticMesh, const UBodySetup* FromBodySetup)
	{
		StaticMesh->CreateBodySetup();
		UBodySetup* NewBodySetup = StaticMesh->GetBodySetup();
		NewBodySetup->BodySetupGuid = FGuid::NewGuid();
		NewBodySetup->AggGeom.ConvexElems = FromBodySetup->AggGeom.ConvexElems;
		NewBodySetup->bGenerateMirroredCollision = false;
		NewBodySetup->bDoubleSidedGeometry = true;
		NewBodySetup->CollisionTraceFlag = ECollisionTraceFlag::CTF_UseDefault;
		NewBodySetup->CreatePhysicsMeshes();
	}

	// One material slot per distinct material of the sections, in order of first use.
	void AddSectionMaterials(UStaticMesh* StaticMesh, UProceduralMeshComponent* ProcMeshComp)
	{
		TSet<UMaterialInterface*> Materials;
		for (int32 SectionIndex = 0; SectionIndex < ProcMeshComp->GetNumSections(); ++SectionIndex)
		{
			Materials.Add(ProcMeshComp->GetMaterial(SectionIndex));
		}
		for (UMaterialInterface* Material : Materials)
		{
			const FName SlotName = Material ? Material->GetFName() : FName(NAME_None);
			StaticMesh->GetStaticMaterials().Add(FStaticMaterial(Material, SlotName, SlotName));
		}
	}
}

void UPythonMeshLib::ApplyNanite(UStaticMesh* StaticMesh, bool bEnableNanite)
{
	if (!StaticMesh || StaticMesh->NaniteSettings.bEnabled == bEnableNanite) { return; }
	StaticMesh->Modify(true);
	StaticMesh->NaniteSettings.bEnabled = bEnableNanite;
	StaticMesh->PostEditChange();
}

UStaticMesh* UPythonMeshLib::ConvertProceduralMeshToStaticMesh(UProceduralMeshComponent* ProcMeshComp, FString PackagePath, bool bRecomputeNormals,
	bool bRecomputeTangents, bool bRemoveDegenerates, bool bUseHighPrecisionTangentBasis, bool bUseFullPrecisionUVs, bool bGenerateLightmapUVs)
{
	if (!ProcMeshComp) { return nullptr; }
	FText Reason;
	if (!FPackageName::IsValidLongPackageName(PackagePath, false, &Reason))
	{
		UE_LOG(PythonMesh, Warning, TEXT("ConvertProceduralMeshToStaticMesh: %s is not a package path: %s"), *PackagePath, *Reason.ToString());
		return nullptr;
	}
	const FString AssetName = FPackageName::GetLongPackageAssetName(PackagePath);
	FMeshDescription MeshDescription = BuildMeshDescription(ProcMeshComp);
	if (MeshDescription.GetPolygonCount() == 0) { return nullptr; }
	if (DoesAssetExist(PackagePath, AssetName))
	{
		UE_LOG(PythonMesh, Warning, TEXT("ConvertProceduralMeshToStaticMesh: %s exists already and is not overwritten."), *PackagePath);
		return nullptr;
	}
	UPackage* Package = CreatePackage(*PackagePath);
	UStaticMesh* StaticMesh = NewObject<UStaticMesh>(Package, FName(*AssetName), RF_Public | RF_Standalone);
	StaticMesh->InitResources();
	StaticMesh->SetLightingGuid();

	FStaticMeshSourceModel& SourceModel = StaticMesh->AddSourceModel();
	SourceModel.BuildSettings.bRecomputeNormals = bRecomputeNormals;
	SourceModel.BuildSettings.bRecomputeTangents = bRecomputeTangents;
	SourceModel.BuildSettings.bRemoveDegenerates = bRemoveDegenerates;
	SourceModel.BuildSettings.bUseHighPrecisionTangentBasis = bUseHighPrecisionTangentBasis;
	SourceModel.BuildSettings.bUseFullPrecisionUVs = bUseFullPrecisionUVs;
	SourceModel.BuildSettings.bGenerateLightmapUVs = bGenerateLightmapUVs;
	SourceModel.BuildSettings.SrcLightmapIndex = 0;
	SourceModel.BuildSettings.DstLightmapIndex = 1;
	StaticMesh->CreateMeshDescription(0, MoveTemp(MeshDescription));
	StaticMesh->CommitMeshDescription(0);

	if (!ProcMeshComp->bUseComplexAsSimpleCollision && ProcMeshComp->GetBodySetup())
	{
		CopySimpleCollision(StaticMesh, ProcMeshComp->GetBodySetup());
	}
	AddSectionMaterials(StaticMesh, ProcMeshComp);

	StaticMesh->ImportVersion = 1;
	StaticMesh->Build(false);
	StaticMesh->PostEditChange();
	FAssetRegistryModule::GetRegistry().AssetCreated(StaticMesh);
	return StaticMesh;
}

bool UPythonMeshLib::GetImportedOriginalMatNames(UStaticMesh* Mesh, TArray<FString>& OutMaterialNames)
{
	if (!Mesh) { return false; }
	OutMaterialNames.Empty();
	const UFbxStaticMeshImportData* ImportData = GetFbxImportData(Mesh);
	if (!ImportData) { return false; }
	AppendNames(ImportData->ImportMaterialOriginalNameData, OutMaterialNames);
	return true;
}

int32 UPythonMeshLib::GetOriginalLodDataCount(UStaticMesh* Mesh)
{
	const UFbxStaticMeshImportData* ImportData = GetFbxImportData(Mesh);
	return ImportData ? ImportData->ImportMeshLodData.Num() : -1;
}

bool UPythonMeshLib::GetOriginalLodMatNames(UStaticMesh* Mesh, int32 LODLevel, TArray<FString>& OutMaterialNames)
{
	if (!Mesh) { return false; }
	OutMaterialNames.Empty();
	const UFbxStaticMeshImportData* ImportData = GetFbxImportData(Mesh);
	if (!ImportData) { return false; }
	const int32 LodCount = ImportData->ImportMeshLodData.Num();
	if (LodCount == 0)
	{
		UE_LOG(PythonMesh, Warning, TEXT("Mesh ImportData->ImportMeshLodData == 0"));
		return false;
	}
	if (LODLevel < 0 || LODLevel >= LodCount)
	{
		UE_LOG(PythonMesh, Warning, TEXT("Invalid LODLevel: %d vs %d"), LODLevel, LodCount);
		return false;
	}
	AppendNames(ImportData->ImportMeshLodData[LODLevel].SectionOriginalMaterialName, OutMaterialNames);
	return true;
}

int32 UPythonMeshLib::GetOverlappingBoxCount(UHierarchicalInstancedStaticMeshComponent* hism, const FBox& Box)
{
	return hism ? hism->GetOverlappingBoxCount(Box) : -1;
}

int32 UPythonMeshLib::GetOverlappingSphereCount(UHierarchicalInstancedStaticMeshComponent* hism, FVector SphereCenter, float SphereRadius)
{
	return hism ? hism->GetOverlappingSphereCount(FSphere(SphereCenter, SphereRadius)) : -1;
}

bool UPythonMeshLib::GetSectionCastShadow(UStaticMesh* StaticMesh, int32 LodLevel, int32 SectionID)
{
	if (!StaticMesh) { return false; }
	if (!HasRenderSection(StaticMesh, LodLevel, SectionID))
	{
		UE_LOG(PythonMesh, Warning, TEXT("GetSectionCastShadow: %s has no section %d in LOD %d."), *StaticMesh->GetName(), SectionID, LodLevel);
		return false;
	}
	return StaticMesh->GetSectionInfoMap().Get(LodLevel, SectionID).bCastShadow;
}

void UPythonMeshLib::GetStaticMeshMaterials(UStaticMesh* Mesh, TArray<FStaticMaterial>& OutMaterials)
{
	if (!Mesh) { return; }
	OutMaterials = Mesh->GetStaticMaterials();
}

TArray<UStaticMeshSocket*> UPythonMeshLib::GetStaticMeshSockets(UObject* Obj)
{
	const UStaticMesh* Mesh = Cast<UStaticMesh>(Obj);
	if (!Mesh)
	{
		UE_LOG(VadadiDO, Warning, TEXT("UPythonBPLib::GetStaticMeshSockets: Mesh == null"));
		return TArray<UStaticMeshSocket*>();
	}
	return Mesh->Sockets;
}

bool UPythonMeshLib::IsThisLODGeneratedByMeshReduction(UStaticMesh* Mesh, int32 LODLevel)
{
	if (!Mesh)
	{
		UE_LOG(PythonMesh, Warning, TEXT("Mesh null @IsThisLODGeneratedByMeshReduction"));
		return false;
	}
	const int32 LodCount = Mesh->GetNumLODs();
	if (LODLevel < 0 || LODLevel >= LodCount)
	{
		UE_LOG(PythonMesh, Warning, TEXT("Invalid LODLevel: %d vs %d"), LODLevel, LodCount);
		return false;
	}
	// A LOD without a source model of its own has no raw data either.
	if (!Mesh->GetSourceModels().IsValidIndex(LODLevel) || Mesh->GetSourceModel(LODLevel).RawMeshBulkData.GetBulkDataSize() == 0) { return true; }
	return Mesh->IsReductionActive(LODLevel);
}

void UPythonMeshLib::SetLODSectionMaterialSlotIndex(UStaticMesh* StaticMesh, int32 LODIndex, int32 SectionIndex, int32 NewMaterialSlotIndex, FName NewMaterialSlotName)
{
	if (!IsArgumentSet(StaticMesh, TEXT("SetLODSectionMaterialSlotIndex"), TEXT("StaticMesh")))
	{
		return;
	}
	if (!StaticMesh->GetStaticMaterials().IsValidIndex(NewMaterialSlotIndex))
	{
		LogNoSuchItem(TEXT("SetLODSectionMaterialSlotIndex"), StaticMesh->GetName(), FString::Printf(TEXT("material slot %d"), NewMaterialSlotIndex));
		return;
	}
	if (StaticMesh->GetStaticMaterials()[NewMaterialSlotIndex].MaterialSlotName != NewMaterialSlotName)
	{
		UE_LOG(VadadiDO, Warning, TEXT("NewStaticMaterialIndex == INDEX_NONE, NewMaterialSlotName not in exists name"));
		return;
	}
	if (!HasRenderSection(StaticMesh, LODIndex, SectionIndex))
	{
		LogNoSuchItem(TEXT("SetLODSectionMaterialSlotIndex"), StaticMesh->GetName(), FString::Printf(TEXT("section %d in LOD %d"), SectionIndex, LODIndex));
		return;
	}
	StaticMeshSectionEdit::SetSectionMaterialIndex(StaticMesh, LODIndex, SectionIndex, NewMaterialSlotIndex);
}

void UPythonMeshLib::SetStaticMeshMaterials(UStaticMesh* Mesh, const TArray<FStaticMaterial>& Materials, const TArray<FName>& SlotNames)
{
	if (!Mesh) { return; }
	Mesh->Modify(true);
	Mesh->SetStaticMaterials(Materials);
	TArray<FStaticMaterial>& NewMaterials = Mesh->GetStaticMaterials();
	if (NewMaterials.Num() == SlotNames.Num())
	{
		for (int32 Index = 0; Index < NewMaterials.Num(); ++Index) { NewMaterials[Index].MaterialSlotName = SlotNames[Index]; }
	}
	else
	{
		UE_LOG(PythonMesh, Warning, TEXT("Materials count:  %d != SlotNames count: %d"), NewMaterials.Num(), SlotNames.Num());
	}
	Mesh->PostEditChange();
}

UStaticMeshSocket* UPythonMeshLib::SetStaticMeshSocketName(UStaticMeshSocket* Socket, FName SocketName)
{
	if (!Socket) { return nullptr; }
	Socket->Modify(true);
	Socket->SocketName = SocketName;
	Socket->PostEditChange();
	return Socket;
}

bool UPythonMeshLib::SetStaticMeshSockets(UObject* Obj, const TArray<UStaticMeshSocket*>& sockets)
{
	UStaticMesh* Mesh = Cast<UStaticMesh>(Obj);
	if (!Mesh)
	{
		UE_LOG(VadadiDO, Warning, TEXT("UPythonBPLib::SetStaticMeshSockets: Mesh == null"));
		return false;
	}
	Mesh->Modify(true);
	Mesh->Sockets = sockets;
	Mesh->PostEditChange();
	return true;
}
