#pragma once
#include "CoreMinimal.h"
#include "PixelFormat.h"
#include "Templates/SharedPointer.h"

// The bytes of one texel of an 8-bit format the stand-in draws with; 0 for any other format.
RENDERCORE_API int32 GetPixelFormatBlockBytes(EPixelFormat Format);

// A two-dimensional texture in memory: texels row by row from the top, in its pixel format.
// The texel bytes may be shared with the mip they were made from: nothing writes into shared
// bytes (writers ask for their own copy first).
class RENDERCORE_API FRHITexture
{
public:
	FRHITexture(FIntPoint InSize, EPixelFormat InFormat);
	FRHITexture(FIntPoint InSize, EPixelFormat InFormat, TSharedPtr<TArray<uint8>> InSharedBytes);

	FIntPoint GetSizeXY() const { return Size; }
	EPixelFormat GetFormat() const { return Format; }
	const TArray<uint8>& GetBytes() const { return *Bytes; }
	// The texel bytes for writing, copied first when they are shared.
	TArray<uint8>& GetMutableBytes();

private:
	FIntPoint Size;
	EPixelFormat Format;
	TSharedPtr<TArray<uint8>> Bytes;
};

using FTextureRHIRef = TSharedPtr<FRHITexture>;
using FTexture2DRHIRef = TSharedPtr<FRHITexture>;
