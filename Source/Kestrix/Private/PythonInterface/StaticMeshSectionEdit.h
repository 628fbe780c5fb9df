#pragma once
#include "CoreMinimal.h"

class UStaticMesh;

namespace StaticMeshSectionEdit
{
	// Points a section of a level of detail at a material slot as an editor edit of the mesh's
	// section settings: the mesh hears of the change before and after, naming the changed
	// property, so its package is dirtied and the edit is saved.
	void SetSectionMaterialIndex(UStaticMesh* Mesh, int32 LODIndex, int32 SectionIndex, int32 MaterialIndex);
}
