#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

// What a mesh file holds: the triangle meshes of its scene, placed by their nodes, in the file's
// own axes and units and in the file's order.
struct FMeshFileScene
{
	struct FMesh
	{
		// The file's material of the mesh; None when the file does not have it.
		uint32 MaterialIndex = 0;
		FName MaterialName;
		TArray<FVector3f> Positions;
		// Three indices into Positions per triangle, as the file gives them.
		TArray<uint32> TriangleCorners;
	};
	TArray<FMesh> Meshes;
};

// The module "MeshFileReader": reads mesh files with Assimp, each with the loader of its own format
// only, so that data is never probed as another format. Loaded by name when first used.
class IMeshFileReaderModule : public IModuleInterface
{
public:
	static IMeshFileReaderModule& Get()
	{
		return FModuleManager::LoadModuleChecked<IMeshFileReaderModule>(TEXT("MeshFileReader"));
	}

	// Reads the file on disk as the format of Extension (lower case, without the dot). False with
	// Assimp's reason, or when the file holds no complete scene.
	virtual bool ReadFile(const FString& Filename, const FString& Extension, FMeshFileScene& OutScene, FString& OutError) = 0;
	// The same for a file's bytes in memory.
	virtual bool ReadMemory(const uint8* Data, int64 Size, const FString& Extension, FMeshFileScene& OutScene, FString& OutError) = 0;
};
