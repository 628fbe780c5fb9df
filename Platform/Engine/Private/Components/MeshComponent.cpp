/*
 * Keeps material overrides by slot, and any index out of range reads as null.
 */
#include "Components/MeshComponent.h"
#include "Materials/MaterialInterface.h"

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex] : nullptr;
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0) { return; }
	// Setting slot 3 on an empty list grows it to 4 slots, with slots 0 to 2 null; negative
	// indices are ignored.
	if (OverrideMaterials.Num() <= ElementIndex) { OverrideMaterials.SetNum(ElementIndex + 1); }
	OverrideMaterials[ElementIndex] = Material;
}
