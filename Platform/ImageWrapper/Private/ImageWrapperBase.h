#pragma once
#include "IImageWrapper.h"

DECLARE_LOG_CATEGORY_EXTERN(LogImageWrapper, Log, All);

// The bytes of one pixel of raw data in a channel order at a depth of 8 or 16 bits a channel;
// 0 for any other depth.
inline int32 BytesPerPixel(ERGBFormat Format, int32 BitDepth)
{
	const int32 Channels = Format == ERGBFormat::Gray ? 1 : ((Format == ERGBFormat::RGBA || Format == ERGBFormat::BGRA) ? 4 : 0);
	return (BitDepth == 8 || BitDepth == 16) ? Channels * BitDepth / 8 : 0;
}

// Whether raw pixels in this order and depth can be taken and given at 8 bits a channel:
// RGBA, BGRA or grey.
inline bool IsHandled8BitFormat(ERGBFormat Format, int32 BitDepth)
{
	return BitDepth == 8 && BytesPerPixel(Format, BitDepth) > 0;
}

// What every image wrapper of the module keeps: the picture in the form it was given (raw pixels
// or a file's bytes), with its size, channel order and bits a channel.
class FImageWrapperBase : public IImageWrapper
{
public:
	virtual int32 GetWidth() const override { return Width; }
	virtual int32 GetHeight() const override { return Height; }
	virtual int32 GetBitDepth() const override { return BitDepth; }
	virtual ERGBFormat GetFormat() const override { return Format; }

protected:
	void Reset()
	{
		Raw.Empty();
		Compressed.Empty();
		Width = 0;
		Height = 0;
		BitDepth = 8;
		Format = ERGBFormat::RGBA;
	}

	TArray<uint8> Raw;
	TArray<uint8> Compressed;
	int32 Width = 0;
	int32 Height = 0;
	// The raw pixels' depth and order, or the file's (as GetBitDepth and GetFormat tell it).
	int32 BitDepth = 8;
	ERGBFormat Format = ERGBFormat::RGBA;
};
