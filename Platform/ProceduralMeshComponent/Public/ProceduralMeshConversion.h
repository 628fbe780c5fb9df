#pragma once
#include "CoreMinimal.h"
#include "MeshDescription.h"

class UProceduralMeshComponent;

// The mesh description of a procedural mesh: one polygon group per section, named after the
// section's material (None without one), with the section's vertices and triangles.
PROCEDURALMESHCOMPONENT_API FMeshDescription BuildMeshDescription(UProceduralMeshComponent* ProcMeshComp);
