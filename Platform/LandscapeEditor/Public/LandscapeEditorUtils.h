#pragma once
#include "CoreMinimal.h"

class ALandscapeProxy;

namespace LandscapeEditorUtils
{
	// Writes the heights of the proxy's bounding rectangle (its rows, X fastest) through its
	// landscape, so the neighbours sharing its edges follow. False, with nothing written, when the
	// proxy is null, has no landscape information or Data does not hold exactly one height per vertex.
	LANDSCAPEEDITOR_API bool SetHeightmapData(ALandscapeProxy* Landscape, const TArray<uint16>& Data);
}
