/*
 * Tests the thumbnails made for saving assets to disk. An asset with no renderer of its own gets a
 * tile in its class colour with its name in bright pixels on a dark bottom band. A renderer
 * registered for a base class draws its subclasses until it is unregistered. A static mesh is
 * drawn by the scene rasteriser over its background. PixelAt reads the thumbnail's uncompressed
 * BGRA bytes back as an FColor for each check.
 */
#include "Engine/Blueprint.h"
#include "Rendering/SceneRasterizer.h"
#include "TestWorld.h"
#include "Misc/ObjectThumbnail.h"
#include "ObjectTools.h"
#include "ThumbnailRendering/ThumbnailManager.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	FColor PixelAt(const FObjectThumbnail& Thumbnail, int32 X, int32 Y)
	{
		// The pixel starts at (row × width + column) × 4 bytes, e.g. (2, 1) in a width of 4 starts
		// at byte 24; the bytes are B, G, R, A in that order.
		const uint8* Bgra = &Thumbnail.GetUncompressedImageData()[(Y * Thumbnail.GetImageWidth() + X) * 4];
		return FColor(Bgra[2], Bgra[1], Bgra[0], Bgra[3]);
	}

	// A renderer that fills the picture with one colour.
	class FFillRenderer final : public FThumbnailRenderer
	{
	public:
		// Ignores the object and fills every pixel with the marker colour the tests look for.
		bool Draw(UObject*, int32 Width, int32 Height, TArray<FColor>& OutPixels) override
		{
			OutPixels.Init(FColor(1, 2, 3, 255), Width * Height);
			return true;
		}
	};
}

TEST(Thumbnails, AnAssetWithoutARendererOfItsOwnIsATileInItsClassColourWithItsNameOnADarkBand)
{
	UBlueprint* Asset = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/Thumbs/BP_Door")), TEXT("BP_Door"), RF_Public);
	const FObjectThumbnail* Thumbnail = ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Asset);
	ASSERT_NE(Thumbnail, nullptr);
	const int32 Size = ThumbnailTools::DefaultThumbnailSize;
	ASSERT_EQ(Thumbnail->GetImageWidth(), Size);
	ASSERT_EQ(Thumbnail->GetImageHeight(), Size);
	ASSERT_EQ(Thumbnail->GetUncompressedImageData().Num(), Size * Size * 4);

	const FColor Tile = PixelAt(*Thumbnail, 8, 8);
	const FColor Expected = FThumbnailManager::GetClassColor(UBlueprint::StaticClass());
	// A tolerance of 2 per channel allows for rounding of the class colour.
	EXPECT_NEAR(Tile.R, Expected.R, 2);
	EXPECT_NEAR(Tile.G, Expected.G, 2);
	EXPECT_NEAR(Tile.B, Expected.B, 2);
	// Pixel (2, Size - 2) lies inside the bottom band, which must be dark, so its blue stays under
	// 48.
	EXPECT_LT(PixelAt(*Thumbnail, 2, Size - 2).B, 48);
	// The name: bright pixels inside the band, none in the tile above it.
	int32 BrightInBand = 0;
	int32 BrightAbove = 0;
	for (int32 Y = 0; Y < Size; ++Y)
	{
		for (int32 X = 0; X < Size; ++X)
		{
			const FColor Pixel = PixelAt(*Thumbnail, X, Y);
			const bool bBright = Pixel.R > 200 && Pixel.G > 200 && Pixel.B > 200;
			(Y >= Size * 3 / 4 ? BrightInBand : BrightAbove) += bBright ? 1 : 0;
		}
	}
	// The band is the rows from Size × 3 / 4 down, e.g. rows 192 to 255 for a size of 256.
	EXPECT_GT(BrightInBand, 50);
	EXPECT_EQ(BrightAbove, 0);
}

TEST(Thumbnails, ARendererRegisteredForAClassDrawsItAndItsSubclassesUntilUnregistered)
{
	UBlueprint* Asset = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/Thumbs/BP_Filled")), TEXT("BP_Filled"), RF_Public);
	// Registered on the root class, so it also covers UBlueprint as a subclass.
	FThumbnailManager::Get().RegisterCustomRenderer(UObject::StaticClass(), MakeShared<FFillRenderer>());
	const FColor Filled = PixelAt(*ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Asset), 100, 250);
	// Unregistered before the checks so that the later calls, and other tests, get the default
	// tile again.
	FThumbnailManager::Get().UnregisterCustomRenderer(UObject::StaticClass());
	EXPECT_EQ(Filled, FColor(1, 2, 3, 255));
	EXPECT_NE(PixelAt(*ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Asset), 100, 250), FColor(1, 2, 3, 255));
	EXPECT_EQ(ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(nullptr), nullptr);
}

TEST(Thumbnails, AStaticMeshIsDrawnByTheSceneRasteriserFillingThePictureWithItsShadedFaces)
{
	UStaticMesh* Mesh = TestWorld::MakeBoxMesh(FVector(50.0, 50.0, 20.0));
	const FObjectThumbnail* Thumbnail = ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Mesh);
	ASSERT_NE(Thumbnail, nullptr);
	const int32 Size = ThumbnailTools::DefaultThumbnailSize;
	const FColor Background = FSceneRasterizerOptions().Background;
	EXPECT_EQ(PixelAt(*Thumbnail, 0, 0), Background);
	EXPECT_EQ(PixelAt(*Thumbnail, Size - 1, Size - 1), Background);
	// The box covers the middle; its top and its two visible sides are shaded differently.
	TSet<uint32> FaceColors;
	int32 Covered = 0;
	// Samples every fourth pixel each way, (Size / 4)² samples in all; the mesh must cover over a
	// fifth of them, e.g. over 819 of 4096 for a size of 256.
	for (int32 Y = 0; Y < Size; Y += 4)
	{
		for (int32 X = 0; X < Size; X += 4)
		{
			const FColor Pixel = PixelAt(*Thumbnail, X, Y);
			// Packs R, G and B into one key, ignoring alpha, so each distinct shade counts once.
			if (Pixel != Background) { ++Covered; FaceColors.Add(((uint32)Pixel.R << 16) | ((uint32)Pixel.G << 8) | Pixel.B); }
		}
	}
	EXPECT_NE(PixelAt(*Thumbnail, Size / 2, Size / 2), Background);
	EXPECT_GT(Covered, (Size / 4) * (Size / 4) / 5) << "the mesh fills a good part of the picture";
	EXPECT_GE(FaceColors.Num(), 3);
	// A mesh without triangles has nothing to draw.
	UStaticMesh* Empty = NewObject<UStaticMesh>(GetTransientPackage(), TEXT("SM_Empty"));
	EXPECT_EQ(ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Empty), nullptr);
}
