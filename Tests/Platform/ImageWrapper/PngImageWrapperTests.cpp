#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include "UnloadModulesAtExit.h"
#include <gtest/gtest.h>

namespace
{
	TSharedPtr<IImageWrapper> NewPng()
	{
		return FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")).CreateImageWrapper(EImageFormat::PNG);
	}

	// Three by two pixels, every channel different, in B, G, R, A order.
	TArray<uint8> SampleBgra()
	{
		TArray<uint8> Bytes;
		for (int32 Pixel = 0; Pixel < 6; ++Pixel) { Bytes.Append({ (uint8)(10 * Pixel), (uint8)(100 + Pixel), (uint8)(200 + Pixel), (uint8)(255 - Pixel) }); }
		return Bytes;
	}
}

// Pixels written as PNG come back as they were, in either channel order.
TEST(PngImageWrapper, PixelsRoundTripThroughTheFileBytes)
{
	const TArray<uint8> Bgra = SampleBgra();
	TSharedPtr<IImageWrapper> Writer = NewPng();
	ASSERT_TRUE(Writer->SetRaw(Bgra.GetData(), Bgra.Num(), 3, 2, ERGBFormat::BGRA, 8));
	const TArray<uint8> File = Writer->GetCompressed();
	ASSERT_GT(File.Num(), 8);
	IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper"));
	EXPECT_EQ(Module.DetectImageFormat(File.GetData(), File.Num()), EImageFormat::PNG);
	EXPECT_EQ(Module.DetectImageFormat(Bgra.GetData(), Bgra.Num()), EImageFormat::Invalid);
	EXPECT_EQ(Module.CreateImageWrapper(EImageFormat::JPEG), nullptr);

	TSharedPtr<IImageWrapper> Reader = NewPng();
	ASSERT_TRUE(Reader->SetCompressed(File.GetData(), File.Num()));
	EXPECT_EQ(Reader->GetWidth(), 3);
	EXPECT_EQ(Reader->GetHeight(), 2);
	TArray<uint8> Back;
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::BGRA, 8, Back));
	EXPECT_EQ(Back, Bgra);
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::RGBA, 8, Back));
	EXPECT_EQ(Back[0], Bgra[2]);
	EXPECT_EQ(Back[2], Bgra[0]);
	EXPECT_FALSE(Reader->GetRaw(ERGBFormat::RGBA, 16, Back));
}

// Pixels that do not fill the size, and bytes that are not a whole PNG, are refused.
TEST(PngImageWrapper, RefusesWhatDoesNotFit)
{
	const TArray<uint8> Bgra = SampleBgra();
	TSharedPtr<IImageWrapper> Png = NewPng();
	EXPECT_FALSE(Png->SetRaw(Bgra.GetData(), Bgra.Num() - 1, 3, 2, ERGBFormat::BGRA, 8));
	EXPECT_FALSE(Png->SetRaw(Bgra.GetData(), Bgra.Num(), 0, 2, ERGBFormat::BGRA, 8));
	EXPECT_FALSE(Png->SetRaw(Bgra.GetData(), Bgra.Num(), 3, 2, ERGBFormat::BGRA, 16));
	EXPECT_EQ(Png->GetCompressed().Num(), 0);
	ASSERT_TRUE(Png->SetRaw(Bgra.GetData(), Bgra.Num(), 3, 2, ERGBFormat::BGRA, 8));
	const TArray<uint8> File = Png->GetCompressed();
	TSharedPtr<IImageWrapper> Reader = NewPng();
	EXPECT_FALSE(Reader->SetCompressed(File.GetData(), File.Num() / 2));
	EXPECT_FALSE(Reader->SetCompressed(Bgra.GetData(), Bgra.Num()));
	EXPECT_FALSE(Reader->SetCompressed(nullptr, 0));
	TArray<uint8> Nothing;
	EXPECT_FALSE(Reader->GetRaw(ERGBFormat::RGBA, 8, Nothing));
}
