#pragma once
#include "CoreMinimal.h"

// The module's log category, shared by its sources.
DECLARE_LOG_CATEGORY_EXTERN(LogLandscape, Log, All)

class ALandscapeProxy;

// The one check of landscape sizes and places, whoever sets them: an import, a move of a proxy,
// or a map file being read.
namespace LandscapeExtents
{
	// A section size: one less than a power of two, from 7 to 255 quads.
	bool IsValidSubsectionSize(int32 SubsectionSizeQuads);
	// Whether components of NumSubsections (1 or 2) sections of SubsectionSizeQuads quads make
	// components of ComponentSizeQuads quads; OutProblem says why not.
	bool CheckComponentSize(int32 ComponentSizeQuads, int32 NumSubsections, int32 SubsectionSizeQuads, FString& OutProblem);
	// Whether the rectangle of quads lies within LandscapeDataAccess::MaxCoordinate of the origin.
	bool IsWithinReach(int64 MinX, int64 MinY, int64 MaxX, int64 MaxY);
	// Whether the proxy's sizes and offset, and the size, place and heights of each landscape
	// component it owns, are ones the landscape could have made; OutProblem names the first that is not.
	bool CheckProxy(const ALandscapeProxy& Proxy, FString& OutProblem);
}
