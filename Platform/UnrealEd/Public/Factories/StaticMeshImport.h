#pragma once
#include "CoreMinimal.h"
#include "MeshDescription.h"

class UStaticMesh;

// The editor's mesh-file importer: FBX and OBJ files (recorded as the FBX importer records them)
// and glTF files, read with Assimp.
namespace StaticMeshImport
{
	// What a mesh file holds: one LOD whose polygon groups are the file's materials in the order the
	// triangles use them.
	struct FImportedMeshFile
	{
		FMeshDescription Description;
		// Every material of the file, in the file's order.
		TArray<FName> MaterialNames;
		// The material of each polygon group (section), in section order.
		TArray<FName> SectionMaterialNames;
		// The file's triangles left out: they name a vertex the file does not have, or one
		// without a finite position (such vertices are left out too).
		int32 DroppedTriangles = 0;
	};

	// Whether the importer reads files with this extension (without the dot, any case).
	UNREALED_API bool IsMeshFileExtension(const FString& Extension);
	// Whether the import is recorded as the FBX importer's (FBX and OBJ).
	UNREALED_API bool IsFbxImporterExtension(const FString& Extension);
	// Reads a mesh file from memory; the extension tells the format. Binary and text glTF files are
	// checked against their own declared lengths and counts before Assimp reads them; OBJ text may
	// be UTF-8 or UTF-16 with a byte-order mark. False with the reason when the data is not a mesh
	// file of that format, or holds no triangle that covers an area.
	UNREALED_API bool ReadMeshFile(const uint8* Data, int64 Size, const FString& Extension, FImportedMeshFile& OutFile, FString& OutError);
	// Imports a file as a static mesh asset PackagePath/AssetName (not saved); null with a Warning
	// when the file is missing, not a mesh, or the name is not valid or taken (unless replacing).
	// Triangles left out of an imported file are counted in one Warning.
	UNREALED_API UStaticMesh* ImportStaticMesh(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting);
}
