#include "ImageUtils.h"
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include <gtest/gtest.h>

TEST(ImageUtils, ColoursBecomePngBytesThatDecodeToTheSameColours)
{
	const TArray<FColor> Colors = { FColor(255, 0, 0), FColor(0, 255, 0, 128), FColor(0, 0, 255), FColor(10, 20, 30, 0) };
	TArray<uint8> Png;
	FImageUtils::PNGCompressImageArray(2, 2, Colors, Png);
	ASSERT_FALSE(Png.IsEmpty());
	const TSharedPtr<IImageWrapper> Reader = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper"))).CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Reader->SetCompressed(Png.GetData(), Png.Num()));
	TArray<uint8> Raw;
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::BGRA, 8, Raw));
	ASSERT_EQ(Raw.Num(), 16);
	EXPECT_EQ(memcmp(Raw.GetData(), Colors.GetData(), 16), 0);

	// Colours that do not fill the size, and no colours at all, give no bytes.
	FImageUtils::PNGCompressImageArray(3, 2, Colors, Png);
	EXPECT_TRUE(Png.IsEmpty());
	FImageUtils::PNGCompressImageArray(0, 0, TArray<FColor>(), Png);
	EXPECT_TRUE(Png.IsEmpty());
	FModuleManager::Get().UnloadModule(FName(TEXT("ImageWrapper")));
}

TEST(ImageUtils, ResizeAveragesTheAreaEachPixelCoversAndRefusesBadSizes)
{
	// 4 x 2 to 2 x 1: each new pixel is the mean of a 2 x 2 block.
	const TArray<FColor> Block = { FColor(0, 0, 0, 255), FColor(100, 0, 0, 255), FColor(200, 40, 0, 255), FColor(255, 255, 255, 255),
		FColor(100, 0, 0, 255), FColor(0, 0, 0, 255), FColor(0, 0, 0, 255), FColor(1, 1, 1, 255) };
	TArray<FColor> Resized;
	FImageUtils::ImageResize(4, 2, Block, 2, 1, Resized);
	EXPECT_EQ(Resized, (TArray<FColor>{ FColor(50, 0, 0, 255), FColor(114, 74, 64, 255) }));
	// 3 to 2 across: the middle pixel is shared half and half.
	FImageUtils::ImageResize(3, 1, { FColor(0, 0, 0, 0), FColor(90, 90, 90, 90), FColor(30, 30, 30, 30) }, 2, 1, Resized);
	EXPECT_EQ(Resized, (TArray<FColor>{ FColor(30, 30, 30, 30), FColor(50, 50, 50, 50) }));
	// Growing repeats pixels.
	FImageUtils::ImageResize(1, 1, { FColor(7, 8, 9, 10) }, 3, 2, Resized);
	EXPECT_EQ(Resized, TArray<FColor>({ FColor(7, 8, 9, 10), FColor(7, 8, 9, 10), FColor(7, 8, 9, 10), FColor(7, 8, 9, 10), FColor(7, 8, 9, 10), FColor(7, 8, 9, 10) }));
	FImageUtils::ImageResize(2, 2, Block, 1, 1, Resized);
	EXPECT_TRUE(Resized.IsEmpty());
	FImageUtils::ImageResize(1, 1, { FColor(1, 1, 1) }, 0, 4, Resized);
	EXPECT_TRUE(Resized.IsEmpty());
}
