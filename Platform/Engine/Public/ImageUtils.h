#pragma once
#include "CoreMinimal.h"
#include "EngineDefines.h"

// Image file helpers of the engine.
class ENGINE_API FImageUtils
{
public:
	// The PNG file bytes of an 8-bit picture (ImageWidth by ImageHeight, row by row); empty when
	// the pixels do not fill the size.
	static void PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData);
};
