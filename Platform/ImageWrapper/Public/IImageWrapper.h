#pragma once
#include "CoreMinimal.h"

#ifndef IMAGEWRAPPER_API
#define IMAGEWRAPPER_API
#endif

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

// The channel order of raw pixels.
enum class ERGBFormat : int8
{
	Invalid = -1,
	RGBA = 0,
	BGRA = 1,
	Gray = 2,
};

// Turns raw pixels into an image file's bytes and back, for one file format.
class IMAGEWRAPPER_API IImageWrapper
{
public:
	virtual ~IImageWrapper() = default;

	// Takes raw pixels (Width by Height, row by row) to compress; false when their size does not
	// fit the dimensions or the format is not one this wrapper writes.
	virtual bool SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth) = 0;
	// Takes a file's bytes to decompress; false when they are not a readable image of this format.
	virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) = 0;
	// The file's bytes of the raw pixels given; empty when there are none.
	virtual TArray<uint8> GetCompressed(int32 Quality = 0) = 0;
	// The pixels of the compressed image given, in the asked channel order and bit depth.
	virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) = 0;

	virtual int32 GetWidth() const = 0;
	virtual int32 GetHeight() const = 0;
	virtual int32 GetBitDepth() const = 0;
	virtual ERGBFormat GetFormat() const = 0;
};
