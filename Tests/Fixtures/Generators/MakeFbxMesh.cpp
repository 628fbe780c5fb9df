// Writes the FBX mesh fixture (ASCII FBX) with Assimp's exporter: three parts under one root, the
// first and last painted "Paint", the middle one "Rust", so the file holds two materials and
// three meshes. Usage: MakeFbxMesh <output.fbx>
#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <cstdio>
#include <initializer_list>

namespace
{
	aiMaterial* MakeMaterial(const char* Name)
	{
		aiMaterial* Material = new aiMaterial();
		const aiString MaterialName(Name);
		Material->AddProperty(&MaterialName, AI_MATKEY_NAME);
		return Material;
	}

	// A flat part of the given triangles (three corners each) in the XY plane, facing +Z.
	aiMesh* MakeMesh(std::initializer_list<aiVector3D> Corners, unsigned int MaterialIndex)
	{
		aiMesh* Mesh = new aiMesh();
		Mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
		Mesh->mMaterialIndex = MaterialIndex;
		Mesh->mNumVertices = (unsigned int)Corners.size();
		Mesh->mVertices = new aiVector3D[Mesh->mNumVertices];
		Mesh->mNormals = new aiVector3D[Mesh->mNumVertices];
		unsigned int Index = 0;
		for (const aiVector3D& Corner : Corners)
		{
			Mesh->mVertices[Index] = Corner;
			Mesh->mNormals[Index] = aiVector3D(0.0f, 0.0f, 1.0f);
			++Index;
		}
		Mesh->mNumFaces = Mesh->mNumVertices / 3;
		Mesh->mFaces = new aiFace[Mesh->mNumFaces];
		for (unsigned int Face = 0; Face < Mesh->mNumFaces; ++Face)
		{
			Mesh->mFaces[Face].mNumIndices = 3;
			Mesh->mFaces[Face].mIndices = new unsigned int[3]{ Face * 3, Face * 3 + 1, Face * 3 + 2 };
		}
		return Mesh;
	}

	aiNode* MakePartNode(const char* Name, unsigned int MeshIndex)
	{
		aiNode* Node = new aiNode(Name);
		Node->mNumMeshes = 1;
		Node->mMeshes = new unsigned int[1]{ MeshIndex };
		return Node;
	}
}

int main(int ArgumentCount, char** Arguments)
{
	if (ArgumentCount != 2)
	{
		std::fprintf(stderr, "usage: %s <output.fbx>\n", Arguments[0]);
		return 2;
	}
	aiScene Scene;
	Scene.mNumMaterials = 2;
	Scene.mMaterials = new aiMaterial*[2]{ MakeMaterial("Paint"), MakeMaterial("Rust") };
	Scene.mNumMeshes = 3;
	Scene.mMeshes = new aiMesh*[3]{
		MakeMesh({ { 0, 0, 0 }, { 100, 0, 0 }, { 100, 100, 0 }, { 0, 0, 0 }, { 100, 100, 0 }, { 0, 100, 0 } }, 0),
		MakeMesh({ { 200, 0, 0 }, { 300, 0, 0 }, { 200, 100, 0 } }, 1),
		MakeMesh({ { 400, 0, 0 }, { 500, 0, 0 }, { 400, 100, 0 } }, 0),
	};
	Scene.mRootNode = new aiNode("Root");
	aiNode* Parts[] = { MakePartNode("Board", 0), MakePartNode("Hinge", 1), MakePartNode("Latch", 2) };
	Scene.mRootNode->addChildren(3, Parts);
	Assimp::Exporter Exporter;
	if (Exporter.Export(&Scene, "fbxa", Arguments[1]) != AI_SUCCESS)
	{
		std::fprintf(stderr, "%s\n", Exporter.GetErrorString());
		return 1;
	}
	return 0;
}
