#pragma once
#include "IImageWrapper.h"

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
