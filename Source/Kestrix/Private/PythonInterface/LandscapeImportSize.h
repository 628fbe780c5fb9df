#pragma once
#include "CoreMinimal.h"

// The size of a new landscape actor as the creating functions of the landscape library ask for it.
struct FLandscapeImportSize
{
	int32 SectionSize = 0;
	int32 SectionsPerComponent = 0;
	int32 QuadsX = 0;
	int32 QuadsY = 0;

	int64 GetVertexCount() const { return ((int64)QuadsX + 1) * ((int64)QuadsY + 1); }
};

namespace LandscapeImportSize
{
	// The most quads a new landscape actor may have along a side.
	constexpr int32 MaxQuadsPerSide = 8192;

	// False, with the reason, for a section size that is not 7, 15, 31, 63, 127 or 255, sections
	// per component other than 1 or 2, or component counts below 1 or beyond MaxQuadsPerSide quads.
	bool Make(int32 SectionSize, int32 SectionsPerComponent, int32 ComponentCountX, int32 ComponentCountY, FLandscapeImportSize& OutSize, FString& OutReason);
	// (CeilLog2(VertexCount / 4194304 + 1) + 1) / 2: one level more for every factor of four beyond 2048 squared.
	int32 StaticLightingLOD(int64 VertexCount);
	// SectionSize times SectionsPerComponent times ComponentCount plus 1, in 32-bit arithmetic that
	// wraps around as two's complement, unchecked, as scripts are promised.
	int32 VertexCountPerSide(int32 SectionSize, int32 SectionsPerComponent, int32 ComponentCount);
}
