// PNG files of every colour type, bit depth, interlacing and colour chunk, written with libpng's
// writer from known samples, must decode to those samples: expanded, scaled between 8 and 16
// bits by the PNG rules, and never converted by a gamma.
#include "ImageWrapperTestHelpers.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
	class PngSamples : public ::testing::Test
	{
	protected:
		virtual void TearDown() override { FModuleManager::Get().UnloadModule(FName(TEXT("ImageWrapper"))); }
	};

	enum class EColourChunk { None, Gamma, LinearGamma, Srgb, Transparency };

	struct FPngCase
	{
		int ColorType;
		int BitDepth;
		bool bInterlaced;
		EColourChunk Chunk;

		std::string Name() const
		{
			static const char* const Chunks[] = { "none", "gAMA 1/2.2", "gAMA 1", "sRGB", "tRNS" };
			return "colour type " + std::to_string(ColorType) + ", " + std::to_string(BitDepth) + " bits, " + (bInterlaced ? "interlaced" : "progressive") + ", "
				+ Chunks[(int)Chunk];
		}
	};

	// An odd size, so that every Adam7 pass has partial blocks.
	constexpr int Width = 13;
	constexpr int Height = 11;
	// The transparent grey or colour is the sample of this pixel, so some pixels match it.
	constexpr int TransparentPixel = 5;

	int Samples(int ColorType)
	{
		switch (ColorType)
		{
		case PNG_COLOR_TYPE_GRAY: case PNG_COLOR_TYPE_PALETTE: return 1;
		case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
		case PNG_COLOR_TYPE_RGB: return 3;
		default: return 4;
		}
	}

	int PaletteSize(int BitDepth) { return BitDepth == 8 ? 200 : 1 << BitDepth; }

	// The samples of the file: every value of the depth turns up, 0 and the largest included.
	std::vector<int> MakeSamples(const FPngCase& Case)
	{
		const int Count = Samples(Case.ColorType);
		const int Limit = Case.ColorType == PNG_COLOR_TYPE_PALETTE ? PaletteSize(Case.BitDepth) : 1 << Case.BitDepth;
		std::vector<int> Values((size_t)Width * Height * Count);
		for (size_t Index = 0; Index < Values.size(); ++Index)
		{
			Values[Index] = Index < (size_t)Count ? 0 : (Index < (size_t)Count * 2 ? Limit - 1 : (int)((Index * 2654435761u) % (uint32)Limit));
		}
		return Values;
	}

	png_color PaletteEntry(int Index) { return png_color{ (png_byte)(Index * 7 + 3), (png_byte)(255 - Index), (png_byte)(Index * 53) }; }
	png_byte PaletteAlpha(int Index) { return (png_byte)(Index * 37); }
	// The palette entries that get an alpha: three, or as many as a palette of 1 bit has.
	int TransparentEntries(int NumPalette) { return NumPalette < 3 ? NumPalette : 3; }

	void WriteToVector(png_structp Png, png_bytep Data, size_t Count)
	{
		auto* Out = static_cast<std::vector<uint8>*>(png_get_io_ptr(Png));
		Out->insert(Out->end(), Data, Data + Count);
	}

	void FlushNothing(png_structp) {}

	// Packs the samples into rows as the file stores them: big-endian 16-bit words, or several
	// samples to a byte from the high bits down.
	std::vector<std::vector<uint8>> PackRows(const FPngCase& Case, const std::vector<int>& Values)
	{
		const int Count = Samples(Case.ColorType);
		std::vector<std::vector<uint8>> Rows(Height, std::vector<uint8>(((size_t)Width * Count * Case.BitDepth + 7) / 8, 0));
		for (int Y = 0; Y < Height; ++Y)
		{
			for (int Sample = 0; Sample < Width * Count; ++Sample)
			{
				const int Value = Values[(size_t)Y * Width * Count + Sample];
				const int Bit = Sample * Case.BitDepth;
				if (Case.BitDepth == 16)
				{
					Rows[Y][Sample * 2] = (uint8)(Value >> 8);
					Rows[Y][Sample * 2 + 1] = (uint8)Value;
				}
				else
				{
					Rows[Y][Bit / 8] |= (uint8)(Value << (8 - Case.BitDepth - Bit % 8));
				}
			}
		}
		return Rows;
	}

	// The file, written by libpng from the samples; its palette index check is off so that a
	// test can write indexes beyond the palette.
	std::vector<uint8> WritePng(const FPngCase& Case, const std::vector<int>& Values, int NumPalette)
	{
		std::vector<uint8> File;
		png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
		png_infop Info = png_create_info_struct(Png);
		if (setjmp(png_jmpbuf(Png)))
		{
			png_destroy_write_struct(&Png, &Info);
			return std::vector<uint8>();
		}
		png_set_check_for_invalid_index(Png, 0);
		png_set_write_fn(Png, &File, &WriteToVector, &FlushNothing);
		png_set_IHDR(Png, Info, Width, Height, Case.BitDepth, Case.ColorType, Case.bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
			PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		std::vector<png_color> Palette;
		for (int Index = 0; Index < NumPalette; ++Index) { Palette.push_back(PaletteEntry(Index)); }
		if (Case.ColorType == PNG_COLOR_TYPE_PALETTE) { png_set_PLTE(Png, Info, Palette.data(), NumPalette); }
		if (Case.Chunk == EColourChunk::Gamma) { png_set_gAMA_fixed(Png, Info, 45455); }
		if (Case.Chunk == EColourChunk::LinearGamma) { png_set_gAMA_fixed(Png, Info, 100000); }
		if (Case.Chunk == EColourChunk::Srgb) { png_set_sRGB(Png, Info, PNG_sRGB_INTENT_PERCEPTUAL); }
		if (Case.Chunk == EColourChunk::Transparency)
		{
			const int Count = Samples(Case.ColorType);
			const int* Key = &Values[(size_t)TransparentPixel * Count];
			png_byte Alphas[3];
			for (int Index = 0; Index < 3; ++Index) { Alphas[Index] = PaletteAlpha(Index); }
			png_color_16 Colour{};
			Colour.gray = (png_uint_16)Key[0];
			Colour.red = (png_uint_16)Key[0];
			Colour.green = (png_uint_16)Key[Count > 1 ? 1 : 0];
			Colour.blue = (png_uint_16)Key[Count > 2 ? 2 : 0];
			png_set_tRNS(Png, Info, Alphas, TransparentEntries(NumPalette), &Colour);
		}
		png_write_info(Png, Info);
		std::vector<std::vector<uint8>> Rows = PackRows(Case, Values);
		std::vector<png_bytep> RowPointers;
		for (std::vector<uint8>& Row : Rows) { RowPointers.push_back(Row.data()); }
		png_write_image(Png, RowPointers.data());
		png_write_end(Png, nullptr);
		png_destroy_write_struct(&Png, &Info);
		return File;
	}

	// A sample widened to 8 bits (bit replication) or rounded down to them.
	int To8Bits(int Value, int BitDepth)
	{
		return BitDepth == 16 ? (int)std::lround(Value / 257.0) : Value * 255 / ((1 << BitDepth) - 1);
	}

	int ToDepth(int Value, int BitDepth, int OutDepth)
	{
		return OutDepth == 16 ? (BitDepth == 16 ? Value : To8Bits(Value, BitDepth) * 257) : To8Bits(Value, BitDepth);
	}

	// The R, G, B, A of every pixel at the output depth, worked out from the samples.
	std::vector<int> ExpectedRgba(const FPngCase& Case, const std::vector<int>& Values, int OutDepth)
	{
		const int Count = Samples(Case.ColorType);
		const int Opaque = OutDepth == 16 ? 65535 : 255;
		const bool bKeyed = Case.Chunk == EColourChunk::Transparency && Case.ColorType != PNG_COLOR_TYPE_PALETTE;
		const int* Key = &Values[(size_t)TransparentPixel * Count];
		std::vector<int> Pixels;
		for (int Pixel = 0; Pixel < Width * Height; ++Pixel)
		{
			const int* Sample = &Values[(size_t)Pixel * Count];
			if (Case.ColorType == PNG_COLOR_TYPE_PALETTE)
			{
				const png_color Entry = PaletteEntry(Sample[0]);
				const bool bTranslucent = Case.Chunk == EColourChunk::Transparency && Sample[0] < TransparentEntries(PaletteSize(Case.BitDepth));
				for (const int Channel : { (int)Entry.red, (int)Entry.green, (int)Entry.blue, bTranslucent ? (int)PaletteAlpha(Sample[0]) : 255 })
				{
					Pixels.push_back(ToDepth(Channel, 8, OutDepth));
				}
				continue;
			}
			const bool bColour = Count >= 3;
			for (int Channel = 0; Channel < 3; ++Channel) { Pixels.push_back(ToDepth(Sample[bColour ? Channel : 0], Case.BitDepth, OutDepth)); }
			const bool bHasAlpha = Count == 2 || Count == 4;
			const bool bMatchesKey = bKeyed && std::equal(Sample, Sample + Count, Key);
			Pixels.push_back(bHasAlpha ? ToDepth(Sample[Count - 1], Case.BitDepth, OutDepth) : (bMatchesKey ? 0 : Opaque));
		}
		return Pixels;
	}

	// The pixels the wrapper gave, as numbers (16-bit pixels are native words).
	std::vector<int> Unpack(const TArray<uint8>& Bytes, int BitDepth)
	{
		std::vector<int> Values;
		for (int32 Index = 0; Index < Bytes.Num(); Index += BitDepth / 8)
		{
			uint16 Word = Bytes[Index];
			if (BitDepth == 16) { memcpy(&Word, &Bytes[Index], 2); }
			Values.push_back(Word);
		}
		return Values;
	}

	std::vector<FPngCase> AllCases()
	{
		const std::pair<int, std::vector<int>> Types[] = {
			{ PNG_COLOR_TYPE_GRAY, { 1, 2, 4, 8, 16 } },
			{ PNG_COLOR_TYPE_GRAY_ALPHA, { 8, 16 } },
			{ PNG_COLOR_TYPE_RGB, { 8, 16 } },
			{ PNG_COLOR_TYPE_RGB_ALPHA, { 8, 16 } },
			{ PNG_COLOR_TYPE_PALETTE, { 1, 2, 4, 8 } },
		};
		std::vector<FPngCase> Cases;
		for (const auto& [ColorType, Depths] : Types)
		{
			for (const int Depth : Depths)
			{
				for (const bool bInterlaced : { false, true })
				{
					for (const EColourChunk Chunk : { EColourChunk::None, EColourChunk::Gamma, EColourChunk::LinearGamma, EColourChunk::Srgb, EColourChunk::Transparency })
					{
						const bool bCanBeKeyed = (ColorType & PNG_COLOR_MASK_ALPHA) == 0;
						if (Chunk != EColourChunk::Transparency || bCanBeKeyed) { Cases.push_back(FPngCase{ ColorType, Depth, bInterlaced, Chunk }); }
					}
				}
			}
		}
		return Cases;
	}

	int NumPaletteOf(const FPngCase& Case) { return Case.ColorType == PNG_COLOR_TYPE_PALETTE ? PaletteSize(Case.BitDepth) : 0; }

	// Rewrites the stored CRC of the first chunk of the type, so that only the CRC is wrong.
	void BreakCrc(std::vector<uint8>& File, const char* Type)
	{
		for (size_t At = 8; At + 12 <= File.size();)
		{
			const size_t Length = ((size_t)File[At] << 24) | ((size_t)File[At + 1] << 16) | ((size_t)File[At + 2] << 8) | File[At + 3];
			if (memcmp(&File[At + 4], Type, 4) == 0)
			{
				File[At + 8 + Length] ^= 0x5A;
				return;
			}
			At += Length + 12;
		}
	}

	FString DecodeFault(const std::vector<uint8>& File, ERGBFormat Format, int32 BitDepth)
	{
		FTestLogCapture Log;
		const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
		TArray<uint8> Pixels;
		if (Reader->SetCompressed(File.data(), (int64)File.size()) && Reader->GetRaw(Format, BitDepth, Pixels)) { return TEXT("decoded"); }
		return Log.Lines.Num() == 1 && Log.Lines[0].Verbosity == ELogVerbosity::Warning ? Log.Lines[0].Text : TEXT("not one Warning");
	}
}

// Each file decodes to its samples in every channel order and depth: RGBA and BGRA at 8 and 16
// bits, and grey at 8 and 16 bits for files of grey samples.
TEST_F(PngSamples, EveryColourTypeDepthInterlacingAndColourChunkDecodesToTheFileSamples)
{
	for (const FPngCase& Case : AllCases())
	{
		SCOPED_TRACE(Case.Name());
		const std::vector<int> Values = MakeSamples(Case);
		const std::vector<uint8> File = WritePng(Case, Values, NumPaletteOf(Case));
		const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
		ASSERT_TRUE(Reader->SetCompressed(File.data(), (int64)File.size()));
		EXPECT_EQ(Reader->GetBitDepth(), Case.BitDepth);
		const bool bGrey = Case.ColorType == PNG_COLOR_TYPE_GRAY && Case.Chunk != EColourChunk::Transparency;
		EXPECT_EQ(Reader->GetFormat(), bGrey ? ERGBFormat::Gray : ERGBFormat::RGBA);
		for (const int32 Depth : { 8, 16 })
		{
			const std::vector<int> Rgba = ExpectedRgba(Case, Values, Depth);
			TArray<uint8> Pixels;
			ASSERT_TRUE(Reader->GetRaw(ERGBFormat::RGBA, Depth, Pixels));
			EXPECT_EQ(Unpack(Pixels, Depth), Rgba) << Depth << "-bit RGBA";
			ASSERT_TRUE(Reader->GetRaw(ERGBFormat::BGRA, Depth, Pixels));
			std::vector<int> Bgra = Unpack(Pixels, Depth);
			for (size_t Pixel = 0; Pixel < Bgra.size(); Pixel += 4) { std::swap(Bgra[Pixel], Bgra[Pixel + 2]); }
			EXPECT_EQ(Bgra, Rgba) << Depth << "-bit BGRA";
			if (Case.ColorType == PNG_COLOR_TYPE_GRAY || Case.ColorType == PNG_COLOR_TYPE_GRAY_ALPHA)
			{
				std::vector<int> Grey;
				for (size_t Pixel = 0; Pixel < Rgba.size(); Pixel += 4) { Grey.push_back(Rgba[Pixel]); }
				ASSERT_TRUE(Reader->GetRaw(ERGBFormat::Gray, Depth, Pixels));
				EXPECT_EQ(Unpack(Pixels, Depth), Grey) << Depth << "-bit grey";
			}
		}
	}
}

// Pixels of 16 bits a channel go into a file and come back unchanged.
TEST_F(PngSamples, SixteenBitPixelsRoundTripThroughAFile)
{
	TArray<uint8> Words;
	for (int32 Index = 0; Index < 3 * 2 * 4; ++Index)
	{
		const uint16 Word = (uint16)(Index * 2741 + 1);
		Words.Append(reinterpret_cast<const uint8*>(&Word), 2);
	}
	for (const ERGBFormat Format : { ERGBFormat::RGBA, ERGBFormat::BGRA, ERGBFormat::Gray })
	{
		const int32 Bytes = Format == ERGBFormat::Gray ? Words.Num() / 4 : Words.Num();
		const TSharedPtr<IImageWrapper> Writer = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
		ASSERT_TRUE(Writer->SetRaw(Words.GetData(), Bytes, 3, 2, Format, 16));
		const TArray<uint8> File = Writer->GetCompressed(0);
		const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
		ASSERT_TRUE(Reader->SetCompressed(File.GetData(), File.Num()));
		EXPECT_EQ(Reader->GetBitDepth(), 16);
		TArray<uint8> Back;
		ASSERT_TRUE(Reader->GetRaw(Format, 16, Back));
		EXPECT_EQ(Back, TArray<uint8>(Words.GetData(), Bytes));
	}
}

// A damaged file is refused with one Warning that names its fault.
TEST_F(PngSamples, DamagedFilesAreRefusedWithAWarningNamingTheFault)
{
	const FPngCase Palette{ PNG_COLOR_TYPE_PALETTE, 2, false, EColourChunk::None };
	const std::vector<uint8> BeyondPalette = WritePng(Palette, MakeSamples(Palette), 3);
	EXPECT_EQ(DecodeFault(BeyondPalette, ERGBFormat::BGRA, 8), TEXT("Cannot read the PNG picture: palette index 3 is beyond its palette of 3 colours"));
	const FPngCase BytePalette{ PNG_COLOR_TYPE_PALETTE, 8, true, EColourChunk::None };
	std::vector<int> ByteIndexes = MakeSamples(BytePalette);
	ByteIndexes[17] = 250;
	EXPECT_EQ(DecodeFault(WritePng(BytePalette, ByteIndexes, 200), ERGBFormat::RGBA, 16),
		TEXT("Cannot read the PNG picture: palette index 250 is beyond its palette of 200 colours"));

	const FPngCase Rgb{ PNG_COLOR_TYPE_RGB, 8, true, EColourChunk::None };
	std::vector<uint8> BadData = WritePng(Rgb, MakeSamples(Rgb), 0);
	BreakCrc(BadData, "IDAT");
	EXPECT_EQ(DecodeFault(BadData, ERGBFormat::RGBA, 8), TEXT("Cannot read the PNG picture: IDAT: CRC error"));
	std::vector<uint8> BadHeader = WritePng(Rgb, MakeSamples(Rgb), 0);
	BreakCrc(BadHeader, "IHDR");
	EXPECT_EQ(DecodeFault(BadHeader, ERGBFormat::RGBA, 8), TEXT("Cannot read the PNG picture: IHDR: CRC error"));
}

// A small file may declare the largest side: its size is taken, and a decode whose pixels would
// pass the memory a decode may use is refused before anything is allocated for them.
TEST_F(PngSamples, ADecodeThatWouldPassTheMemoryLimitIsRefusedBeforeItAllocates)
{
	// 16384 x 16384 RGBA at 16 bits, with 40 KB of image data: enough, by its size, to pass for
	// a picture that compresses well.
	std::vector<uint8> File = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
	const auto AddChunk = [&File](const char* Type, const std::vector<uint8>& Data)
	{
		const uint32 Length = (uint32)Data.size();
		for (const int Shift : { 24, 16, 8, 0 }) { File.push_back((uint8)(Length >> Shift)); }
		const size_t Start = File.size();
		File.insert(File.end(), Type, Type + 4);
		File.insert(File.end(), Data.begin(), Data.end());
		const uLong Crc = crc32(0, &File[Start], (uInt)(File.size() - Start));
		for (const int Shift : { 24, 16, 8, 0 }) { File.push_back((uint8)(Crc >> Shift)); }
	};
	AddChunk("IHDR", { 0, 0, 0x40, 0, 0, 0, 0x40, 0, 16, 6, 0, 0, 0 });
	AddChunk("IDAT", std::vector<uint8>(40000, 0));
	AddChunk("IEND", {});
	const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	ASSERT_TRUE(Reader->SetCompressed(File.data(), (int64)File.size()));
	EXPECT_EQ(Reader->GetWidth(), 16384);
	EXPECT_EQ(DecodeFault(File, ERGBFormat::RGBA, 16),
		TEXT("Cannot read the PNG picture: its 16384 x 16384 pixels at 8 bytes each need 2048 MiB, more than the 1024 MiB a decode may use"));
}
