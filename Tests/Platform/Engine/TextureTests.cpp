#include "CanvasItem.h"
#include "CanvasTypes.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "IImageWrapperModule.h"
#include "ImageUtils.h"
#include "Kismet/KismetRenderingLibrary.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "RenderingThread.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "TextureResource.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
	class TextureTest : public ::testing::Test
	{
	protected:
		// Whatever a test left queued runs, so nothing of it outlives the test.
		void TearDown() override { FlushRenderingCommands(); }

		// A transient texture of the format whose first mip holds the bytes, filtered as asked.
		static UTexture2D* MakeTexture(int32 Width, int32 Height, EPixelFormat Format, const TArray<uint8>& Texels, TextureFilter Filter)
		{
			UTexture2D* Texture = UTexture2D::CreateTransient(Width, Height, Format);
			FByteBulkData& BulkData = Texture->GetPlatformData()->Mips[0].BulkData;
			EXPECT_EQ(BulkData.GetBulkDataSize(), Texels.Num());
			memcpy(BulkData.Lock(LOCK_READ_WRITE), Texels.GetData(), (size_t)Texels.Num());
			BulkData.Unlock();
			Texture->Filter = Filter;
			Texture->AddressX = TA_Clamp;
			Texture->AddressY = TA_Clamp;
			Texture->UpdateResource();
			return Texture;
		}

		static UTextureRenderTarget2D* MakeTarget(int32 Width, int32 Height, const FLinearColor& Clear = FLinearColor(0.f, 0.f, 0.f, 1.f))
		{
			return UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, Width, Height, RTF_RGBA8, Clear);
		}

		// Draws the triangles with the texture into the target and reads the target back.
		static TArray<FColor> Draw(UTextureRenderTarget2D* Target, const FTexture* Texture, const TArray<FCanvasUVTri>& Triangles)
		{
			FCanvas Canvas(Target->GameThread_GetRenderTargetResource(), nullptr, FGameTime(), ERHIFeatureLevel::SM5);
			FCanvasTriangleItem Item(FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), FVector2D(0.0, 0.0), Texture);
			Item.TriangleList = Triangles;
			Canvas.DrawItem(Item);
			Canvas.Flush_GameThread(true);
			TArray<FColor> Pixels;
			EXPECT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
			return Pixels;
		}

		static FCanvasUVTri Tri(FVector2D A, FVector2D UVA, FVector2D B, FVector2D UVB, FVector2D C, FVector2D UVC)
		{
			FCanvasUVTri Result;
			Result.V0_Pos = A;
			Result.V0_UV = UVA;
			Result.V1_Pos = B;
			Result.V1_UV = UVB;
			Result.V2_Pos = C;
			Result.V2_UV = UVC;
			return Result;
		}

		// The two triangles over a whole target of the size, as a full-target draw makes them.
		static TArray<FCanvasUVTri> FullTarget(double Width, double Height)
		{
			return { Tri(FVector2D(0, 0), FVector2D(0, 0), FVector2D(Width, 0), FVector2D(1, 0), FVector2D(Width, Height), FVector2D(1, 1)),
				Tri(FVector2D(Width, Height), FVector2D(1, 1), FVector2D(0, Height), FVector2D(0, 1), FVector2D(0, 0), FVector2D(0, 0)) };
		}

		static TArray<int32> Reds(const TArray<FColor>& Pixels)
		{
			TArray<int32> Result;
			for (const FColor& Pixel : Pixels) { Result.Add(Pixel.R); }
			return Result;
		}
	};
}

// A texture of two texels (red 0 and 200) stretched over four pixels: nearest gives each texel
// two pixels; bilinear blends by where the pixel centres fall, clamped at the borders; every
// pixel format reads the same colours.
TEST_F(TextureTest, StretchedTexturesSampleAtPixelCentresByTheirFilter)
{
	struct FCase
	{
		EPixelFormat Format;
		TArray<uint8> Texels;
	};
	const FCase Cases[] = {
		{ PF_R8G8B8A8, { 0, 1, 2, 255, 200, 1, 2, 255 } },
		{ PF_B8G8R8A8, { 2, 1, 0, 255, 2, 1, 200, 255 } },
		{ PF_G8, { 0, 200 } },
	};
	for (const FCase& Case : Cases)
	{
		UTexture2D* Nearest = MakeTexture(2, 1, Case.Format, Case.Texels, TF_Nearest);
		UTexture2D* Bilinear = MakeTexture(2, 1, Case.Format, Case.Texels, TF_Default);
		UTextureRenderTarget2D* Target = MakeTarget(4, 1);
		EXPECT_EQ(Reds(Draw(Target, Nearest->GetResource(), FullTarget(4, 1))), TArray<int32>({ 0, 0, 200, 200 })) << (int32)Case.Format;
		EXPECT_EQ(Reds(Draw(Target, Bilinear->GetResource(), FullTarget(4, 1))), TArray<int32>({ 0, 50, 150, 200 })) << (int32)Case.Format;
	}
}

// Pixel centres on an edge belong to one triangle only: of two triangles that share a diagonal,
// the first covers the pixels strictly above it, the second the rest, so together every pixel
// once.
TEST_F(TextureTest, TrianglesCoverPixelCentresWithSharedEdgesOwnedOnce)
{
	UTexture2D* White = MakeTexture(1, 1, PF_R8G8B8A8, { 255, 255, 255, 255 }, TF_Nearest);
	UTextureRenderTarget2D* Target = MakeTarget(4, 4);
	const TArray<FCanvasUVTri> Both = FullTarget(4, 4);
	const TArray<FColor> First = Draw(Target, White->GetResource(), { Both[0] });
	int32 Covered = 0;
	for (int32 Y = 0; Y < 4; ++Y)
	{
		for (int32 X = 0; X < 4; ++X)
		{
			EXPECT_EQ(First[Y * 4 + X].R, X > Y ? 255 : 0) << X << "," << Y;
			Covered += First[Y * 4 + X].R == 255;
		}
	}
	EXPECT_EQ(Covered, 6);
	UTextureRenderTarget2D* Other = MakeTarget(4, 4);
	const TArray<FColor> Second = Draw(Other, White->GetResource(), { Both[1] });
	for (int32 Index = 0; Index < 16; ++Index) { EXPECT_NE(First[Index].R == 255, Second[Index].R == 255) << Index; }
}

// A fan of slanted triangles around a point inside the target, its outer corners all outside the
// target, covers every pixel exactly once: no gaps or doubles along the shared slanted edges,
// whether a triangle lies partly off the target or reaches so far (hundreds of thousands of
// pixels) that its edge values pass what a double holds exactly.
TEST_F(TextureTest, AFanOfSlantedTrianglesCoversEveryPixelOnce)
{
	UTexture2D* White = MakeTexture(1, 1, PF_R8G8B8A8, { 255, 255, 255, 255 }, TF_Nearest);
	constexpr int32 Width = 37, Height = 23;
	const FVector2D Centre(17.3, 9.71);
	const TArray<FVector2D> Ring = { FVector2D(-3.2, -5.9), FVector2D(20.5, -0.01), FVector2D(45.7, -8.25), FVector2D(37.0, 11.5), FVector2D(9.0e5, 2.0e5),
		FVector2D(4.0e5, 9.5e5), FVector2D(12.25, 23.0), FVector2D(-0.5, 30.3), FVector2D(-8.0e5, 6.0e5), FVector2D(-7.0e5, 2.0e4), FVector2D(-0.001, 7.5) };
	TArray<int32> Coverage;
	Coverage.Init(0, Width * Height);
	for (int32 Index = 0; Index < Ring.Num(); ++Index)
	{
		const FVector2D A = Ring[Index], B = Ring[(Index + 1) % Ring.Num()];
		UTextureRenderTarget2D* Target = MakeTarget(Width, Height);
		const TArray<FColor> Pixels = Draw(Target, White->GetResource(), { Tri(Centre, FVector2D(0, 0), A, FVector2D(0, 0), B, FVector2D(0, 0)) });
		for (int32 Pixel = 0; Pixel < Width * Height; ++Pixel) { Coverage[Pixel] += Pixels[Pixel].R == 255; }
	}
	for (int32 Pixel = 0; Pixel < Width * Height; ++Pixel) { EXPECT_EQ(Coverage[Pixel], 1) << Pixel % Width << "," << Pixel / Width; }
}

// A render target starts cleared; a draw lands on its surface and reaches the texture that
// sampling reads only through a resolve.
TEST_F(TextureTest, RenderTargetsKeepASurfaceAndAResolvedCopy)
{
	UTextureRenderTarget2D* Target = MakeTarget(2, 2, FLinearColor(0.f, 0.f, 1.f, 1.f));
	FTextureRenderTargetResource* Resource = Target->GameThread_GetRenderTargetResource();
	ASSERT_NE(Resource, nullptr);
	TArray<FColor> Pixels;
	ASSERT_TRUE(Resource->ReadPixels(Pixels));
	EXPECT_EQ(Pixels, TArray<FColor>({ FColor(0, 0, 255), FColor(0, 0, 255), FColor(0, 0, 255), FColor(0, 0, 255) }));
	UTexture2D* Red = MakeTexture(1, 1, PF_R8G8B8A8, { 255, 0, 0, 255 }, TF_Nearest);
	Draw(Target, Red->GetResource(), FullTarget(2, 2));
	EXPECT_EQ(Resource->TextureRHI->GetBytes()[0], 255) << "not resolved yet: still the blue of the clear";
	GetImmediateCommandList_ForRenderCommand().CopyToResolveTarget(Resource->GetRenderTargetTexture(), Resource->TextureRHI.Get(), FResolveParams());
	EXPECT_EQ(Resource->TextureRHI->GetBytes()[0], 0);
	EXPECT_EQ(Resource->TextureRHI->GetBytes()[2], 255);
}

// A resource keeps the texels it was made from: writing the mip again changes what is drawn only
// after the next UpdateResource.
TEST_F(TextureTest, ResourcesKeepTheirTexelsUntilTheNextUpdate)
{
	UTexture2D* Texture = MakeTexture(1, 1, PF_R8G8B8A8, { 10, 0, 0, 255 }, TF_Nearest);
	FlushRenderingCommands();
	FByteBulkData& BulkData = Texture->GetPlatformData()->Mips[0].BulkData;
	static_cast<uint8*>(BulkData.Lock(LOCK_READ_WRITE))[0] = 90;
	BulkData.Unlock();
	UTextureRenderTarget2D* Target = MakeTarget(1, 1);
	EXPECT_EQ(Draw(Target, Texture->GetResource(), FullTarget(1, 1))[0].R, 10);
	Texture->UpdateResource();
	EXPECT_EQ(Draw(Target, Texture->GetResource(), FullTarget(1, 1))[0].R, 90);
}

// Sizes below 1, texel counts past an array's and formats without 8-bit texels make no texture.
TEST_F(TextureTest, TransientTexturesRefuseBadSizesAndFormats)
{
	FTestLogCapture Log;
	EXPECT_EQ(UTexture2D::CreateTransient(0, 4), nullptr);
	EXPECT_EQ(UTexture2D::CreateTransient(4, -1), nullptr);
	EXPECT_EQ(UTexture2D::CreateTransient(70000, 70000), nullptr);
	EXPECT_EQ(UTexture2D::CreateTransient(4, 4, PF_FloatRGBA), nullptr);
	EXPECT_EQ(Log.Count(TEXT("LogTexture"), ELogVerbosity::Warning, TEXT("Invalid parameters specified for UTexture2D::CreateTransient()")), 4);
	UTexture2D* Texture = UTexture2D::CreateTransient(3, 2, PF_R8G8B8A8);
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(Texture->GetPlatformData()->Mips.Num(), 1);
	EXPECT_EQ(Texture->GetPlatformData()->Mips[0].BulkData.GetBulkDataSize(), 24);
	EXPECT_TRUE(Texture->HasAnyFlags(RF_Transient));
}

// The source pixels of a texture asset are saved with its package and give the texels again
// when the package is loaded.
TEST_F(TextureTest, SourcePixelsSurviveASaveAndLoad)
{
	TestProject::Reset();
	UPackage* Package = CreatePackage(TEXT("/Game/Textures/Checker"));
	UTexture2D* Texture = NewObject<UTexture2D>(Package, TEXT("Checker"), RF_Public | RF_Standalone);
	const TArray<uint8> Pixels = { 1, 2, 3, 255, 40, 50, 60, 128, 70, 80, 90, 0, 200, 210, 220, 255 };
	ASSERT_TRUE(Texture->Source.Init(2, 2, TSF_BGRA8, Pixels.GetData(), Pixels.Num()));
	Texture->Filter = TF_Nearest;
	FString Filename;
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension()));
	ASSERT_TRUE(UPackage::SavePackage(Package, Texture, RF_Standalone, *Filename));
	ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
	Package->MarkAsGarbage();
	FlushRenderingCommands();
	CollectGarbage();
	ASSERT_EQ(FindPackage(nullptr, TEXT("/Game/Textures/Checker")), nullptr);

	ASSERT_NE(LoadPackage(nullptr, TEXT("/Game/Textures/Checker"), 0), nullptr);
	UTexture2D* Loaded = FindObject<UTexture2D>(nullptr, TEXT("/Game/Textures/Checker.Checker"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->Filter, TF_Nearest);
	EXPECT_EQ(Loaded->GetSizeX(), 2);
	EXPECT_EQ(Loaded->GetPixelFormat(), PF_B8G8R8A8);
	const FByteBulkData& BulkData = Loaded->GetPlatformData()->Mips[0].BulkData;
	const TArray<uint8> Texels(static_cast<const uint8*>(BulkData.LockReadOnly()), (int32)BulkData.GetBulkDataSize());
	BulkData.Unlock();
	EXPECT_EQ(Texels, Pixels);
	// A source whose size does not match its bytes is refused.
	FTextureSource Broken;
	EXPECT_FALSE(Broken.Init(3, 2, TSF_BGRA8, Pixels.GetData(), Pixels.Num()));
	EXPECT_FALSE(Broken.IsValid());
}

// GetRawData reads an 8-bit target as B, G, R, A bytes after the queued draws ran; a target of a
// format the stand-in does not draw has no resource and cannot be read.
TEST_F(TextureTest, RawDataOfRenderTargets)
{
	UTextureRenderTarget2D* Target = MakeTarget(1, 2, FLinearColor(1.f, 0.f, 0.f, 1.f));
	TArray64<uint8> Bytes;
	ASSERT_TRUE(FImageUtils::GetRawData(Target, Bytes));
	EXPECT_EQ(TArray<uint8>(Bytes.GetData(), (int32)Bytes.Num()), TArray<uint8>({ 0, 0, 255, 255, 0, 0, 255, 255 }));
	FTestLogCapture Log;
	UTextureRenderTarget2D* Float = UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 4, 4, RTF_RGBA16f);
	ASSERT_NE(Float, nullptr);
	EXPECT_EQ(Float->GameThread_GetRenderTargetResource(), nullptr);
	EXPECT_FALSE(FImageUtils::GetRawData(Float, Bytes));
	EXPECT_EQ(Log.CountInCategory(TEXT("LogRenderTarget")), 1);
	EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 0, 4, RTF_RGBA8), nullptr);
	EXPECT_EQ(UKismetRenderingLibrary::CreateRenderTarget2D(nullptr, 4, 20000, RTF_RGBA8), nullptr);
	EXPECT_FALSE(FImageUtils::GetRawData(nullptr, Bytes));
}

// Picture files become transient textures of B, G, R, A texels: PNG exactly, JPEG close to the
// colours it was made of; anything else is refused with a Warning.
TEST_F(TextureTest, PictureFilesImportAsTextures)
{
	IImageWrapperModule& Wrappers = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
	TArray<FColor> Colors;
	for (int32 Index = 0; Index < 16 * 8; ++Index) { Colors.Add(Index < 64 ? FColor(200, 40, 30) : FColor(20, 60, 220)); }
	TArray<uint8> Png;
	FImageUtils::PNGCompressImageArray(16, 8, Colors, Png);
	const TSharedPtr<IImageWrapper> Jpeg = Wrappers.CreateImageWrapper(EImageFormat::JPEG);
	ASSERT_TRUE(Jpeg->SetRaw(Colors.GetData(), Colors.Num() * 4, 16, 8, ERGBFormat::BGRA, 8));
	const TArray<uint8> JpegFile = Jpeg->GetCompressed(95);
	for (const TArray<uint8>* File : { (const TArray<uint8>*)&Png, &JpegFile })
	{
		UTexture2D* Texture = FImageUtils::ImportBufferAsTexture2D(*File);
		ASSERT_NE(Texture, nullptr);
		EXPECT_EQ(Texture->GetSizeX(), 16);
		EXPECT_EQ(Texture->GetSizeY(), 8);
		EXPECT_EQ(Texture->GetPixelFormat(), PF_B8G8R8A8);
		const FByteBulkData& BulkData = Texture->GetPlatformData()->Mips[0].BulkData;
		const uint8* Texels = static_cast<const uint8*>(BulkData.LockReadOnly());
		const int32 Tolerance = File == &Png ? 0 : 8;
		EXPECT_NEAR(Texels[2], 200, Tolerance);
		EXPECT_NEAR(Texels[0], 30, Tolerance);
		EXPECT_NEAR(Texels[127 * 4 + 0], 220, Tolerance);
		BulkData.Unlock();
	}
	FTestLogCapture Log;
	EXPECT_EQ(FImageUtils::ImportBufferAsTexture2D(TArray<uint8>({ 0xFF, 0xD8, 0xFF, 0x00 })), nullptr);
	EXPECT_EQ(FImageUtils::ImportFileAsTexture2D(TEXT("/nonexistent/picture.png")), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogImageUtils")), 2);
}

// Both compressors check the size against the colours and warn instead of reading past them.
TEST_F(TextureTest, CompressorsCheckTheSizeAgainstTheColours)
{
	const TArray<FColor> Colors = { FColor(1, 2, 3), FColor(4, 5, 6) };
	FTestLogCapture Log;
	TArray<uint8> Bytes = { 7 };
	FImageUtils::CompressImageArray(2, 2, Colors, Bytes);
	EXPECT_TRUE(Bytes.IsEmpty());
	FImageUtils::PNGCompressImageArray(65536, 65536, Colors, Bytes);
	EXPECT_TRUE(Bytes.IsEmpty());
	EXPECT_EQ(Log.CountInCategory(TEXT("LogImageUtils")), 2);
	FImageUtils::CompressImageArray(2, 1, Colors, Bytes);
	EXPECT_FALSE(Bytes.IsEmpty());
}
