/*
 * Exposes a grass output node's inputs, one weight input per GrassTypes entry in array order, each
 * named after its entry, under a fixed caption.
 */
#include "Materials/MaterialExpressionLandscapeGrassOutput.h"

TArray<FExpressionInput*> UMaterialExpressionLandscapeGrassOutput::GetInputs()
{
	TArray<FExpressionInput*> Inputs;
	for (FGrassInput& Grass : GrassTypes) { Inputs.Add(&Grass.Input); }
	return Inputs;
}

FName UMaterialExpressionLandscapeGrassOutput::GetInputName(int32 InputIndex) const
{
	// Indices outside GrassTypes give NAME_None.
	return GrassTypes.IsValidIndex(InputIndex) ? GrassTypes[InputIndex].Name : NAME_None;
}

void UMaterialExpressionLandscapeGrassOutput::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Grass Output"));
}
