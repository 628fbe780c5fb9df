// Feeds arbitrary bytes to the image decoder that loads the files of image brushes, and reads back
// every byte of each image it accepts.
#include "Rendering/SlateImagePixels.h"
#include <cstddef>
#include <cstdint>

namespace
{
	// Where the read pixels go, so that the reads are not optimised away.
	volatile uint32 PixelSum = 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FString Error;
	const TSharedPtr<const FSlateImagePixels> Pixels = FSlateImagePixels::DecodePng(Data, (int64)Size, Error);
	if (!Pixels)
	{
		return 0;
	}
	uint32 Sum = 0;
	for (int32 Y = 0; Y < Pixels->Height; ++Y)
	{
		for (int32 X = 0; X < Pixels->Width; ++X)
		{
			const FColor Color = Pixels->GetPixel(X, Y);
			Sum += Color.R + Color.G + Color.B + Color.A;
		}
	}
	PixelSum = Sum;
	return 0;
}
