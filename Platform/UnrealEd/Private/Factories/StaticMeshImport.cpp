#include "Factories/StaticMeshImport.h"
#include "AssetImportTask.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Engine/StaticMesh.h"
#include "Factories/FbxStaticMeshImportData.h"
#include "HAL/FileManager.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include <assimp/Importer.hpp>
#include <assimp/BaseImporter.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogStaticMeshImport, Log, All);

namespace
{
	// The formats the importer reads, and whether the FBX importer records the import.
	struct FMeshFormat
	{
		const TCHAR* Extension;
		bool bFbxImporter;
		// Files in meters are scaled to the engine's centimetres.
		double Scale;
	};

	constexpr FMeshFormat MeshFormats[] = {
		{ TEXT("fbx"), true, 1.0 },
		{ TEXT("obj"), true, 1.0 },
		{ TEXT("gltf"), false, 100.0 },
		{ TEXT("glb"), false, 100.0 },
	};

	const FMeshFormat* FindFormat(const FString& Extension)
	{
		for (const FMeshFormat& Format : MeshFormats)
		{
			if (Extension.Equals(Format.Extension, ESearchCase::IgnoreCase)) { return &Format; }
		}
		return nullptr;
	}

	constexpr unsigned int ReadFlags = aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_PreTransformVertices
		| aiProcess_SortByPType | aiProcess_ValidateDataStructure;

	// Leaves the importer only the loader of the one format, so data is never probed as another.
	void KeepOnlyLoaderOf(Assimp::Importer& Importer, const FMeshFormat& Format)
	{
		const std::string Wanted = *FString(Format.Extension).ToLower();
		TArray<Assimp::BaseImporter*> Others;
		for (size_t Index = 0; Index < Importer.GetImporterCount(); ++Index)
		{
			const aiImporterDesc* Info = Importer.GetImporterInfo(Index);
			const std::string Extensions = std::string(" ") + (Info && Info->mFileExtensions ? Info->mFileExtensions : "") + " ";
			if (Extensions.find(" " + Wanted + " ") == std::string::npos) { Others.Add(Importer.GetImporter(Index)); }
		}
		// An unregistered loader belongs to the caller again.
		for (Assimp::BaseImporter* Other : Others)
		{
			Importer.UnregisterLoader(Other);
			delete Other;
		}
		Importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
	}

	FName MaterialName(const aiScene& Scene, unsigned int MaterialIndex)
	{
		if (MaterialIndex >= Scene.mNumMaterials || !Scene.mMaterials[MaterialIndex]) { return NAME_None; }
		const aiString Name = Scene.mMaterials[MaterialIndex]->GetName();
		return FName(Name.C_Str());
	}

	// The triangles of every mesh of the scene (placed by their nodes), one polygon group per
	// material in the order the meshes first use it. Axes go from the file's right-handed Y-up to
	// the engine's left-handed Z-up by swapping Y and Z, which keeps the engine's front faces.
	bool ConvertScene(const aiScene* Scene, const FMeshFormat& Format, StaticMeshImport::FImportedMeshFile& OutFile, FString& OutError)
	{
		if (!Scene || !Scene->mRootNode || (Scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) { OutError = TEXT("the file holds no scene"); return false; }
		FMeshDescription& Description = OutFile.Description;
		TMap<unsigned int, int32> GroupOfMaterial;
		for (unsigned int MeshIndex = 0; MeshIndex < Scene->mNumMeshes; ++MeshIndex)
		{
			const aiMesh* Mesh = Scene->mMeshes[MeshIndex];
			if (!Mesh || !(Mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || Mesh->mNumFaces == 0) { continue; }
			int32* Known = GroupOfMaterial.Find(Mesh->mMaterialIndex);
			const int32 Group = Known ? *Known : GroupOfMaterial.Add(Mesh->mMaterialIndex, Description.CreatePolygonGroup(MaterialName(*Scene, Mesh->mMaterialIndex)));
			const int32 FirstVertex = Description.GetVertexCount();
			for (unsigned int Vertex = 0; Vertex < Mesh->mNumVertices; ++Vertex)
			{
				const aiVector3D& P = Mesh->mVertices[Vertex];
				Description.AddVertex(FVector(P.x, P.z, P.y) * Format.Scale);
			}
			for (unsigned int Face = 0; Face < Mesh->mNumFaces; ++Face)
			{
				const aiFace& Corners = Mesh->mFaces[Face];
				if (Corners.mNumIndices != 3) { continue; }
				Description.CreateTriangle(Group, FirstVertex + (int32)Corners.mIndices[0], FirstVertex + (int32)Corners.mIndices[1], FirstVertex + (int32)Corners.mIndices[2]);
			}
		}
		if (Description.GetPolygonCount() == 0) { OutError = TEXT("the file holds no triangles"); return false; }
		OutFile.MaterialNames = Description.PolygonGroupMaterialSlotNames;
		OutFile.SectionMaterialNames = Description.PolygonGroupMaterialSlotNames;
		return true;
	}

	bool ReadMeshFileFromDisk(const FString& Filename, const FMeshFormat& Format, StaticMeshImport::FImportedMeshFile& OutFile, FString& OutError)
	{
		Assimp::Importer Importer;
		KeepOnlyLoaderOf(Importer, Format);
		const aiScene* Scene = Importer.ReadFile(*Filename, ReadFlags);
		if (!Scene) { OutError = FString(Importer.GetErrorString()); return false; }
		return ConvertScene(Scene, Format, OutFile, OutError);
	}

	// The import record: the FBX importer's for FBX and OBJ files, the plain one otherwise.
	UAssetImportData* MakeImportData(UStaticMesh* Mesh, const FMeshFormat& Format, const StaticMeshImport::FImportedMeshFile& File, const FString& Filename)
	{
		UAssetImportData* ImportData = nullptr;
		if (Format.bFbxImporter)
		{
			UFbxStaticMeshImportData* FbxData = NewObject<UFbxStaticMeshImportData>(Mesh, NAME_None, RF_Public);
			FbxData->ImportMaterialOriginalNameData = File.MaterialNames;
			FbxData->ImportMeshLodData.AddDefaulted_GetRef().SectionOriginalMaterialName = File.SectionMaterialNames;
			ImportData = FbxData;
		}
		else
		{
			ImportData = NewObject<UAssetImportData>(Mesh, NAME_None, RF_Public);
		}
		ImportData->Update(FPaths::ConvertRelativePathToFull(Filename));
		return ImportData;
	}

	// A valid object name from a file's base name: characters other than letters, digits and _ become _.
	FString SanitizeAssetName(const FString& Name)
	{
		FString Result = Name;
		for (int32 Index = 0; Index < Result.Len(); ++Index)
		{
			const TCHAR Character = Result[Index];
			const bool bKeep = (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9') || Character == '_';
			if (!bKeep) { Result[Index] = '_'; }
		}
		return Result;
	}

	// The mesh to import into: a new one, or the existing one when replacing is allowed.
	UStaticMesh* FindOrMakeMesh(const FString& PackageName, const FString& AssetName, bool bReplaceExisting, bool& bOutIsNew)
	{
		UPackage* Package = FindPackage(nullptr, *PackageName);
		if (!Package && FPackageName::DoesPackageExist(PackageName)) { Package = LoadPackage(nullptr, *PackageName, 0); }
		UObject* Existing = Package ? StaticFindObject(UObject::StaticClass(), Package, *AssetName) : nullptr;
		bOutIsNew = Existing == nullptr;
		if (Existing)
		{
			UStaticMesh* ExistingMesh = Cast<UStaticMesh>(Existing);
			if (!bReplaceExisting || !ExistingMesh)
			{
				UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s.%s: an asset of that name exists and is not replaced"), *PackageName, *AssetName);
				return nullptr;
			}
			return ExistingMesh;
		}
		if (!Package) { Package = CreatePackage(*PackageName); }
		return NewObject<UStaticMesh>(Package, FName(*AssetName), RF_Public | RF_Standalone);
	}
}

bool StaticMeshImport::IsMeshFileExtension(const FString& Extension)
{
	return FindFormat(Extension) != nullptr;
}

bool StaticMeshImport::IsFbxImporterExtension(const FString& Extension)
{
	const FMeshFormat* Format = FindFormat(Extension);
	return Format && Format->bFbxImporter;
}

bool StaticMeshImport::ReadMeshFile(const uint8* Data, int64 Size, const FString& Extension, FImportedMeshFile& OutFile, FString& OutError)
{
	const FMeshFormat* Format = FindFormat(Extension);
	if (!Format) { OutError = FString::Printf(TEXT("\"%s\" files are not mesh files"), *Extension); return false; }
	if (!Data || Size <= 0) { OutError = TEXT("the file is empty"); return false; }
	Assimp::Importer Importer;
	KeepOnlyLoaderOf(Importer, *Format);
	const aiScene* Scene = Importer.ReadFileFromMemory(Data, (size_t)Size, ReadFlags, *FString(Format->Extension));
	if (!Scene) { OutError = FString(Importer.GetErrorString()); return false; }
	return ConvertScene(Scene, *Format, OutFile, OutError);
}

UStaticMesh* StaticMeshImport::ImportStaticMesh(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting)
{
	const FMeshFormat* Format = FindFormat(FPaths::GetExtension(Filename));
	if (!Format)
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s: it is not a mesh file (FBX, OBJ or glTF)"), *Filename);
		return nullptr;
	}
	if (!FPaths::FileExists(Filename) || IFileManager::Get().FileSize(*Filename) <= 0)
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s: the file is missing or empty"), *Filename);
		return nullptr;
	}
	const FString Name = AssetName.IsEmpty() ? SanitizeAssetName(FPaths::GetBaseFilename(Filename)) : AssetName;
	const FString PackageName = PackagePath / Name;
	FText Reason;
	if (Name.IsEmpty() || !FPackageName::IsValidLongPackageName(PackageName, false, &Reason))
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s as %s: %s"), *Filename, *PackageName, *Reason.ToString());
		return nullptr;
	}
	FImportedMeshFile File;
	FString Error;
	if (!ReadMeshFileFromDisk(Filename, *Format, File, Error))
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s: %s"), *Filename, *Error);
		return nullptr;
	}
	bool bIsNew = false;
	UStaticMesh* Mesh = FindOrMakeMesh(PackageName, Name, bReplaceExisting, bIsNew);
	if (!Mesh) { return nullptr; }
	Mesh->SetNumSourceModels(0);
	Mesh->AddSourceModel();
	Mesh->CreateMeshDescription(0, MoveTemp(File.Description));
	Mesh->StaticMaterials.Empty();
	for (const FName& Material : File.MaterialNames) { Mesh->StaticMaterials.Add(FStaticMaterial(nullptr, Material, Material)); }
	Mesh->GetSectionInfoMap().Clear();
	Mesh->SetAssetImportData(MakeImportData(Mesh, *Format, File, Filename));
	Mesh->ImportVersion = 1;
	Mesh->SetLightingGuid();
	Mesh->Build();
	Mesh->MarkPackageDirty();
	if (bIsNew) { FAssetRegistryModule::GetRegistry().AssetCreated(Mesh); }
	return Mesh;
}

void StaticMeshImport::ImportAssetTasks(const TArray<UAssetImportTask*>& ImportTasks)
{
	for (UAssetImportTask* Task : ImportTasks)
	{
		if (!Task) { continue; }
		Task->Result.Empty();
		Task->ImportedObjectPaths.Empty();
		UStaticMesh* Mesh = ImportStaticMesh(Task->Filename, Task->DestinationPath, Task->DestinationName, Task->bReplaceExisting);
		if (!Mesh) { continue; }
		Task->Result.Add(Mesh);
		Task->ImportedObjectPaths.Add(Mesh->GetPathName());
		if (Task->bSave)
		{
			UPackage* Package = Mesh->GetOutermost();
			FString PackageFilename;
			if (FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), PackageFilename, FPackageName::GetAssetPackageExtension()))
			{
				UPackage::SavePackage(Package, Mesh, RF_Standalone, *PackageFilename);
			}
		}
	}
}

TArray<UObject*> UAssetImportTask::GetObjects() const
{
	return Result;
}
