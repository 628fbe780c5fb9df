#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Engine/StaticMesh.h"
#include "PythonMeshLib.generated.h"

class UHierarchicalInstancedStaticMeshComponent;
class UProceduralMeshComponent;
class UStaticMeshSocket;

// The static-mesh library's own category; every source file that includes this header has its own.
DEFINE_LOG_CATEGORY_STATIC(PythonMesh, All, All);

// Script access to static meshes: import records, materials, sockets, sections, LODs, Nanite,
// instance counts and the conversion of procedural meshes.
UCLASS()
class KESTRIX_API UPythonMeshLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Switches Nanite on or off; a change rebuilds the mesh, the current value changes nothing. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void ApplyNanite(UStaticMesh* StaticMesh, bool bEnableNanite);

	/** A new static mesh asset at PackagePath (such as /Game/Meshes/Rock) from the component's sections, built but not saved; None on failure or when the asset exists. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UStaticMesh* ConvertProceduralMeshToStaticMesh(UProceduralMeshComponent* ProcMeshComp, FString PackagePath, bool bRecomputeNormals = false,
		bool bRecomputeTangents = false, bool bRemoveDegenerates = false, bool bUseHighPrecisionTangentBasis = false, bool bUseFullPrecisionUVs = false,
		bool bGenerateLightmapUVs = true);

	/** The material names the FBX import recorded, in order; false without an FBX import record. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetImportedOriginalMatNames(UStaticMesh* Mesh, TArray<FString>& OutMaterialNames);

	/** The number of LODs the FBX import recorded; -1 without an FBX import record. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetOriginalLodDataCount(UStaticMesh* Mesh);

	/** The section material names the FBX import recorded for one LOD; false on failure. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetOriginalLodMatNames(UStaticMesh* Mesh, int32 LODLevel, TArray<FString>& OutMaterialNames);

	/** The number of instances whose bounds meet the box; -1 for None. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetOverlappingBoxCount(UHierarchicalInstancedStaticMeshComponent* hism, const FBox& Box);

	/** The number of instances whose bounds meet the sphere; -1 for None. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 GetOverlappingSphereCount(UHierarchicalInstancedStaticMeshComponent* hism, FVector SphereCenter, float SphereRadius);

	/** Whether a section of a LOD casts shadows; false for None or indices outside the LODs and sections. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetSectionCastShadow(UStaticMesh* StaticMesh, int32 LodLevel, int32 SectionID);

	/** A copy of the mesh's material slots. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetStaticMeshMaterials(UStaticMesh* Mesh, TArray<FStaticMaterial>& OutMaterials);

	/** A copy of the mesh's sockets, in order. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor")
	static TArray<UStaticMeshSocket*> GetStaticMeshSockets(UObject* Obj);

	/** Whether a LOD was made by mesh reduction (or has no source data of its own). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool IsThisLODGeneratedByMeshReduction(UStaticMesh* Mesh, int32 LODLevel);

	/** Gives a section of a LOD the material slot NewMaterialSlotIndex, which must be named NewMaterialSlotName. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetLODSectionMaterialSlotIndex(UStaticMesh* StaticMesh, int32 LODIndex, int32 SectionIndex, int32 NewMaterialSlotIndex, FName NewMaterialSlotName);

	/** Replaces the mesh's material slots, naming them from SlotNames when the counts match. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetStaticMeshMaterials(UStaticMesh* Mesh, const TArray<FStaticMaterial>& Materials, const TArray<FName>& SlotNames);

	/** Renames a socket and saves the change with its mesh; returns the socket. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor", DeprecatedFunction, DeprecationMessage = "SetStaticMeshSocketName is deprecated, use set_editor_property('socket_name', new_socket_name) instead"))
	static UStaticMeshSocket* SetStaticMeshSocketName(UStaticMeshSocket* Socket, FName SocketName);

	/** Replaces the mesh's sockets and saves the change with the mesh; false when Obj is not a static mesh. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetStaticMeshSockets(UObject* Obj, const TArray<UStaticMeshSocket*>& sockets);
};
