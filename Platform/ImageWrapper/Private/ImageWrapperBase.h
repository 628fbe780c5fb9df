#pragma once
#include "IImageWrapper.h"

// The bytes of one pixel of raw data in a channel order.
inline int32 BytesPerPixel(ERGBFormat Format)
{
	return Format == ERGBFormat::Gray ? 1 : 4;
}

// Whether raw pixels in this order and depth can be taken and given: 8-bit RGBA, BGRA or grey.
inline bool IsHandledRawFormat(ERGBFormat Format, int32 BitDepth)
{
	return BitDepth == 8 && (Format == ERGBFormat::RGBA || Format == ERGBFormat::BGRA || Format == ERGBFormat::Gray);
}

// What every image wrapper of the module keeps: the picture in the form it was given (raw pixels
// or a file's bytes), with its size and channel order, 8 bits per channel.
class FImageWrapperBase : public IImageWrapper
{
public:
	virtual int32 GetWidth() const override { return Width; }
	virtual int32 GetHeight() const override { return Height; }
	virtual int32 GetBitDepth() const override { return 8; }
	virtual ERGBFormat GetFormat() const override { return Raw.IsEmpty() ? ERGBFormat::RGBA : RawFormat; }

protected:
	void Reset()
	{
		Raw.Empty();
		Compressed.Empty();
		Width = 0;
		Height = 0;
		RawFormat = ERGBFormat::RGBA;
	}

	TArray<uint8> Raw;
	TArray<uint8> Compressed;
	int32 Width = 0;
	int32 Height = 0;
	ERGBFormat RawFormat = ERGBFormat::RGBA;
};
