#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "RHIDefinitions.h"
#include "PythonTextureLib.generated.h"

class UTexture;
class UTexture2D;
class UTextureRenderTarget2D;

// Script access to textures and render targets: textures made from raw pixel bytes, such bytes
// drawn over a render target, a render target's pixels read back, and colours compressed into
// image files in memory.
UCLASS()
class KESTRIX_API UPythonTextureLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** A transient texture from Width x Height pixels of ChannelNum bytes each (1 grey, 2 grey and
	 * alpha, 3 RGB, 4 RGBA; BGR order with bBGR), the buffer's first row being the bottom of the
	 * picture; TextureFilterValue 0..3 picks nearest, bilinear, trilinear or the group's filter.
	 * Null when the size, the channel count or the buffer's length is wrong. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static UTexture2D* CreateTexture2DFromRaw(TArray<uint8> RawData, int32 Width, int32 Height, int32 ChannelNum, bool bUseSRGB = false, int32 TextureFilterValue = -1, bool bBGR = false);

	/** Draws raw pixels (as CreateTexture2DFromRaw takes them) stretched over the whole render
	 * target; the draw is sent to the render thread and not waited for. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetRenderTargetData(UTextureRenderTarget2D* RenderTargetTexture, TArray<uint8> RawData, int32 RawDataWidth, int32 RawDataHeight, int32 RawDataChannelNum,
		bool bUseSRGB = false, int32 TextureFilterValue = -1, bool bBGR = false);

	/** The render target's pixels: for 8-bit targets B, G, R, A bytes, rows from the top. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetRenderTargetRawData(UTextureRenderTarget2D* RenderTargetTexture, TArray<uint8>& OutRawData);

	/** The colours (rows from the top) compressed into an image file the engine's way. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void CompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData);

	/** The colours (rows from the top) as the bytes of a PNG file. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData);

	// Draws the source (a 2-D texture or render target) over the whole render target with a
	// canvas and enqueues the resolve of the target; warns and draws nothing when either is
	// missing or has no resource.
	static void DrawTextureToRenderTarget(UTexture* SourceTexture, UTextureRenderTarget2D* RenderTargetTexture, ERHIFeatureLevel::Type FeatureLevel);
};
