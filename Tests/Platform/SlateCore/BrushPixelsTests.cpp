/*
 * Tests the conversion of PNG data and raw bytes into FSlateImagePixels, and how brushes obtain
 * those pixels. Decoded pixels are stored as 8-bit blue, green, red, alpha rows from the top of
 * the image for every PNG colour type. Bad data is refused with a non-empty reason, and FromBytes
 * accepts only sizes its bytes fill exactly. Brushes load their image file on first use, keep the
 * result until their resource name changes, log each failure once, and have no pixels when they
 * hold no image. EncodePng and WithHeaderSize build the PNG inputs, and Hex turns colours into
 * readable text for failure messages.
 */
#include "Rendering/SlateImagePixels.h"
#include "Brushes/SlateDynamicImageBrush.h"
#include "Brushes/SlateImageBrush.h"
#include "Brushes/SlateColorBrush.h"
#include "Misc/FileHelper.h"
#include "TestLogCapture.h"
#include "../Core/CoreTestHelpers.h"
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>
#include <cstring>

namespace
{
	// A PNG file written by libpng from Pixels laid out in Format, Width x Height.
	TArray<uint8> EncodePng(uint32 Format, int32 Width, int32 Height, const void* Pixels, const void* Colormap = nullptr, int32 ColormapEntries = 0)
	{
		// The libpng simplified API needs a zeroed image struct with its version set before any
		// write.
		png_image Image;
		memset(&Image, 0, sizeof(Image));
		Image.version = PNG_IMAGE_VERSION;
		Image.width = (png_uint_32)Width;
		Image.height = (png_uint_32)Height;
		Image.format = Format;
		Image.colormap_entries = (png_uint_32)ColormapEntries;
		png_alloc_size_t Size = 0;
		// The first write passes no buffer, so libpng only reports the needed byte count in Size;
		// a row stride of 0 lets libpng compute the stride from the width and format.
		EXPECT_TRUE(png_image_write_to_memory(&Image, nullptr, &Size, 0, Pixels, 0, Colormap));
		TArray<uint8> Bytes;
		Bytes.SetNum((int32)Size);
		EXPECT_TRUE(png_image_write_to_memory(&Image, Bytes.GetData(), &Size, 0, Pixels, 0, Colormap));
		// The second write stores the real length in Size, which is then used to trim the array.
		Bytes.SetNum((int32)Size);
		return Bytes;
	}

	// The file with the width and height of its header replaced, its checksum made right again.
	TArray<uint8> WithHeaderSize(TArray<uint8> Png, uint32 Width, uint32 Height)
	{
		// A PNG has an 8-byte signature followed by the header chunk's 4-byte length and 4-byte
		// type, so the width starts at byte 16 and the height at byte 20, both big-endian.
		const int32 HeaderData = 16;
		const uint8 Size[8] = { (uint8)(Width >> 24), (uint8)(Width >> 16), (uint8)(Width >> 8), (uint8)Width,
			(uint8)(Height >> 24), (uint8)(Height >> 16), (uint8)(Height >> 8), (uint8)Height };
		memcpy(Png.GetData() + HeaderData, Size, 8);
		// The chunk checksum covers the 4 type bytes and the 13 data bytes, which is 17 bytes from
		// offset 12, and it is stored right after them at offset 29.
		const uint32 Crc = (uint32)crc32(0, Png.GetData() + 12, 17);
		const uint8 CrcBytes[4] = { (uint8)(Crc >> 24), (uint8)(Crc >> 16), (uint8)(Crc >> 8), (uint8)Crc };
		memcpy(Png.GetData() + 29, CrcBytes, 4);
		return Png;
	}

	TSharedPtr<const FSlateImagePixels> Decode(const TArray<uint8>& Png, FString& OutError)
	{
		return FSlateImagePixels::DecodePng(Png.GetData(), Png.Num(), OutError);
	}

	// Colours as RRGGBBAA texts, which a failure prints readably.
	std::vector<std::string> Hex(const TArray<FColor>& Colors)
	{
		std::vector<std::string> Texts;
		// Comparing text vectors lets gtest print each mismatching colour as RRGGBBAA instead of
		// raw struct bytes.
		for (const FColor& Color : Colors) { Texts.push_back(Color.ToHex().ToStd()); }
		return Texts;
	}

	std::vector<std::string> AllPixels(const FSlateImagePixels& Pixels)
	{
		TArray<FColor> Colors;
		for (int32 Y = 0; Y < Pixels.Height; ++Y)
		{
			for (int32 X = 0; X < Pixels.Width; ++X) { Colors.Add(Pixels.GetPixel(X, Y)); }
		}
		return Hex(Colors);
	}
}

TEST(SlateImagePixels, PngOfEveryColourTypeDecodesToEightBitBlueGreenRedAlphaRowsFromTheTop)
{
	const uint8 Rgba[] = { 255, 0, 0, 255,  0, 255, 0, 128,  0, 0, 255, 0,  10, 20, 30, 255 };
	const uint8 Rgb[] = { 255, 0, 0,  0, 255, 0,  0, 0, 255,  10, 20, 30 };
	const uint8 Gray[] = { 0, 64, 200, 255 };
	const uint8 GrayAlpha[] = { 0, 255,  64, 0,  200, 10,  255, 255 };
	const uint16 Wide[] = { 65535, 0, 0, 65535,  0, 0, 65535, 65535,  0, 65535, 0, 65535,  65535, 65535, 65535, 65535 };
	const uint8 Colormap[] = { 1, 2, 3,  250, 251, 252 };
	const uint8 Indices[] = { 1, 0, 0, 1 };
	struct FCase
	{
		const char* Name;
		TArray<uint8> Png;
		TArray<FColor> Expected;
	};
	const FCase Cases[] = {
		{ "rgba", EncodePng(PNG_FORMAT_RGBA, 2, 2, Rgba), { FColor(255, 0, 0, 255), FColor(0, 255, 0, 128), FColor(0, 0, 255, 0), FColor(10, 20, 30, 255) } },
		{ "rgb", EncodePng(PNG_FORMAT_RGB, 2, 2, Rgb), { FColor(255, 0, 0), FColor(0, 255, 0), FColor(0, 0, 255), FColor(10, 20, 30) } },
		{ "gray", EncodePng(PNG_FORMAT_GRAY, 4, 1, Gray), { FColor(0, 0, 0), FColor(64, 64, 64), FColor(200, 200, 200), FColor(255, 255, 255) } },
		{ "gray+alpha", EncodePng(PNG_FORMAT_GA, 1, 4, GrayAlpha), { FColor(0, 0, 0, 255), FColor(64, 64, 64, 0), FColor(200, 200, 200, 10), FColor(255, 255, 255, 255) } },
		{ "16-bit", EncodePng(PNG_FORMAT_LINEAR_RGB_ALPHA, 2, 2, Wide), { FColor(255, 0, 0), FColor(0, 0, 255), FColor(0, 255, 0), FColor(255, 255, 255) } },
		{ "palette", EncodePng(PNG_FORMAT_RGB_COLORMAP, 2, 2, Indices, Colormap, 2), { FColor(250, 251, 252), FColor(1, 2, 3), FColor(1, 2, 3), FColor(250, 251, 252) } },
	};
	for (const FCase& Case : Cases)
	{
		FString Error;
		const TSharedPtr<const FSlateImagePixels> Pixels = Decode(Case.Png, Error);
		ASSERT_TRUE(Pixels.IsValid()) << Case.Name << ": " << Error.ToStd();
		EXPECT_EQ(Pixels->Bytes.Num(), Pixels->Width * Pixels->Height * 4) << Case.Name;
		EXPECT_EQ(AllPixels(*Pixels), Hex(Case.Expected)) << Case.Name;
	}
	FString Error;
	const TSharedPtr<const FSlateImagePixels> Rows = Decode(Cases[0].Png, Error);
	EXPECT_EQ(Rows->Width, 2);
	EXPECT_EQ(Rows->Height, 2);
	// The stored bytes put blue first: the red first pixel is 0, 0, 255, 255.
	EXPECT_EQ(Rows->Bytes, TArray<uint8>({ 0, 0, 255, 255,  0, 255, 0, 128,  255, 0, 0, 0,  30, 20, 10, 255 }));
	// Coordinates outside 0..Width-1 or 0..Height-1 read as transparent black instead of failing.
	EXPECT_EQ(Rows->GetPixel(-1, 0), FColor(0, 0, 0, 0));
	EXPECT_EQ(Rows->GetPixel(2, 1), FColor(0, 0, 0, 0));
	EXPECT_EQ(Rows->GetPixel(0, 2), FColor(0, 0, 0, 0));
}

TEST(SlateImagePixels, DataThatIsNoWholePngOfAValidSizeIsRefusedWithAReason)
{
	const uint8 Pixel[] = { 1, 2, 3, 4 };
	const TArray<uint8> Good = EncodePng(PNG_FORMAT_RGBA, 1, 1, Pixel);
	TArray<uint8> Truncated = Good;
	// Cutting 20 bytes from the end leaves the file without its last chunks.
	Truncated.SetNum(Good.Num() - 20);
	TArray<uint8> Flipped = Good;
	Flipped[40] ^= 0xFF;
	const TArray<uint8> Text = { 'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g' };
	struct FCase
	{
		const char* Name;
		TArray<uint8> Data;
	};
	const FCase Cases[] = {
		{ "empty", {} },
		{ "text", Text },
		{ "truncated", Truncated },
		{ "damaged pixels", Flipped },
		{ "wider than a texture", WithHeaderSize(Good, FSlateImagePixels::MaxDimension + 1, 1) },
		{ "more rows than the file holds", WithHeaderSize(Good, FSlateImagePixels::MaxDimension, FSlateImagePixels::MaxDimension) },
	};
	for (const FCase& Case : Cases)
	{
		FString Error;
		EXPECT_FALSE(Decode(Case.Data, Error).IsValid()) << Case.Name;
		EXPECT_FALSE(Error.IsEmpty()) << Case.Name;
	}
	FString Error;
	EXPECT_FALSE(FSlateImagePixels::DecodePng(nullptr, 10, Error).IsValid());
	// Writing back the true 1x1 size still decodes, so the checksum rewrite in WithHeaderSize is
	// sound and the refusals above come from the sizes alone.
	EXPECT_TRUE(Decode(WithHeaderSize(Good, 1, 1), Error).IsValid());
}

TEST(SlateImagePixels, BytesMakePixelsOnlyForAValidSizeThatTheyFillExactly)
{
	struct FCase
	{
		int64 Width;
		int64 Height;
		int32 ByteCount;
		bool bValid;
	};
	const int64 Max = FSlateImagePixels::MaxDimension;
	const FCase Cases[] = {
		{ 2, 3, 24, true }, { 1, 1, 4, true }, { 2, 3, 23, false }, { 2, 3, 25, false }, { 0, 3, 0, false }, { -1, -1, 4, false },
		{ Max + 1, 1, 4 * (int32)(Max + 1), false }, { 1LL << 32, 1LL << 32, 0, false },
	};
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes;
		Bytes.SetNum(Case.ByteCount);
		FString Error;
		const TSharedPtr<const FSlateImagePixels> Pixels = FSlateImagePixels::FromBytes(Case.Width, Case.Height, Bytes, Error);
		EXPECT_EQ(Pixels.IsValid(), Case.bValid) << Case.Width << "x" << Case.Height << " " << Case.ByteCount;
		// An error text is set exactly when no pixels are returned.
		EXPECT_EQ(Error.IsEmpty(), Case.bValid) << Case.Width << "x" << Case.Height;
	}
}

TEST(SlateBrushPixels, AnImageBrushLoadsItsFileOnFirstUseAndAgainOnlyForANewName)
{
	FTestTempFolder Folder;
	const uint8 Red[] = { 255, 0, 0, 255 };
	const uint8 Blue[] = { 0, 0, 255, 255 };
	const FString First = Folder / TEXT("first.png");
	const FString Second = Folder / TEXT("second.png");
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(EncodePng(PNG_FORMAT_RGBA, 1, 1, Red), *First));
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(EncodePng(PNG_FORMAT_RGBA, 1, 1, Blue), *Second));

	FSlateImageBrush Brush(First, FVector2D(150.0, 150.0));
	const TSharedPtr<const FSlateImagePixels> Pixels = Brush.GetImagePixels();
	ASSERT_TRUE(Pixels.IsValid());
	EXPECT_EQ(Pixels->GetPixel(0, 0), FColor(255, 0, 0));
	// The image size stays the one given to the brush, not the 1x1 size of the file.
	EXPECT_EQ(Brush.GetImageSize(), FVector2D(150.0, 150.0));

	ASSERT_TRUE(FFileHelper::SaveArrayToFile(EncodePng(PNG_FORMAT_RGBA, 1, 1, Blue), *First));
	// Rewriting the file to blue does not reload it: the brush and its copy keep the first decoded
	// pixels.
	EXPECT_EQ(Brush.GetImagePixels(), Pixels);
	const FSlateBrush Copy = Brush;
	EXPECT_EQ(Copy.GetImagePixels(), Pixels);

	Brush.SetResourceName(FName(*Second));
	// A new resource name makes the brush load again, so it now reads blue.
	EXPECT_EQ(Brush.GetImagePixels()->GetPixel(0, 0), FColor(0, 0, 255));
	const FSlateDynamicImageBrush FileBrush(FName(*First), FVector2D(8.0, 8.0));
	// A new brush on the first path reads the blue now on disk, so loaded pixels are kept per
	// brush rather than per path.
	EXPECT_EQ(FileBrush.GetImagePixels()->GetPixel(0, 0), FColor(0, 0, 255));
}

TEST(SlateBrushPixels, AFileThatCannotBeLoadedIsReportedOnceAndBrushesWithoutAnImageHaveNoPixels)
{
	FTestTempFolder Folder;
	const FString Missing = Folder / TEXT("missing.png");
	const FString NotPng = Folder / TEXT("picture.bmp");
	WriteRawFile(NotPng, "BM not a png");
	FTestLogCapture Log;
	FSlateImageBrush MissingBrush(Missing, FVector2D(16.0, 16.0));
	EXPECT_FALSE(MissingBrush.GetImagePixels().IsValid());
	// A second request on the missing file logs nothing more, which keeps the total at two
	// warnings.
	EXPECT_FALSE(MissingBrush.GetImagePixels().IsValid());
	FSlateDynamicImageBrush NotPngBrush(FName(*NotPng), FVector2D(16.0, 16.0));
	EXPECT_FALSE(NotPngBrush.GetImagePixels().IsValid());
	EXPECT_EQ(Log.Lines.Num(), 2);
	EXPECT_TRUE(Log.Contains(TEXT("LogSlate"), ELogVerbosity::Warning, FString::Printf(TEXT("Could not load image file %s: it cannot be read"), *Missing)));
	EXPECT_EQ(Log.Lines.Last().Text.StartsWith(FString::Printf(TEXT("Could not load image file %s: "), *NotPng)), true);

	// Colour, vector and default brushes have no image pixels and add no log lines.
	EXPECT_FALSE(FSlateColorBrush(FLinearColor::Red).GetImagePixels().IsValid());
	EXPECT_FALSE(FSlateVectorImageBrush(Missing, FVector2D(16.0, 16.0)).GetImagePixels().IsValid());
	EXPECT_FALSE(FSlateBrush().GetImagePixels().IsValid());
	EXPECT_EQ(Log.Lines.Num(), 2);
}

TEST(SlateBrushPixels, ADataBrushKeepsItsBytesAndRefusesBytesThatDoNotFillItsSize)
{
	const TArray<uint8> Bytes = { 1, 2, 3, 4,  5, 6, 7, 8 };
	const TSharedPtr<FSlateDynamicImageBrush> Brush = FSlateDynamicImageBrush::CreateWithImageData(TEXT("Preview"), FVector2D(2.0, 1.0), Bytes);
	ASSERT_TRUE(Brush.IsValid());
	EXPECT_EQ(Brush->GetResourceName(), FName(TEXT("Preview")));
	EXPECT_EQ(Brush->GetImageSize(), FVector2D(2.0, 1.0));
	EXPECT_EQ(Brush->GetTint().GetSpecifiedColor(), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(Brush->GetTiling(), ESlateBrushTileType::NoTile);
	EXPECT_EQ(Brush->GetImageType(), ESlateBrushImageType::FullColor);
	ASSERT_TRUE(Brush->GetImagePixels().IsValid());
	EXPECT_EQ(Brush->GetImagePixels()->Bytes, Bytes);
	// Bytes 5, 6, 7, 8 of the second pixel are read as blue, green, red, alpha, which gives
	// FColor(7, 6, 5, 8).
	EXPECT_EQ(Brush->GetImagePixels()->GetPixel(1, 0), FColor(7, 6, 5, 8));

	FTestLogCapture Log;
	// Each size is refused: 2x2 needs 16 bytes, while zero, negative, fractional, NaN and huge
	// sizes are not valid pixel counts.
	const FVector2D BadSizes[] = { FVector2D(2.0, 2.0), FVector2D(0.0, 1.0), FVector2D(-2.0, -1.0), FVector2D(2.5, 1.0), FVector2D(NAN, 1.0), FVector2D(1e300, 1.0) };
	for (const FVector2D& Size : BadSizes)
	{
		EXPECT_FALSE(FSlateDynamicImageBrush::CreateWithImageData(TEXT("Bad"), Size, Bytes).IsValid()) << Size.X << "x" << Size.Y;
	}
	// Each refusal logs exactly one error line naming the resource.
	EXPECT_EQ(Log.Lines.Num(), 6);
	EXPECT_TRUE(Log.Lines[0].Text.StartsWith(TEXT("Could not make the image resource Bad: ")));
	EXPECT_EQ(Log.Lines[0].Verbosity, ELogVerbosity::Error);
}
