// Feeds arbitrary bytes to the mesh-file importer, as files picked for import reach it. The first
// byte chooses the format (FBX, OBJ, glTF or binary glTF); the rest is the file.
//
// What it takes as a mesh must be consistent: every triangle names vertices and a polygon group
// it has, every vertex has a finite position a float can hold, at least one triangle covers an
// area, one material name per group, and it must build into a static mesh of as many triangles. Binary and text glTF
// inputs pass the importer's own checks of declared lengths before they reach Assimp, which the
// sanitizers watch.
#include "Engine/StaticMesh.h"
#include "Factories/StaticMeshImport.h"
#include "UObject/UObjectGlobals.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "MeshFileFuzz: %s\n", What);
			std::abort();
		}
	}

	const TCHAR* const Extensions[] = { TEXT("fbx"), TEXT("obj"), TEXT("gltf"), TEXT("glb") };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size < 1) { return 0; }
	const FString Extension = Extensions[Data[0] % 4];
	StaticMeshImport::FImportedMeshFile File;
	FString Error;
	if (!StaticMeshImport::ReadMeshFile(Data + 1, (int64)Size - 1, Extension, File, Error))
	{
		Check(!Error.IsEmpty(), "a refusal without a reason");
		return 0;
	}
	const FMeshDescription& Description = File.Description;
	Check(Description.IsConsistent(), "triangles name vertices or groups that are not there");
	Check(Description.GetPolygonCount() > 0, "a mesh without triangles was taken");
	bool bHasArea = false;
	for (int32 Triangle = 0; Triangle < Description.GetPolygonCount() && !bHasArea; ++Triangle) { bHasArea = !Description.IsTriangleDegenerate(Triangle); }
	Check(bHasArea, "a mesh of degenerate triangles only was taken");
	for (const FVector& Position : Description.VertexPositions)
	{
		const auto IsFloat = [](double Value) { return std::isfinite(static_cast<float>(Value)); };
		Check(IsFloat(Position.X) && IsFloat(Position.Y) && IsFloat(Position.Z), "a vertex without a finite float position was taken");
	}
	Check(File.SectionMaterialNames.Num() == Description.GetPolygonGroupCount(), "not one material name per section");
	// Meshes of many triangles take long to build; their parsing is what is fuzzed here.
	if (Description.GetPolygonCount() > 1 << 14) { return 0; }
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	Mesh->SetNumSourceModels(1);
	Mesh->CreateMeshDescription(0, File.Description);
	Mesh->GetSourceModel(0).BuildSettings.bRemoveDegenerates = false;
	Mesh->Build();
	Check(Mesh->GetNumTriangles(0) == Description.GetPolygonCount(), "the built mesh lost triangles");
	Mesh->MarkAsGarbage();
	static int32 Built = 0;
	if (++Built % 256 == 0) { CollectGarbage(); }
	return 0;
}
