#pragma once
#include "CoreMinimal.h"
#include "Containers/Array64.h"

class UTexture2D;
class UTextureRenderTarget2D;

// Conversions of pictures held as colours, render targets and texture files.
class ENGINE_API FImageUtils
{
public:
	// The pixels (ImageWidth by ImageHeight, rows from the top) as PNG file bytes; DstData is
	// left empty, with a Warning, when the size does not match the pixels or they cannot be
	// compressed.
	static void PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData);
	// The same picture compressed the way thumbnails are kept (also PNG).
	static void CompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData);
	// The picture (rows from the top) resampled to another size: each new pixel is the average of
	// the source area it covers, weighted by how much of each source pixel lies in it, so a smaller
	// picture keeps the mean colours and a larger one repeats pixels. DstData is left empty, with a
	// Warning, when a size is below 1 or does not match the pixels.
	static void ImageResize(int32 SrcWidth, int32 SrcHeight, const TArray<FColor>& SrcData, int32 DstWidth, int32 DstHeight, TArray<FColor>& DstData);
	// The render target's pixels, once the rendering commands sent so far have run: for 8-bit
	// targets 4 bytes a pixel in the order B, G, R, A, rows from the top; false when the target
	// has no resource to read.
	static bool GetRawData(UTextureRenderTarget2D* TexRT, TArray64<uint8>& RawData);
	// A transient texture with the pixels of a PNG or JPEG file; null (with a Warning) when the
	// file cannot be read or is not such a picture.
	static UTexture2D* ImportFileAsTexture2D(const FString& Filename);
	static UTexture2D* ImportBufferAsTexture2D(const TArray<uint8>& Buffer);
};
