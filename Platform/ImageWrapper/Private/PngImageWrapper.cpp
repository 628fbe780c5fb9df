#include "PngImageWrapper.h"
#include "ImageWrapperBase.h"
#include "ImageWrapperLimits.h"
#include <png.h>
#include <bit>
#include <cstdio>
#include <cstring>

// PNG files are read with libpng's full reader, told exactly which transformations to make:
// palettes (checked index by index), low bit depths and tRNS are expanded, 16-bit samples are
// scaled to 8 bits (rounded) when 8 bits are asked for and 8-bit samples widened (v * 257) when
// 16 bits are, grey becomes three equal channels for RGBA and BGRA. No gamma is applied: gAMA, sRGB and cHRM are read and
// left alone, so the pixels are the samples the file holds, as the engine's importer takes them.
// 16-bit pixels are native (little-endian) 16-bit words.

namespace
{
	// Deflate shrinks data at most about 1032 times: compressed image rows cannot unpack to more.
	constexpr int64 MaxDeflateRatio = 1032;
	const uint8 PngSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
	// The chunks that decide the pixels; the others (texts, profiles, unknown chunks, some of
	// them compressed) are left out before libpng reads a file.
	const char* const PixelChunks[] = { "IHDR", "PLTE", "tRNS", "gAMA", "sRGB", "cHRM", "IDAT", "IEND" };

	bool Refuse(const FString& Fault)
	{
		UE_LOG(LogImageWrapper, Warning, TEXT("Cannot read the PNG picture: %s"), *Fault);
		return false;
	}

	// -- The chunks of a file ----------------------------------------------------------------

	uint32 ReadBigEndian(const uint8* Bytes)
	{
		return ((uint32)Bytes[0] << 24) | ((uint32)Bytes[1] << 16) | ((uint32)Bytes[2] << 8) | (uint32)Bytes[3];
	}

	// Chunk types are four ASCII letters.
	bool IsChunkType(const uint8* Type)
	{
		for (int32 Index = 0; Index < 4; ++Index)
		{
			if (!((Type[Index] >= 'A' && Type[Index] <= 'Z') || (Type[Index] >= 'a' && Type[Index] <= 'z')))
			{
				return false;
			}
		}
		return true;
	}

	bool IsPixelChunk(const uint8* Type)
	{
		for (const char* Name : PixelChunks)
		{
			if (memcmp(Type, Name, 4) == 0)
			{
				return true;
			}
		}
		return false;
	}

	// The PNG file with only its pixel chunks. False for bytes without the PNG signature, and with
	// a Warning naming the fault for a file that is not a whole PNG file (a chunk longer than what
	// is left or whose type is not four letters, no IEND), a size outside 1 to the largest side,
	// or image data too short to unpack to the rows the size needs (at least one bit a pixel).
	bool KeepPixelChunks(const uint8* Data, int64 Size, TArray<uint8>& OutFile)
	{
		if (!IsPngSignature(Data, Size))
		{
			return false;
		}
		if (Size > MAX_int32)
		{
			return Refuse(TEXT("the file is larger than 2 GiB"));
		}
		OutFile.Empty();
		OutFile.Append(Data, 8);
		int64 ImageDataBytes = 0;
		int64 Width = 0;
		int64 Height = 0;
		for (int64 At = 8; At + 12 <= Size;)
		{
			const int64 Length = ReadBigEndian(Data + At);
			const uint8* Type = Data + At + 4;
			if (Length > Size - At - 12 || !IsChunkType(Type))
			{
				return Refuse(FString::Printf(TEXT("the chunk at byte %lld runs past the end of the file or is not named"), (long long)At));
			}
			const bool bHeader = memcmp(Type, "IHDR", 4) == 0;
			if ((At == 8) != bHeader || (bHeader && Length != 13))
			{
				return Refuse(TEXT("the file does not start with one header chunk (IHDR) of 13 bytes"));
			}
			if (bHeader)
			{
				Width = ReadBigEndian(Data + At + 8);
				Height = ReadBigEndian(Data + At + 12);
			}
			ImageDataBytes += memcmp(Type, "IDAT", 4) == 0 ? Length : 0;
			if (IsPixelChunk(Type))
			{
				OutFile.Append(Data + At, (int32)(Length + 12));
			}
			if (memcmp(Type, "IEND", 4) == 0)
			{
				if (Width < 1 || Height < 1 || Width > ImageWrapperMaxSide || Height > ImageWrapperMaxSide)
				{
					return Refuse(FString::Printf(TEXT("its size %lld x %lld is outside 1 to %d pixels a side"), (long long)Width, (long long)Height, ImageWrapperMaxSide));
				}
				if (Height * ((Width + 7) / 8 + 1) > ImageDataBytes * MaxDeflateRatio)
				{
					return Refuse(FString::Printf(TEXT("its %lld bytes of image data cannot hold %lld x %lld pixels"), (long long)ImageDataBytes, (long long)Width, (long long)Height));
				}
				return true;
			}
			At += Length + 12;
		}
		return Refuse(TEXT("the file ends before its end chunk (IEND)"));
	}

	// -- libpng sessions -------------------------------------------------------------------------

	// The text of the fault that stopped libpng.
	struct FPngFault
	{
		char Text[256] = "";
	};

	struct FPngSource
	{
		const uint8* Data;
		size_t Size;
		size_t At;
	};

	// What the file's header says.
	struct FPngHeader
	{
		png_uint_32 Width = 0;
		png_uint_32 Height = 0;
		int BitDepth = 0;
		int ColorType = 0;
		int NumPalette = 0;
		bool bHasTransparency = false;
	};

	// What a decode is asked for: the pixels' order and depth, and the rows they go to.
	struct FPngTarget
	{
		ERGBFormat Format;
		int32 BitDepth;
		png_bytepp Rows;
		size_t RowBytes;
	};

	// What an encode is given: rows of pixels in an order and depth.
	struct FPngPixels
	{
		png_uint_32 Width;
		png_uint_32 Height;
		ERGBFormat Format;
		int32 BitDepth;
		png_bytepp Rows;
	};

	// libpng calls this for a fault it cannot go on from; it must not return, so it jumps back to
	// the session's start.
	void OnPngError(png_structp Png, png_const_charp Message)
	{
		FPngFault* Fault = static_cast<FPngFault*>(png_get_error_ptr(Png));
		std::snprintf(Fault->Text, sizeof(Fault->Text), "%s", Message);
		png_longjmp(Png, 1);
	}

	// Faults libpng steps over (a broken ancillary value it ignores) leave the pixels as they are.
	void OnPngWarning(png_structp, png_const_charp) {}

	void ReadPngBytes(png_structp Png, png_bytep Out, size_t Count)
	{
		FPngSource* Source = static_cast<FPngSource*>(png_get_io_ptr(Png));
		if (Count > Source->Size - Source->At)
		{
			png_error(Png, "the file ends early");
		}
		memcpy(Out, Source->Data + Source->At, Count);
		Source->At += Count;
	}

	void WritePngBytes(png_structp Png, png_bytep Data, size_t Count)
	{
		static_cast<TArray<uint8>*>(png_get_io_ptr(Png))->Append(Data, (int32)Count);
	}

	void FlushPngBytes(png_structp) {}

	void ReadHeader(png_structp Png, png_infop Info, FPngHeader& OutHeader)
	{
		int Interlace = 0;
		png_get_IHDR(Png, Info, &OutHeader.Width, &OutHeader.Height, &OutHeader.BitDepth, &OutHeader.ColorType, &Interlace, nullptr, nullptr);
		png_colorp Palette = nullptr;
		if (png_get_PLTE(Png, Info, &Palette, &OutHeader.NumPalette) == 0)
		{
			OutHeader.NumPalette = 0;
		}
		OutHeader.bHasTransparency = png_get_valid(Png, Info, PNG_INFO_tRNS) != 0;
	}

	// 16-bit colour samples asked for as 16-bit colour pixels need no expanding or scaling, only
	// their words swapped, channels reordered and an opaque alpha added, which WidenColourRows
	// does in one pass over the picture instead of libpng's separate passes over every row.
	bool IsWideColourToWideColour(const FPngHeader& Header, const FPngTarget& Target)
	{
		const bool bWideColour = Header.BitDepth == 16 && (Header.ColorType == PNG_COLOR_TYPE_RGB || Header.ColorType == PNG_COLOR_TYPE_RGB_ALPHA);
		return bWideColour && !Header.bHasTransparency && Target.BitDepth == 16 && Target.Format != ERGBFormat::Gray;
	}

	// The transformations from the file's samples to the pixels asked for; no gamma among them.
	// Palette files are read as one index a byte and expanded by ExpandPalette; 16-bit colour
	// read as 16-bit colour is read as the file holds it and finished by WidenColourRows.
	void SetTransforms(png_structp Png, const FPngHeader& Header, const FPngTarget& Target)
	{
		png_set_interlace_handling(Png);
		if (Header.ColorType == PNG_COLOR_TYPE_PALETTE)
		{
			png_set_packing(Png);
			return;
		}
		if (IsWideColourToWideColour(Header, Target))
		{
			return;
		}
		const bool bColour = (Header.ColorType & PNG_COLOR_MASK_COLOR) != 0;
		png_set_expand(Png);
		if (Target.BitDepth == 8) { png_set_scale_16(Png); }
		else { png_set_expand_16(Png); }
		if (Target.Format == ERGBFormat::Gray)
		{
			if (bColour) { png_set_rgb_to_gray_fixed(Png, PNG_ERROR_ACTION_NONE, -1, -1); }
			png_set_strip_alpha(Png);
		}
		else
		{
			if (!bColour) { png_set_gray_to_rgb(Png); }
			png_set_add_alpha(Png, 0xffff, PNG_FILLER_AFTER);
			if (Target.Format == ERGBFormat::BGRA) { png_set_bgr(Png); }
		}
		if (Target.BitDepth == 16) { png_set_swap(Png); }
	}

	// The bytes of a decoded row before the palette, if any, is expanded or the 16-bit colour
	// samples widened.
	size_t DecodedRowBytes(const FPngHeader& Header, const FPngTarget& Target)
	{
		if (Header.ColorType == PNG_COLOR_TYPE_PALETTE)
		{
			return (size_t)Header.Width;
		}
		if (IsWideColourToWideColour(Header, Target))
		{
			return (size_t)Header.Width * (Header.ColorType == PNG_COLOR_TYPE_RGB_ALPHA ? 8 : 6);
		}
		return Target.RowBytes;
	}

	// One pixel of the target from 8-bit R, G, B, A: grey by libpng's default weights, 16 bits as
	// v * 257 in native words.
	void WritePixel(const uint8* Rgba, const FPngTarget& Target, uint8* Out)
	{
		uint8 Channels[4] = { Rgba[0], Rgba[1], Rgba[2], Rgba[3] };
		int32 Count = 4;
		if (Target.Format == ERGBFormat::Gray)
		{
			Channels[0] = (uint8)((Rgba[0] * 6968 + Rgba[1] * 23434 + Rgba[2] * 2366 + 16384) >> 15);
			Count = 1;
		}
		else if (Target.Format == ERGBFormat::BGRA)
		{
			Channels[0] = Rgba[2];
			Channels[2] = Rgba[0];
		}
		for (int32 Channel = 0; Channel < Count; ++Channel)
		{
			if (Target.BitDepth == 16)
			{
				const uint16 Word = (uint16)(Channels[Channel] * 257);
				memcpy(Out + Channel * 2, &Word, 2);
			}
			else
			{
				Out[Channel] = Channels[Channel];
			}
		}
	}

	// Turns the rows of palette indexes (one a byte, at the start of each row) into pixels of the
	// target, in place from the right so that no index is overwritten before it is read. libpng
	// would draw an index beyond the palette black; it is a fault here, named with the largest one.
	void ExpandPalette(png_structp Png, png_infop Info, const FPngHeader& Header, const FPngTarget& Target)
	{
		png_colorp Palette = nullptr;
		int NumPalette = 0;
		png_get_PLTE(Png, Info, &Palette, &NumPalette);
		png_bytep Alphas = nullptr;
		int NumAlphas = 0;
		if (png_get_tRNS(Png, Info, &Alphas, &NumAlphas, nullptr) == 0) { NumAlphas = 0; }
		// Every entry as a pixel of the target, so that expanding is one copy a pixel.
		uint8 Entries[256][8] = {};
		for (int Index = 0; Index < NumPalette && Index < 256; ++Index)
		{
			const uint8 Entry[4] = { Palette[Index].red, Palette[Index].green, Palette[Index].blue, Index < NumAlphas ? Alphas[Index] : (uint8)255 };
			WritePixel(Entry, Target, Entries[Index]);
		}
		const size_t PixelBytes = Target.RowBytes / Header.Width;
		uint8 LargestIndex = 0;
		for (png_uint_32 Row = 0; Row < Header.Height; ++Row)
		{
			uint8* Pixels = Target.Rows[Row];
			for (png_uint_32 Column = Header.Width; Column-- > 0;)
			{
				const uint8 Index = Pixels[Column];
				LargestIndex = Index > LargestIndex ? Index : LargestIndex;
				memcpy(Pixels + Column * PixelBytes, Entries[Index], PixelBytes);
			}
		}
		if (LargestIndex >= NumPalette)
		{
			char Message[128];
			std::snprintf(Message, sizeof(Message), "palette index %d is beyond its palette of %d colours", LargestIndex, NumPalette);
			png_error(Png, Message);
		}
	}

	// The Count (6 or 8) bytes as a little-endian number, read in whole words: bytes gathered one
	// by one in memory would be read back only after the stores settle.
	template <size_t Count>
	uint64 ReadLittleEndian(const uint8* Bytes)
	{
		uint64 Value = 0;
		if constexpr (Count == 8) { memcpy(&Value, Bytes, 8); }
		else
		{
			static_assert(Count == 6);
			uint32 Front = 0;
			uint16 Back = 0;
			memcpy(&Front, Bytes, 4);
			memcpy(&Back, Bytes + 4, 2);
			Value = Front | (uint64)Back << 32;
		}
		return Value;
	}

	// Turns a row of the file's 16-bit R, G, B (and A) samples, big-endian words at the start of
	// the row, into pixels of the target: little-endian words in the target's channel order, an
	// opaque alpha where the file has none. In place from the right, as each pixel is as wide as
	// its samples or wider, so no sample is overwritten before it is read. A pixel is handled as one
	// 64-bit number (its bytes in memory order), so that the work is a few shifts and masks.
	template <bool bHasAlpha, bool bBgra>
	void WidenColourRow(uint8* Pixels, png_uint_32 Width)
	{
		static_assert(std::endian::native == std::endian::little, "pixels are handled as little-endian 64-bit numbers");
		constexpr size_t SampleBytes = bHasAlpha ? 8 : 6;
		constexpr uint64 LowBytes = 0x00FF00FF00FF00FFull, OpaqueAlpha = 0xFFFF000000000000ull;
		for (png_uint_32 Column = Width; Column-- > 0;)
		{
			const uint64 Samples = ReadLittleEndian<SampleBytes>(Pixels + Column * SampleBytes);
			uint64 Words = ((Samples >> 8) & LowBytes) | ((Samples & LowBytes) << 8);
			if constexpr (!bHasAlpha) { Words |= OpaqueAlpha; }
			if constexpr (bBgra) { Words = (Words & 0xFFFF0000FFFF0000ull) | ((Words >> 32) & 0xFFFF) | ((Words & 0xFFFF) << 32); }
			memcpy(Pixels + Column * 8, &Words, 8);
		}
	}

	void WidenColourRows(const FPngHeader& Header, const FPngTarget& Target)
	{
		const bool bHasAlpha = Header.ColorType == PNG_COLOR_TYPE_RGB_ALPHA;
		const bool bBgra = Target.Format == ERGBFormat::BGRA;
		auto* const WidenRow = bHasAlpha ? (bBgra ? &WidenColourRow<true, true> : &WidenColourRow<true, false>)
			: (bBgra ? &WidenColourRow<false, true> : &WidenColourRow<false, false>);
		for (png_uint_32 Row = 0; Row < Header.Height; ++Row)
		{
			WidenRow(Target.Rows[Row], Header.Width);
		}
	}

	// Reads the header and, given a target, the pixels into its rows; false with the fault. libpng
	// reports a fault by jumping back here, so nothing in this frame has a destructor.
	bool RunPngReader(FPngSource& Source, FPngFault& Fault, FPngHeader& OutHeader, const FPngTarget* Target)
	{
		png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &Fault, &OnPngError, &OnPngWarning);
		png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
		if (!Info)
		{
			png_destroy_read_struct(&Png, nullptr, nullptr);
			return false;
		}
		if (setjmp(png_jmpbuf(Png)))
		{
			png_destroy_read_struct(&Png, &Info, nullptr);
			return false;
		}
		png_set_read_fn(Png, &Source, &ReadPngBytes);
		png_set_crc_action(Png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
		png_set_user_limits(Png, ImageWrapperMaxSide, ImageWrapperMaxSide);
		png_read_info(Png, Info);
		ReadHeader(Png, Info, OutHeader);
		if (Target)
		{
			SetTransforms(Png, OutHeader, *Target);
			png_read_update_info(Png, Info);
			if (png_get_rowbytes(Png, Info) != DecodedRowBytes(OutHeader, *Target))
			{
				png_error(Png, "its rows do not decode to the size asked for");
			}
			png_read_image(Png, Target->Rows);
			png_read_end(Png, nullptr);
			if (OutHeader.ColorType == PNG_COLOR_TYPE_PALETTE)
			{
				ExpandPalette(Png, Info, OutHeader, *Target);
			}
			else if (IsWideColourToWideColour(OutHeader, *Target))
			{
				WidenColourRows(OutHeader, *Target);
			}
		}
		png_destroy_read_struct(&Png, &Info, nullptr);
		return true;
	}

	// Writes the rows as a PNG file into Out (not interlaced, no ancillary chunks); false with the
	// fault. As for reading, nothing in this frame has a destructor.
	bool RunPngWriter(const FPngPixels& Pixels, FPngFault& Fault, TArray<uint8>& Out)
	{
		png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &Fault, &OnPngError, &OnPngWarning);
		png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
		if (!Info)
		{
			png_destroy_write_struct(&Png, nullptr);
			return false;
		}
		if (setjmp(png_jmpbuf(Png)))
		{
			png_destroy_write_struct(&Png, &Info);
			return false;
		}
		png_set_write_fn(Png, &Out, &WritePngBytes, &FlushPngBytes);
		const int ColorType = Pixels.Format == ERGBFormat::Gray ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB_ALPHA;
		png_set_IHDR(Png, Info, Pixels.Width, Pixels.Height, Pixels.BitDepth, ColorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		png_write_info(Png, Info);
		if (Pixels.Format == ERGBFormat::BGRA) { png_set_bgr(Png); }
		if (Pixels.BitDepth == 16) { png_set_swap(Png); }
		png_write_image(Png, Pixels.Rows);
		png_write_end(Png, nullptr);
		png_destroy_write_struct(&Png, &Info);
		return true;
	}

	// Pointers to the rows of a picture held in one block.
	TArray<png_bytep> RowPointers(uint8* Pixels, int32 Height, int64 RowBytes)
	{
		TArray<png_bytep> Rows;
		Rows.SetNumUninitialized(Height);
		for (int32 Row = 0; Row < Height; ++Row)
		{
			Rows[Row] = Pixels + Row * RowBytes;
		}
		return Rows;
	}

	// The channel order a file's pixels have: grey for a grey file with no transparency.
	ERGBFormat FormatOf(const FPngHeader& Header)
	{
		const bool bGrey = (Header.ColorType & (PNG_COLOR_MASK_COLOR | PNG_COLOR_MASK_ALPHA)) == 0;
		return bGrey && !Header.bHasTransparency ? ERGBFormat::Gray : ERGBFormat::RGBA;
	}

	// A PNG picture, kept in one form: pixels (in the format they came in) or file bytes.
	class FPngImageWrapper : public FImageWrapperBase
	{
	public:
		virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) override
		{
			Reset();
			TArray<uint8> File;
			if (!KeepPixelChunks(static_cast<const uint8*>(InCompressedData), InCompressedSize, File))
			{
				return false;
			}
			FPngSource Source{ File.GetData(), (size_t)File.Num(), 0 };
			FPngFault Fault;
			FPngHeader Header;
			if (!RunPngReader(Source, Fault, Header, nullptr))
			{
				return Refuse(Fault.Text);
			}
			Compressed = MoveTemp(File);
			Width = (int32)Header.Width;
			Height = (int32)Header.Height;
			BitDepth = Header.BitDepth;
			Format = FormatOf(Header);
			return true;
		}

		virtual bool SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth) override
		{
			Reset();
			const int32 PixelBytes = BytesPerPixel(InFormat, InBitDepth);
			if (PixelBytes == 0 || InWidth <= 0 || InHeight <= 0 || InWidth > ImageWrapperMaxSide || InHeight > ImageWrapperMaxSide || !InRawData
				|| InRawSize != (int64)InWidth * (int64)InHeight * PixelBytes || InRawSize > ImageWrapperMaxDecodedBytes)
			{
				return false;
			}
			Raw = TArray<uint8>(static_cast<const uint8*>(InRawData), (int32)InRawSize);
			Width = InWidth;
			Height = InHeight;
			BitDepth = InBitDepth;
			Format = InFormat;
			return true;
		}

		virtual TArray<uint8> GetCompressed(int32 Quality) override
		{
			if (!Compressed.IsEmpty() || Raw.IsEmpty())
			{
				return Compressed;
			}
			TArray<png_bytep> Rows = RowPointers(Raw.GetData(), Height, (int64)Width * BytesPerPixel(Format, BitDepth));
			const FPngPixels Pixels{ (png_uint_32)Width, (png_uint_32)Height, Format, BitDepth, Rows.GetData() };
			FPngFault Fault;
			TArray<uint8> File;
			if (!RunPngWriter(Pixels, Fault, File))
			{
				UE_LOG(LogImageWrapper, Warning, TEXT("Cannot write the PNG picture: %s"), Fault.Text);
				return TArray<uint8>();
			}
			return File;
		}

		virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) override
		{
			OutRawData.Empty();
			if (BytesPerPixel(InFormat, InBitDepth) == 0 || (Raw.IsEmpty() && Compressed.IsEmpty()))
			{
				return false;
			}
			if (!Raw.IsEmpty() && InFormat == Format && InBitDepth == BitDepth)
			{
				OutRawData = Raw;
				return true;
			}
			// The file kept is decoded where it lies; pixels set as raw are encoded first.
			if (!Compressed.IsEmpty())
			{
				return Decode(Compressed, InFormat, InBitDepth, OutRawData);
			}
			return Decode(GetCompressed(0), InFormat, InBitDepth, OutRawData);
		}

	private:
		// Decodes the file into pixels of the order and depth, after checking that they fit the
		// memory a decode may use; false with a Warning naming the fault.
		bool Decode(const TArray<uint8>& File, ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutPixels) const
		{
			const int32 PixelBytes = BytesPerPixel(InFormat, InBitDepth);
			const int64 RowBytes = (int64)Width * PixelBytes;
			if (File.IsEmpty())
			{
				return false;
			}
			if (RowBytes * Height > ImageWrapperMaxDecodedBytes)
			{
				return Refuse(FString::Printf(TEXT("its %d x %d pixels at %d bytes each need %lld MiB, more than the %lld MiB a decode may use"),
					Width, Height, PixelBytes, (long long)((RowBytes * Height) >> 20), (long long)(ImageWrapperMaxDecodedBytes >> 20)));
			}
			OutPixels.SetNumUninitialized((int32)(RowBytes * Height));
			TArray<png_bytep> Rows = RowPointers(OutPixels.GetData(), Height, RowBytes);
			FPngSource Source{ File.GetData(), (size_t)File.Num(), 0 };
			FPngFault Fault;
			FPngHeader Header;
			const FPngTarget Target{ InFormat, InBitDepth, Rows.GetData(), (size_t)RowBytes };
			if (!RunPngReader(Source, Fault, Header, &Target))
			{
				OutPixels.Empty();
				return Refuse(Fault.Text);
			}
			return true;
		}
	};
}

TSharedPtr<IImageWrapper> MakePngImageWrapper()
{
	return MakeShared<FPngImageWrapper>();
}

bool IsPngSignature(const void* Data, int64 Size)
{
	return Data && Size >= (int64)sizeof(PngSignature) && memcmp(Data, PngSignature, sizeof(PngSignature)) == 0;
}
