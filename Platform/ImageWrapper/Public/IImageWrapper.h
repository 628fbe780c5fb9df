#pragma once
#include "CoreMinimal.h"

// The file formats of pictures; the stand-in reads and writes PNG and JPEG.
enum class EImageFormat : int8
{
	Invalid = -1,
	PNG = 0,
	JPEG,
	GrayscaleJPEG,
	BMP,
	ICO,
	EXR,
	ICNS,
	TGA,
	HDR,
	TIFF,
};

// The order of the channels of raw pixels.
enum class ERGBFormat : int8
{
	Invalid = -1,
	RGBA = 0,
	BGRA = 1,
	Gray = 2,
};

// One picture between its compressed form (a file's bytes) and its raw pixels: give it one form,
// ask it for the other. Raw pixels have 8 bits a channel, or (PNG only) 16 bits in native words.
class IMAGEWRAPPER_API IImageWrapper
{
public:
	virtual ~IImageWrapper() = default;

	// Takes a compressed picture; false (and nothing kept) when the bytes are not one.
	virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) = 0;
	// Takes raw pixels; false when the size, format or byte count do not fit together.
	virtual bool SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth) = 0;
	// The picture compressed; empty when there is none or it cannot be compressed.
	virtual TArray<uint8> GetCompressed(int32 Quality = 0) = 0;
	// The picture's pixels in the format asked for; false when there is none.
	virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) = 0;

	virtual int32 GetWidth() const = 0;
	virtual int32 GetHeight() const = 0;
	// The bits a channel of the raw pixels given, or of the file's samples (1 to 16 for PNG).
	virtual int32 GetBitDepth() const = 0;
	// The channel order of the raw pixels given; for a file, Gray when it holds grey samples
	// without transparency, RGBA otherwise.
	virtual ERGBFormat GetFormat() const = 0;
};
