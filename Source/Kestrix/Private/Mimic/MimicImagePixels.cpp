#include "Mimic/MimicImagePixels.h"
#include <cmath>
#include <limits>

namespace
{
	uint8 ComponentToByte(float Component)
	{
		const float Scaled = Component * 255.0f;
		if (!std::isfinite(Scaled))
		{
			return 0;
		}
		const double LowBits = std::fmod(std::trunc((double)Scaled), 256.0);
		return (uint8)(LowBits < 0.0 ? LowBits + 256.0 : LowBits);
	}

	void AppendGrey(TArray<uint8>& Out, uint8 Grey, uint8 Alpha)
	{
		Out.Append({ Grey, Grey, Grey, Alpha });
	}
}

int64 MultiplySaturated(int64 A, int64 B)
{
	int64 Product = 0;
	return __builtin_mul_overflow(A, B, &Product) ? std::numeric_limits<int64>::max() : Product;
}

TArray<uint8> ExpandImageChannels(const TArray<uint8>& RawData, int32 ChannelNum, bool bBGR)
{
	if (ChannelNum == 4 && bBGR)
	{
		return RawData;
	}
	TArray<uint8> Pixels;
	const int32 Count = RawData.Num();
	Pixels.Reserve(ChannelNum > 0 ? Count / ChannelNum * 4 : 0);
	for (int32 Index = 0; ChannelNum > 0 && Index + ChannelNum <= Count; Index += ChannelNum)
	{
		const uint8* Pixel = RawData.GetData() + Index;
		switch (ChannelNum)
		{
		case 1: AppendGrey(Pixels, Pixel[0], 255); break;
		case 2: AppendGrey(Pixels, Pixel[0], Pixel[1]); break;
		default:
			Pixels.Append({ bBGR ? Pixel[0] : Pixel[2], Pixel[1], bBGR ? Pixel[2] : Pixel[0], ChannelNum == 4 ? Pixel[3] : (uint8)255 });
			break;
		}
	}
	return Pixels;
}

TArray<uint8> LinearColorsToPixelBytes(const TArray<FLinearColor>& PixelColors)
{
	TArray<uint8> Bytes;
	Bytes.Reserve(PixelColors.Num() * 4);
	for (const FLinearColor& Color : PixelColors)
	{
		Bytes.Append({ ComponentToByte(Color.B), ComponentToByte(Color.G), ComponentToByte(Color.R), ComponentToByte(Color.A) });
	}
	return Bytes;
}
