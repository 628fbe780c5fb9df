#include "PngImageWrapper.h"
#include <png.h>
#include <csetjmp>
#include <cstring>

namespace
{
	// The largest image read or written: larger ones are refused rather than allocated.
	constexpr int64 MaxPixels = 1ll << 28;

	int32 ChannelsOf(ERGBFormat Format) { return Format == ERGBFormat::Gray ? 1 : 4; }

	struct FReadSource
	{
		const uint8* Data;
		size_t Size;
		size_t Position;
	};

	void ReadFromMemory(png_structp Png, png_bytep Out, png_size_t Count)
	{
		FReadSource* Source = (FReadSource*)png_get_io_ptr(Png);
		if (Count > Source->Size - Source->Position) { png_error(Png, "read past the end of the data"); }
		memcpy(Out, Source->Data + Source->Position, Count);
		Source->Position += Count;
	}

	void WriteToArray(png_structp Png, png_bytep Data, png_size_t Count)
	{
		TArray<uint8>* Out = (TArray<uint8>*)png_get_io_ptr(Png);
		Out->Append(Data, (int32)Count);
	}

	void FlushNothing(png_structp) {}

	// libpng reports errors and warnings here; errors leave through the longjmp of the caller's setjmp.
	void OnPngError(png_structp Png, png_const_charp Message) { png_longjmp(Png, 1); }
	void OnPngWarning(png_structp, png_const_charp) {}
}

bool FPngImageWrapper::HasSignature(const void* Data, int64 Size)
{
	return Data && Size >= 8 && png_sig_cmp((png_const_bytep)Data, 0, 8) == 0;
}

bool FPngImageWrapper::SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth)
{
	if (!InRawData || InWidth <= 0 || InHeight <= 0 || InBitDepth != 8 || InFormat == ERGBFormat::Invalid || (int64)InWidth * InHeight > MaxPixels) { return false; }
	if (InRawSize != (int64)InWidth * InHeight * ChannelsOf(InFormat)) { return false; }
	Raw = TArray<uint8>((const uint8*)InRawData, (int32)InRawSize);
	Width = InWidth;
	Height = InHeight;
	Format = InFormat;
	Compressed.Empty();
	return true;
}

TArray<uint8> FPngImageWrapper::GetCompressed(int32 Quality)
{
	if (Raw.Num() == 0 || Compressed.Num() > 0) { return Compressed; }
	png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
	png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
	if (!Info)
	{
		png_destroy_write_struct(&Png, nullptr);
		return Compressed;
	}
	TArray<uint8> Out;
	TArray<png_bytep> Rows;
	const int32 Channels = ChannelsOf(Format);
	for (int32 Row = 0; Row < Height; ++Row) { Rows.Add(Raw.GetData() + (size_t)Row * Width * Channels); }
	if (setjmp(png_jmpbuf(Png)) == 0)
	{
		png_set_write_fn(Png, &Out, &WriteToArray, &FlushNothing);
		png_set_IHDR(Png, Info, (png_uint_32)Width, (png_uint_32)Height, 8, Format == ERGBFormat::Gray ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB_ALPHA,
			PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		png_write_info(Png, Info);
		if (Format == ERGBFormat::BGRA) { png_set_bgr(Png); }
		png_write_image(Png, Rows.GetData());
		png_write_end(Png, nullptr);
		Compressed = std::move(Out);
	}
	png_destroy_write_struct(&Png, &Info);
	return Compressed;
}

bool FPngImageWrapper::SetCompressed(const void* InCompressedData, int64 InCompressedSize)
{
	Raw.Empty();
	Compressed.Empty();
	Width = Height = 0;
	Format = ERGBFormat::Invalid;
	if (!HasSignature(InCompressedData, InCompressedSize)) { return false; }
	png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
	png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
	if (!Info)
	{
		png_destroy_read_struct(&Png, nullptr, nullptr);
		return false;
	}
	FReadSource Source{ (const uint8*)InCompressedData, (size_t)InCompressedSize, 0 };
	TArray<uint8> Pixels;
	TArray<png_bytep> Rows;
	bool bRead = false;
	if (setjmp(png_jmpbuf(Png)) == 0)
	{
		png_set_read_fn(Png, &Source, &ReadFromMemory);
		png_set_user_limits(Png, 1u << 16, 1u << 16);
		png_read_info(Png, Info);
		const png_uint_32 ImageWidth = png_get_image_width(Png, Info);
		const png_uint_32 ImageHeight = png_get_image_height(Png, Info);
		if ((int64)ImageWidth * ImageHeight <= MaxPixels)
		{
			// Every PNG becomes 8-bit RGBA: palettes expanded, grey made colour, 16 bits cut to 8.
			png_set_expand(Png);
			png_set_strip_16(Png);
			png_set_gray_to_rgb(Png);
			png_set_add_alpha(Png, 0xFF, PNG_FILLER_AFTER);
			png_set_interlace_handling(Png);
			png_read_update_info(Png, Info);
			if (png_get_rowbytes(Png, Info) == (size_t)ImageWidth * 4)
			{
				Pixels.SetNumZeroed((int32)((size_t)ImageWidth * ImageHeight * 4));
				for (png_uint_32 Row = 0; Row < ImageHeight; ++Row) { Rows.Add(Pixels.GetData() + (size_t)Row * ImageWidth * 4); }
				png_read_image(Png, Rows.GetData());
				png_read_end(Png, nullptr);
				Width = (int32)ImageWidth;
				Height = (int32)ImageHeight;
				bRead = true;
			}
		}
	}
	png_destroy_read_struct(&Png, &Info, nullptr);
	if (!bRead) { return false; }
	Raw = std::move(Pixels);
	Format = ERGBFormat::RGBA;
	Compressed = TArray<uint8>((const uint8*)InCompressedData, (int32)InCompressedSize);
	return true;
}

bool FPngImageWrapper::GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData)
{
	if (Raw.Num() == 0 || InBitDepth != 8 || (InFormat != ERGBFormat::RGBA && InFormat != ERGBFormat::BGRA) || Format == ERGBFormat::Gray) { return false; }
	OutRawData = Raw;
	if (InFormat != Format)
	{
		for (int32 At = 0; At + 3 < OutRawData.Num(); At += 4) { std::swap(OutRawData[At], OutRawData[At + 2]); }
	}
	return true;
}
