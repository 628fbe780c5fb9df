/*
 * Reads mesh files through Assimp into an FMeshFileScene that holds a triangle list per mesh. Each
 * read makes its own importer and strips it down to the loaders whose extension lists name the
 * given extension. It then reads with triangulation, pre-transformed vertices and primitive
 * sorting, and copies the meshes that hold triangles. A failed read reports Assimp's error string,
 * while a missing root node or an incomplete scene reports a fixed message. No state is shared
 * between calls.
 */
#include "IMeshFileReaderModule.h"
#include <assimp/Importer.hpp>
#include <assimp/BaseImporter.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <string>

namespace
{
	// Vertices are welded by the importer rather than by Assimp, whose joining merges a vertex
	// without a finite position into another one.
	constexpr unsigned int ReadFlags = aiProcess_Triangulate | aiProcess_PreTransformVertices | aiProcess_SortByPType | aiProcess_ValidateDataStructure;

	// Leaves the importer only the loader of the one format, so data is never probed as another.
	void KeepOnlyLoaderOf(Assimp::Importer& Importer, const FString& Extension)
	{
		// The extension is lowered and then padded with spaces on both sides, so only whole
		// entries of the space-separated list match; for example, " obj " matches, but "gl" never
		// matches "glb".
		const std::string Wanted = *Extension.ToLower();
		// Loaders are collected here and removed after the loop, because unregistering during the
		// loop would shift the indices it walks.
		TArray<Assimp::BaseImporter*> Others;
		for (size_t Index = 0; Index < Importer.GetImporterCount(); ++Index)
		{
			const aiImporterDesc* Info = Importer.GetImporterInfo(Index);
			// A loader with no extension list becomes two spaces, never contains the wanted entry,
			// and is removed.
			const std::string Extensions = std::string(" ") + (Info && Info->mFileExtensions ? Info->mFileExtensions : "") + " ";
			if (Extensions.find(" " + Wanted + " ") == std::string::npos) { Others.Add(Importer.GetImporter(Index)); }
		}
		// An unregistered loader belongs to the caller again.
		for (Assimp::BaseImporter* Other : Others)
		{
			Importer.UnregisterLoader(Other);
			// The loader is deleted only after it is unregistered, once the importer no longer
			// refers to it.
			delete Other;
		}
		// Together with SortByPType in the read flags, this drops point and line primitives, so
		// the scene keeps only triangle data.
		Importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE, aiPrimitiveType_POINT | aiPrimitiveType_LINE);
	}

	FName MaterialName(const aiScene& Scene, unsigned int MaterialIndex)
	{
		// An out-of-range index or a null material entry gives NAME_None instead of reading past
		// the array.
		if (MaterialIndex >= Scene.mNumMaterials || !Scene.mMaterials[MaterialIndex]) { return NAME_None; }
		const aiString Name = Scene.mMaterials[MaterialIndex]->GetName();
		return FName(Name.C_Str());
	}

	// The meshes of the scene that hold triangles, with their triangles alone.
	bool CopyScene(const aiScene* Scene, FMeshFileScene& OutScene, FString& OutError)
	{
		// A scene flagged as incomplete is refused with the same message as a missing scene or a
		// missing root node.
		if (!Scene || !Scene->mRootNode || (Scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) { OutError = TEXT("the file holds no scene"); return false; }
		for (unsigned int MeshIndex = 0; MeshIndex < Scene->mNumMeshes; ++MeshIndex)
		{
			const aiMesh* Mesh = Scene->mMeshes[MeshIndex];
			// Skipped meshes leave no entry, so an output mesh's position need not equal its
			// Assimp mesh index.
			if (!Mesh || !(Mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || Mesh->mNumFaces == 0) { continue; }
			FMeshFileScene::FMesh& Copy = OutScene.Meshes.AddDefaulted_GetRef();
			Copy.MaterialIndex = Mesh->mMaterialIndex;
			Copy.MaterialName = MaterialName(*Scene, Mesh->mMaterialIndex);
			Copy.Positions.Reserve((int32)Mesh->mNumVertices);
			for (unsigned int Vertex = 0; Vertex < Mesh->mNumVertices; ++Vertex)
			{
				const aiVector3D& P = Mesh->mVertices[Vertex];
				Copy.Positions.Add(FVector3f(P.x, P.y, P.z));
			}
			for (unsigned int Face = 0; Face < Mesh->mNumFaces; ++Face)
			{
				const aiFace& Corners = Mesh->mFaces[Face];
				// Faces of any other size are skipped; each kept corner indexes into this mesh's
				// Positions array.
				if (Corners.mNumIndices != 3) { continue; }
				Copy.TriangleCorners.Append({ Corners.mIndices[0], Corners.mIndices[1], Corners.mIndices[2] });
			}
		}
		return true;
	}

	bool FinishRead(const Assimp::Importer& Importer, const aiScene* Scene, FMeshFileScene& OutScene, FString& OutError)
	{
		// A null scene means Assimp failed, so its error string is passed on to the caller.
		if (!Scene) { OutError = FString(Importer.GetErrorString()); return false; }
		return CopyScene(Scene, OutScene, OutError);
	}

	class FMeshFileReaderModule : public IMeshFileReaderModule
	{
	public:
		virtual bool ReadFile(const FString& Filename, const FString& Extension, FMeshFileScene& OutScene, FString& OutError) override
		{
			Assimp::Importer Importer;
			KeepOnlyLoaderOf(Importer, Extension);
			// The importer owns the returned scene, so the copy is made inside this full
			// expression, before the importer is destroyed at return.
			return FinishRead(Importer, Importer.ReadFile(*Filename, ReadFlags), OutScene, OutError);
		}

		virtual bool ReadMemory(const uint8* Data, int64 Size, const FString& Extension, FMeshFileScene& OutScene, FString& OutError) override
		{
			Assimp::Importer Importer;
			KeepOnlyLoaderOf(Importer, Extension);
			// The extension is also passed to Assimp as the format hint for the data in memory.
			return FinishRead(Importer, Importer.ReadFileFromMemory(Data, (size_t)Size, ReadFlags, *Extension), OutScene, OutError);
		}
	};
}

IMPLEMENT_MODULE(FMeshFileReaderModule, MeshFileReader)
