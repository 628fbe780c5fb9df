#pragma once
#include "CoreMinimal.h"

// Pixel bytes for the brushes of tool-window images: 4 bytes per pixel in the order blue, green,
// red, alpha, the upper left pixel first.

// A * B, or the largest int64 when the product does not fit; sizes are checked with it.
int64 MultiplySaturated(int64 A, int64 B);

// The 4-byte pixels that RawData stands for at ChannelNum bytes per pixel: 4 as they are, 3 with
// an opaque alpha after each pixel, 2 as grey and alpha, 1 as opaque grey, 0 as nothing. With
// bBGR false the colour bytes of 3 and 4 channels come as red, green, blue and are swapped.
// ChannelNum must be from 0 to 4.
TArray<uint8> ExpandImageChannels(const TArray<uint8>& RawData, int32 ChannelNum, bool bBGR);

// The 4-byte pixels of linear colours: each component times 255, truncated toward zero, its low
// 8 bits kept (no clamping, no gamma); a component that is not finite gives 0.
TArray<uint8> LinearColorsToPixelBytes(const TArray<FLinearColor>& PixelColors);
