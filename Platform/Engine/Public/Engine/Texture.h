#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "Containers/EnumAsByte.h"
#include "Texture.generated.h"

class FTextureResource;

/** How a texture is filtered when sampled. */
UENUM()
enum TextureFilter : uint8
{
	TF_Nearest,
	TF_Bilinear,
	TF_Trilinear,
	/** The setting of the texture's group. */
	TF_Default,
	TF_MAX,
};

/** What sampling does outside the texture. */
UENUM()
enum TextureAddress : uint8
{
	TA_Wrap,
	TA_Clamp,
	TA_Mirror,
	TA_MAX,
};

/** How mips are made for the texture. */
UENUM()
enum TextureMipGenSettings : uint8
{
	TMGS_FromTextureGroup,
	TMGS_SimpleAverage,
	TMGS_Sharpen0,
	TMGS_Sharpen1,
	TMGS_Sharpen2,
	TMGS_Sharpen3,
	TMGS_Sharpen4,
	TMGS_Sharpen5,
	TMGS_Sharpen6,
	TMGS_Sharpen7,
	TMGS_Sharpen8,
	TMGS_Sharpen9,
	TMGS_Sharpen10,
	TMGS_NoMipmaps,
	TMGS_LeaveExistingMips,
	TMGS_Blur1,
	TMGS_Blur2,
	TMGS_Blur3,
	TMGS_Blur4,
	TMGS_Blur5,
	TMGS_Unfiltered,
	TMGS_MAX,
};

/** How the texture is compressed for the platform. */
UENUM()
enum TextureCompressionSettings : uint8
{
	TC_Default,
	TC_Normalmap,
	TC_Masks,
	TC_Grayscale,
	TC_Displacementmap,
	TC_VectorDisplacementmap,
	TC_HDR,
	TC_EditorIcon,
	TC_Alpha,
	TC_DistanceFieldFont,
	TC_HDR_Compressed,
	TC_BC7,
	TC_HalfFloat,
	TC_MAX,
};

/** The layout of a texture's source pixels. */
UENUM()
enum ETextureSourceFormat : uint8
{
	TSF_Invalid,
	TSF_G8,
	TSF_BGRA8,
	/** R, G, B, A in 16-bit words. */
	TSF_RGBA16,
	/** One 16-bit word a pixel. */
	TSF_G16,
	TSF_MAX,
};

/**
 * The pixels a texture asset was made from, saved with it. They are kept compressed as a PNG
 * file (lossless), made when the source is set and read back when it is asked for.
 */
USTRUCT()
struct ENGINE_API FTextureSource
{
	GENERATED_BODY()

	// Takes the pixels of one mip (Width by Height, rows from the top, 1 byte a pixel for
	// TSF_G8, 4 in the order B, G, R, A for TSF_BGRA8, one native 16-bit word for TSF_G16 and
	// four in the order R, G, B, A for TSF_RGBA16); false, and the source left empty, when the
	// size, format or byte count do not fit together.
	bool Init(int32 NewSizeX, int32 NewSizeY, ETextureSourceFormat NewFormat, const uint8* NewData, int64 NewDataSize);
	// The source pixels, as Init took them; false when there is no source or its file is broken.
	bool GetMipData(TArray<uint8>& OutMipData) const;
	bool IsValid() const { return SizeX > 0 && SizeY > 0 && Format != TSF_Invalid && !CompressedPng.IsEmpty(); }
	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
	ETextureSourceFormat GetFormat() const { return Format; }
	// The bytes of one pixel of a format; 0 for none.
	static int32 GetBytesPerPixel(ETextureSourceFormat InFormat);

	UPROPERTY()
	int32 SizeX = 0;

	UPROPERTY()
	int32 SizeY = 0;

	UPROPERTY()
	TEnumAsByte<ETextureSourceFormat> Format = TSF_Invalid;

	/** The source pixels as a PNG file. */
	UPROPERTY()
	TArray<uint8> CompressedPng;
};

/** The base of every texture: the settings of its sampling and its render resource. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture();

	/** Whether the texels are sRGB-encoded colours. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Texture")
	uint8 SRGB : 1;

	/** Keeps the texels as they are, uncompressed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Compression")
	uint8 CompressionNone : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Texture")
	TEnumAsByte<TextureMipGenSettings> MipGenSettings = TMGS_FromTextureGroup;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Compression")
	TEnumAsByte<TextureCompressionSettings> CompressionSettings = TC_Default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Texture")
	TEnumAsByte<TextureFilter> Filter = TF_Default;

	/** The largest side the texture is built at; 0 means the format's own limit. */
	UPROPERTY(EditAnywhere, Category = "Compression", meta = (DisplayName = "Maximum Texture Size", ClampMin = "0"))
	int32 MaxTextureSize = 0;

	/** The pixels the asset was made from. */
	UPROPERTY()
	FTextureSource Source;

	// The resource the renderer samples; null until UpdateResource made one.
	FTextureResource* GetResource() const { return Resource; }
	// Replaces the render resource with a new one made from the texture's current state; the
	// old one is released and the new one made on the render thread, in that order.
	virtual void UpdateResource();
	// Makes the render resource; null when the texture has nothing to draw.
	virtual FTextureResource* CreateResource() { return nullptr; }
	virtual float GetSurfaceWidth() const { return 0.f; }
	virtual float GetSurfaceHeight() const { return 0.f; }
	virtual void BeginDestroy() override;

	// The sampling filter a setting stands for: the group's setting is bilinear.
	static TextureFilter ResolveFilter(TextureFilter InFilter);

protected:
	void ReleaseResource();

private:
	FTextureResource* Resource = nullptr;
};
