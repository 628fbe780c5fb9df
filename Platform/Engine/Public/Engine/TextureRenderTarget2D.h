#pragma once
#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget.h"
#include "Engine/Texture.h"
#include "Texture2D.h"
#include "TextureRenderTarget2D.generated.h"

/** The pixel formats of render targets; the stand-in draws into the 8-bit ones. */
UENUM(BlueprintType)
enum ETextureRenderTargetFormat : uint8
{
	RTF_R8,
	RTF_RG8,
	RTF_RGBA8,
	RTF_RGBA8_SRGB,
	RTF_R16f,
	RTF_RG16f,
	RTF_RGBA16f,
	RTF_R32f,
	RTF_RG32f,
	RTF_RGBA32f,
	RTF_RGB10A2,
	RTF_MAX,
};

/** A 2-D texture drawn into: a render surface and a resolved copy that sampling reads. */
UCLASS(BlueprintType)
class ENGINE_API UTextureRenderTarget2D : public UTextureRenderTarget
{
	GENERATED_BODY()

public:
	UTextureRenderTarget2D();

	/** The width of the target in pixels. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TextureRenderTarget2D")
	int32 SizeX = 1;

	/** The height of the target in pixels. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TextureRenderTarget2D")
	int32 SizeY = 1;

	/** The colour the target is cleared to. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TextureRenderTarget2D")
	FLinearColor ClearColor = FLinearColor(0.f, 1.f, 0.f, 1.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TextureRenderTarget2D")
	TEnumAsByte<TextureAddress> AddressX = TA_Wrap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TextureRenderTarget2D")
	TEnumAsByte<TextureAddress> AddressY = TA_Wrap;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TextureRenderTarget2D")
	TEnumAsByte<ETextureRenderTargetFormat> RenderTargetFormat = RTF_RGBA16f;

	// Sets the size and an 8-bit colour format, then makes the resource anew.
	void InitAutoFormat(uint32 InSizeX, uint32 InSizeY);
	void InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat, bool bInForceLinearGamma);
	// Makes the resource anew now (and clears it): the commands run before this returns.
	void UpdateResourceImmediate(bool bClearRenderTarget = true);
	// The texel format of the surfaces.
	EPixelFormat GetFormat() const;

	virtual FTextureResource* CreateResource() override;
	virtual float GetSurfaceWidth() const override { return (float)SizeX; }
	virtual float GetSurfaceHeight() const override { return (float)SizeY; }

	// The largest side a render target may have.
	static constexpr int32 MaxSize = 16384;
};
