#pragma once
#include "IImageWrapper.h"

// PNG through libpng: 8-bit RGBA, BGRA and grey pixels in, any PNG out as 8-bit pixels.
class FPngImageWrapper : public IImageWrapper
{
public:
	virtual bool SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth) override;
	virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) override;
	virtual TArray<uint8> GetCompressed(int32 Quality = 0) override;
	virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) override;

	virtual int32 GetWidth() const override { return Width; }
	virtual int32 GetHeight() const override { return Height; }
	virtual int32 GetBitDepth() const override { return 8; }
	virtual ERGBFormat GetFormat() const override { return Format; }

	// The first bytes of every PNG file.
	static bool HasSignature(const void* Data, int64 Size);

private:
	// Width * Height pixels, 8 bits per channel, in Format's order.
	TArray<uint8> Raw;
	TArray<uint8> Compressed;
	int32 Width = 0;
	int32 Height = 0;
	ERGBFormat Format = ERGBFormat::Invalid;
};
