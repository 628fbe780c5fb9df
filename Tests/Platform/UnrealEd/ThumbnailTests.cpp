#include "Engine/Blueprint.h"
#include "Misc/ObjectThumbnail.h"
#include "ObjectTools.h"
#include "ThumbnailRendering/ThumbnailManager.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	FColor PixelAt(const FObjectThumbnail& Thumbnail, int32 X, int32 Y)
	{
		const uint8* Bgra = &Thumbnail.GetUncompressedImageData()[(Y * Thumbnail.GetImageWidth() + X) * 4];
		return FColor(Bgra[2], Bgra[1], Bgra[0], Bgra[3]);
	}

	// A renderer that fills the picture with one colour.
	class FFillRenderer final : public FThumbnailRenderer
	{
	public:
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
	EXPECT_NEAR(Tile.R, Expected.R, 2);
	EXPECT_NEAR(Tile.G, Expected.G, 2);
	EXPECT_NEAR(Tile.B, Expected.B, 2);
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
	EXPECT_GT(BrightInBand, 50);
	EXPECT_EQ(BrightAbove, 0);
}

TEST(Thumbnails, ARendererRegisteredForAClassDrawsItAndItsSubclassesUntilUnregistered)
{
	UBlueprint* Asset = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/Thumbs/BP_Filled")), TEXT("BP_Filled"), RF_Public);
	FThumbnailManager::Get().RegisterCustomRenderer(UObject::StaticClass(), MakeShared<FFillRenderer>());
	const FColor Filled = PixelAt(*ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Asset), 100, 250);
	FThumbnailManager::Get().UnregisterCustomRenderer(UObject::StaticClass());
	EXPECT_EQ(Filled, FColor(1, 2, 3, 255));
	EXPECT_NE(PixelAt(*ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Asset), 100, 250), FColor(1, 2, 3, 255));
	EXPECT_EQ(ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(nullptr), nullptr);
}
