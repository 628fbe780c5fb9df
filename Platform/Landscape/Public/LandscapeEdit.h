#pragma once
#include "CoreMinimal.h"

class ULandscapeInfo;

// Reads and writes the heights of a landscape in landscape coordinates, across every component
// and proxy of it; vertices on shared component edges are written in every component holding them.
class LANDSCAPE_API FLandscapeEditDataInterface
{
public:
	explicit FLandscapeEditDataInterface(ULandscapeInfo* InLandscapeInfo, bool bInUploadTextureChangesToGPU = true);
	~FLandscapeEditDataInterface();

	// Writes the heights of the rectangle of vertices MinX..MaxX by MinY..MaxY (inclusive); Data
	// holds its rows, Stride values apart (0: the rectangle's width). Vertices no component holds are skipped.
	void SetHeightData(int32 MinX, int32 MinY, int32 MaxX, int32 MaxY, const uint16* Data, int32 Stride, bool bCalcNormals);
	// Reads the heights of the rectangle into Data the same way; vertices no component holds are left as they are.
	void GetHeightDataFast(int32 MinX, int32 MinY, int32 MaxX, int32 MaxY, uint16* Data, int32 Stride);
	// Hands the changed components over to drawing and traces.
	void Flush();

private:
	ULandscapeInfo* LandscapeInfo = nullptr;
	TSet<class ULandscapeComponent*> Changed;
};
