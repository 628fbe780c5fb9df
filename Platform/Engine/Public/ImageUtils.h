#pragma once
#include "CoreMinimal.h"

// Conversions of pictures held as colours.
class ENGINE_API FImageUtils
{
public:
	// The pixels (ImageWidth by ImageHeight, rows from the top) as PNG file bytes; DstData is
	// left empty when they cannot be compressed (no pixels, or a count that does not match).
	static void PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData);
};
