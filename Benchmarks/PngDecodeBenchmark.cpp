// PNG decoding through the image wrapper against a plain libpng decode of the same file in the
// same run, in interleaved rounds with medians of the thread's processor time:
// "Rgba8/Bgra": a 2,048 x 2,048 8-bit RGBA file read as 8-bit B, G, R, A pixels;
// "Rgb16Interlaced/Rgba16": a 1,024 x 1,024 interlaced 16-bit RGB file read as 16-bit R, G, B, A;
// "Palette4/Bgra": a 2,048 x 2,048 4-bit palette file with 12 colours read as 8-bit B, G, R, A.
// The baseline is libpng's full reader into rows of the file's own layout (no transformation):
// what any decode of the file has to do; for the palette file, libpng's own expansion to the same
// B, G, R, A pixels, as no decode can skip the expansion.
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include "ThreadTime.h"
#include <benchmark/benchmark.h>
#include <png.h>
#include <cstring>
#include <vector>

namespace
{
	constexpr int32 Rounds = 7;

	struct FPngSpec
	{
		int32 Side;
		int ColorType;
		int BitDepth;
		bool bInterlaced;
		ERGBFormat Format;
		int32 OutBitDepth;
	};

	using namespace ThreadTime;

	void AppendBytes(png_structp Png, png_bytep Data, size_t Count)
	{
		auto* File = static_cast<std::vector<uint8>*>(png_get_io_ptr(Png));
		File->insert(File->end(), Data, Data + Count);
	}

	void FlushNothing(png_structp) {}

	// A file of smooth gradients with some noise, as photographs and painted textures compress.
	std::vector<uint8> MakeFile(const FPngSpec& Spec)
	{
		std::vector<uint8> File;
		png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
		png_infop Info = png_create_info_struct(Png);
		png_set_write_fn(Png, &File, &AppendBytes, &FlushNothing);
		png_set_IHDR(Png, Info, Spec.Side, Spec.Side, Spec.BitDepth, Spec.ColorType, Spec.bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
			PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		std::vector<png_color> Palette;
		for (int Index = 0; Index < 12; ++Index) { Palette.push_back(png_color{ (png_byte)(Index * 20), (png_byte)(255 - Index * 9), (png_byte)(Index * 3) }); }
		if (Spec.ColorType == PNG_COLOR_TYPE_PALETTE) { png_set_PLTE(Png, Info, Palette.data(), (int)Palette.size()); }
		png_write_info(Png, Info);
		const size_t RowBytes = png_get_rowbytes(Png, Info);
		std::vector<std::vector<uint8>> Rows(Spec.Side, std::vector<uint8>(RowBytes));
		std::vector<png_bytep> Pointers;
		for (int32 Y = 0; Y < Spec.Side; ++Y)
		{
			for (size_t X = 0; X < RowBytes; ++X)
			{
				const uint32 Noise = (uint32)((X * 2654435761u) ^ (Y * 40503u)) >> 29;
				Rows[Y][X] = Spec.ColorType == PNG_COLOR_TYPE_PALETTE ? (uint8)(((X / 64 + Y / 64) % 12) * 0x11 % 0xBC) : (uint8)(X / 16 + Y / 8 + Noise);
			}
			Pointers.push_back(Rows[Y].data());
		}
		png_write_image(Png, Pointers.data());
		png_write_end(Png, nullptr);
		png_destroy_write_struct(&Png, &Info);
		return File;
	}

	struct FMemorySource
	{
		const std::vector<uint8>* File;
		size_t At;
	};

	void ReadBytes(png_structp Png, png_bytep Out, size_t Count)
	{
		FMemorySource* Source = static_cast<FMemorySource*>(png_get_io_ptr(Png));
		memcpy(Out, Source->File->data() + Source->At, Count);
		Source->At += Count;
	}

	// libpng's full reader into rows of the file's layout; a palette file expanded by libpng to
	// B, G, R, A.
	void PlainDecode(const std::vector<uint8>& File, std::vector<uint8>& Pixels)
	{
		FMemorySource Source{ &File, 0 };
		png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
		png_infop Info = png_create_info_struct(Png);
		png_set_read_fn(Png, &Source, &ReadBytes);
		png_read_info(Png, Info);
		if (png_get_color_type(Png, Info) == PNG_COLOR_TYPE_PALETTE)
		{
			png_set_expand(Png);
			png_set_add_alpha(Png, 0xff, PNG_FILLER_AFTER);
			png_set_bgr(Png);
		}
		png_set_interlace_handling(Png);
		png_read_update_info(Png, Info);
		const size_t RowBytes = png_get_rowbytes(Png, Info);
		const png_uint_32 Height = png_get_image_height(Png, Info);
		Pixels.resize(RowBytes * Height);
		std::vector<png_bytep> Rows;
		for (png_uint_32 Y = 0; Y < Height; ++Y) { Rows.push_back(Pixels.data() + Y * RowBytes); }
		png_read_image(Png, Rows.data());
		png_read_end(Png, nullptr);
		png_destroy_read_struct(&Png, &Info, nullptr);
	}

	void WrapperAgainstPlainLibpng(benchmark::State& State, FPngSpec Spec)
	{
		IImageWrapperModule& Wrappers = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
		const std::vector<uint8> File = MakeFile(Spec);
		for (auto _ : State)
		{
			std::vector<double> Wrapper, Plain;
			for (int32 Round = 0; Round < Rounds; ++Round)
			{
				TArray<uint8> Pixels;
				Wrapper.push_back(Milliseconds([&]()
				{
					const TSharedPtr<IImageWrapper> Reader = Wrappers.CreateImageWrapper(EImageFormat::PNG);
					const bool bDecoded = Reader->SetCompressed(File.data(), (int64)File.size()) && Reader->GetRaw(Spec.Format, Spec.OutBitDepth, Pixels);
					benchmark::DoNotOptimize(bDecoded);
				}));
				std::vector<uint8> PlainPixels;
				Plain.push_back(Milliseconds([&]() { PlainDecode(File, PlainPixels); }));
				benchmark::DoNotOptimize(PlainPixels.data());
			}
			State.counters["WrapperMs"] = Median(Wrapper);
			State.counters["PlainMs"] = Median(Plain);
			State.counters["Ratio"] = Median(Wrapper) / Median(Plain);
		}
	}
}

BENCHMARK_CAPTURE(WrapperAgainstPlainLibpng, Rgba8/Bgra, FPngSpec{ 2048, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, ERGBFormat::BGRA, 8 })
	->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WrapperAgainstPlainLibpng, Rgb16Interlaced/Rgba16, FPngSpec{ 1024, PNG_COLOR_TYPE_RGB, 16, true, ERGBFormat::RGBA, 16 })
	->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WrapperAgainstPlainLibpng, Palette4/Bgra, FPngSpec{ 2048, PNG_COLOR_TYPE_PALETTE, 4, false, ERGBFormat::BGRA, 8 })
	->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
