// JPEG pictures through the image wrapper: raw pixels compressed and decoded again, files read for
// their size first and their pixels when asked, and what is not a JPEG picture refused.
#include "ImageWrapperTestHelpers.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

namespace
{
	class JpegImageWrapper : public ::testing::Test
	{
	protected:
		virtual void TearDown() override { FModuleManager::Get().UnloadModule(FName(TEXT("ImageWrapper"))); }
	};

	TArray<uint8> FixtureFile()
	{
		TArray<uint8> File;
		EXPECT_TRUE(FFileHelper::LoadFileToArray(File, *(FString(KESTRIX_FIXTURES_DIR) / TEXT("Textures/Gradient.jpg"))));
		return File;
	}
}

// Colour and grey pixels survive compression closely, read back in every channel order.
TEST_F(JpegImageWrapper, PixelsComeBackCloseInEveryChannelOrder)
{
	TArray<uint8> Rgba;
	for (int32 Index = 0; Index < 16 * 16; ++Index) { Rgba.Append({ 200, 100, 30, 255 }); }
	const TSharedPtr<IImageWrapper> Writer = ImageWrappers().CreateImageWrapper(EImageFormat::JPEG);
	ASSERT_TRUE(Writer->SetRaw(Rgba.GetData(), Rgba.Num(), 16, 16, ERGBFormat::RGBA, 8));
	const TArray<uint8> File = Writer->GetCompressed(90);
	ASSERT_GT(File.Num(), 3);
	EXPECT_EQ(ImageWrappers().DetectImageFormat(File.GetData(), File.Num()), EImageFormat::JPEG);

	const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::JPEG);
	ASSERT_TRUE(Reader->SetCompressed(File.GetData(), File.Num()));
	EXPECT_EQ(Reader->GetWidth(), 16);
	EXPECT_EQ(Reader->GetHeight(), 16);
	TArray<uint8> Bgra, Gray;
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::BGRA, 8, Bgra));
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::Gray, 8, Gray));
	ASSERT_EQ(Bgra.Num(), 16 * 16 * 4);
	ASSERT_EQ(Gray.Num(), 16 * 16);
	EXPECT_NEAR(Bgra[0], 30, 4);
	EXPECT_NEAR(Bgra[1], 100, 4);
	EXPECT_NEAR(Bgra[2], 200, 4);
	EXPECT_EQ(Bgra[3], 255);
	EXPECT_NEAR(Gray[0], 0.299 * 200 + 0.587 * 100 + 0.114 * 30, 4);
}

// Not a JPEG file, a cut-off header, and a header claiming a size past the largest are refused;
// a file cut off after its header still decodes to pixels of its size, with the decoder's warning.
TEST_F(JpegImageWrapper, BadFilesAreRefusedAndCutFilesDoNotReadPastTheirEnd)
{
	const TArray<uint8> File = FixtureFile();
	ASSERT_GT(File.Num(), 200);
	const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::JPEG);
	EXPECT_FALSE(Reader->SetCompressed("GIF89a", 6));
	EXPECT_FALSE(Reader->SetCompressed(File.GetData(), 20));
	EXPECT_EQ(Reader->GetWidth(), 0);

	TArray<uint8> Huge = File;
	for (int32 At = 0; At + 8 < Huge.Num(); ++At)
	{
		if (Huge[At] == 0xFF && Huge[At + 1] == 0xC0)
		{
			Huge[At + 7] = 0x4E;
			Huge[At + 8] = 0x20;
			break;
		}
	}
	EXPECT_FALSE(Reader->SetCompressed(Huge.GetData(), Huge.Num())) << "20,000 pixels wide";

	const TArray<uint8> Cut(File.GetData(), File.Num() - 12);
	ASSERT_TRUE(Reader->SetCompressed(Cut.GetData(), Cut.Num()));
	TArray<uint8> Pixels;
	FTestLogCapture Log;
	EXPECT_TRUE(Reader->GetRaw(ERGBFormat::RGBA, 8, Pixels));
	EXPECT_EQ(Pixels.Num(), 8 * 6 * 4);
	EXPECT_EQ(Log.Texts(TEXT("LogImageWrapper"), ELogVerbosity::Warning), TArray<FString>{ TEXT("Decoding the JPEG picture: Premature end of JPEG file") });
	EXPECT_FALSE(Reader->GetRaw(ERGBFormat::RGBA, 16, Pixels));
	EXPECT_EQ(ImageWrappers().DetectImageFormat(File.GetData(), 2), EImageFormat::Invalid);
}
