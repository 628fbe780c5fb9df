// PNG pictures through the image wrapper: raw pixels in, file bytes out, and back.
#include "ImageWrapperTestHelpers.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>
#include <zlib.h>
#include <cstring>

namespace
{
	// Lets the module go after each test, as the editor does at shut-down.
	class PngImageWrapper : public ::testing::Test
	{
	protected:
		virtual void TearDown() override { FModuleManager::Get().UnloadModule(FName(TEXT("ImageWrapper"))); }
	};

	// A 3 by 2 picture whose every pixel differs, alpha included.
	TArray<uint8> SamplePixels()
	{
		TArray<uint8> Pixels;
		for (int32 Index = 0; Index < 6; ++Index)
		{
			Pixels.Append({ (uint8)(Index * 40), (uint8)(255 - Index * 30), (uint8)(Index * 7), (uint8)(255 - Index * 20) });
		}
		return Pixels;
	}
}

TEST_F(PngImageWrapper, RawPixelsBecomeAPngFileAndComeBackUnchangedInEitherChannelOrder)
{
	const TArray<uint8> Pixels = SamplePixels();
	const TSharedPtr<IImageWrapper> Writer = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Writer.IsValid());
	ASSERT_TRUE(Writer->SetRaw(Pixels.GetData(), Pixels.Num(), 3, 2, ERGBFormat::RGBA, 8));
	const TArray<uint8> File = Writer->GetCompressed(100);
	ASSERT_GT(File.Num(), 8);
	EXPECT_EQ(ImageWrappers().DetectImageFormat(File.GetData(), File.Num()), EImageFormat::PNG);

	const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Reader->SetCompressed(File.GetData(), File.Num()));
	EXPECT_EQ(Reader->GetWidth(), 3);
	EXPECT_EQ(Reader->GetHeight(), 2);
	TArray<uint8> Back;
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::RGBA, 8, Back));
	EXPECT_EQ(Back, Pixels);
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::BGRA, 8, Back));
	EXPECT_EQ(Back[0], Pixels[2]);
	EXPECT_EQ(Back[2], Pixels[0]);
	EXPECT_EQ(Back[7], Pixels[7]);
}

TEST_F(PngImageWrapper, WhatIsNotAPictureIsRefused)
{
	const TArray<uint8> Pixels = SamplePixels();
	const TSharedPtr<IImageWrapper> Wrapper = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	// Byte counts that do not match the size, no area, a depth that is not 8 bits.
	EXPECT_FALSE(Wrapper->SetRaw(Pixels.GetData(), Pixels.Num() - 1, 3, 2, ERGBFormat::RGBA, 8));
	EXPECT_FALSE(Wrapper->SetRaw(Pixels.GetData(), 0, 0, 2, ERGBFormat::RGBA, 8));
	EXPECT_FALSE(Wrapper->SetRaw(Pixels.GetData(), Pixels.Num(), 3, 2, ERGBFormat::RGBA, 16));
	EXPECT_TRUE(Wrapper->GetCompressed(0).IsEmpty());
	const uint8 NotPng[] = { 'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0 };
	EXPECT_FALSE(Wrapper->SetCompressed(NotPng, sizeof(NotPng)));
	EXPECT_EQ(ImageWrappers().DetectImageFormat(NotPng, sizeof(NotPng)), EImageFormat::Invalid);
	TArray<uint8> Raw;
	EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::RGBA, 8, Raw));
	FTestLogCapture Log;
	EXPECT_FALSE(ImageWrappers().CreateImageWrapper(EImageFormat::TIFF).IsValid());
	EXPECT_EQ(Log.CountInCategory(TEXT("LogImageWrapper")), 1);
}

TEST_F(PngImageWrapper, FilesAreReadForTheirPixelsOnlyAndTruncatedOrBoastfulFilesAreRefused)
{
	const TArray<uint8> Pixels = SamplePixels();
	const TSharedPtr<IImageWrapper> Writer = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Writer->SetRaw(Pixels.GetData(), Pixels.Num(), 3, 2, ERGBFormat::RGBA, 8));
	const TArray<uint8> File = Writer->GetCompressed(0);
	const int32 IendAt = File.Num() - 12;

	// A text chunk before IEND is left out; the pixels are the same.
	TArray<uint8> WithText(File.GetData(), IendAt);
	WithText.Append({ 0, 0, 0, 4, 't', 'E', 'X', 't', 'a', 0, 'b', 'c', 0, 0, 0, 0 });
	WithText.Append(File.GetData() + IendAt, 12);
	const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Reader->SetCompressed(WithText.GetData(), WithText.Num()));
	TArray<uint8> Back;
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::RGBA, 8, Back));
	EXPECT_EQ(Back, Pixels);

	// A chunk that claims more bytes than the file has; one whose type is not four letters; a file
	// cut before IEND; a size that its image data could never unpack to.
	TArray<uint8> Boastful(File.GetData(), IendAt);
	Boastful.Append({ 0x1a, 0, 0, 0, 'z', 'T', 'X', 't', 0, 0, 0, 0 });
	EXPECT_FALSE(Reader->SetCompressed(Boastful.GetData(), Boastful.Num()));
	TArray<uint8> Unnamed = WithText;
	Unnamed[IendAt + 7] = 0xAB;
	EXPECT_FALSE(Reader->SetCompressed(Unnamed.GetData(), Unnamed.Num()));
	EXPECT_FALSE(Reader->SetCompressed(File.GetData(), IendAt));
	TArray<uint8> Huge = File;
	const uint8 Side[] = { 0, 0, 0x40, 0 };
	memcpy(Huge.GetData() + 16, Side, 4);
	memcpy(Huge.GetData() + 20, Side, 4);
	const uLong Crc = crc32(0, Huge.GetData() + 12, 17);
	const uint8 CrcBytes[] = { (uint8)(Crc >> 24), (uint8)(Crc >> 16), (uint8)(Crc >> 8), (uint8)Crc };
	memcpy(Huge.GetData() + 29, CrcBytes, 4);
	EXPECT_FALSE(Reader->SetCompressed(Huge.GetData(), Huge.Num()));
}
