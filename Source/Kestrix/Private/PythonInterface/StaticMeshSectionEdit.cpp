/*
 * Sets one section's material slot between PreEditChange and a post-edit notification; the
 * notification names SectionInfoMap when the class has that property, and is a general
 * PostEditChange otherwise. Info is a copy, so it is changed and written back with Set.
 */
#include "PythonInterface/StaticMeshSectionEdit.h"
#include "Engine/StaticMesh.h"

void StaticMeshSectionEdit::SetSectionMaterialIndex(UStaticMesh* Mesh, int32 LODIndex, int32 SectionIndex, int32 MaterialIndex)
{
	FProperty* SectionInfoMapProperty = UStaticMesh::StaticClass()->FindPropertyByName(TEXT("SectionInfoMap"));
	Mesh->PreEditChange(SectionInfoMapProperty);
	Mesh->Modify();
	FMeshSectionInfo Info = Mesh->GetSectionInfoMap().Get(LODIndex, SectionIndex);
	Info.MaterialIndex = MaterialIndex;
	Mesh->GetSectionInfoMap().Set(LODIndex, SectionIndex, Info);
	if (SectionInfoMapProperty)
	{
		FPropertyChangedEvent Event(SectionInfoMapProperty);
		Mesh->PostEditChangeProperty(Event);
	}
	else
	{
		Mesh->PostEditChange();
	}
}
