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
