#include "IImageWrapperModule.h"
#include "ImageWrapperBase.h"
#include "ImageWrapperLimits.h"
#include "JpegImageWrapper.h"
#include "Modules/ModuleManager.h"
#include <png.h>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogImageWrapper, Log, All);

namespace
{
	constexpr int32 MaxSide = ImageWrapperMaxSide;
	// Deflate shrinks data at most about 1032 times: compressed image rows cannot unpack to more.
	constexpr int64 MaxDeflateRatio = 1032;
	const uint8 PngSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
	// The chunks that decide the pixels; the others (texts, profiles, unknown chunks, some of
	// them compressed) are left out before libpng reads a file.
	const char* const PixelChunks[] = { "IHDR", "PLTE", "tRNS", "gAMA", "sRGB", "cHRM", "IDAT", "IEND" };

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

	// The PNG file with only its pixel chunks, and its size; false for bytes that are not a whole
	// PNG file (a chunk longer than what is left or whose type is not four letters, no IEND), a
	// size outside 1 to MaxSide, or image data too short to unpack to the rows the size needs (at
	// least one bit a pixel).
	bool KeepPixelChunks(const uint8* Data, int64 Size, TArray<uint8>& OutFile, int32& OutWidth, int32& OutHeight)
	{
		if (!Data || Size < 8 || Size > MAX_int32 || memcmp(Data, PngSignature, 8) != 0)
		{
			return false;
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
			if (Length > Size - At - 12 || !IsChunkType(Type) || (At == 8) != (memcmp(Type, "IHDR", 4) == 0))
			{
				return false;
			}
			if (memcmp(Type, "IHDR", 4) == 0)
			{
				if (Length != 13)
				{
					return false;
				}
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
				const bool bSizeFits = Width >= 1 && Height >= 1 && Width <= MaxSide && Height <= MaxSide;
				OutWidth = (int32)FMath::Min<int64>(Width, MaxSide);
				OutHeight = (int32)FMath::Min<int64>(Height, MaxSide);
				return bSizeFits && Height * ((Width + 7) / 8 + 1) <= ImageDataBytes * MaxDeflateRatio;
			}
			At += Length + 12;
		}
		return false;
	}

	png_uint_32 PngFormatOf(ERGBFormat Format)
	{
		switch (Format)
		{
		case ERGBFormat::BGRA: return PNG_FORMAT_BGRA;
		case ERGBFormat::Gray: return PNG_FORMAT_GRAY;
		default: return PNG_FORMAT_RGBA;
		}
	}

	// A PNG picture, kept in one form: pixels (in the format they came in) or file bytes.
	class FPngImageWrapper : public FImageWrapperBase
	{
	public:
		virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) override
		{
			Reset();
			TArray<uint8> File;
			int32 FileWidth = 0;
			int32 FileHeight = 0;
			if (!KeepPixelChunks(static_cast<const uint8*>(InCompressedData), InCompressedSize, File, FileWidth, FileHeight))
			{
				return false;
			}
			png_image Image;
			memset(&Image, 0, sizeof(Image));
			Image.version = PNG_IMAGE_VERSION;
			if (!png_image_begin_read_from_memory(&Image, File.GetData(), (size_t)File.Num()))
			{
				return false;
			}
			png_image_free(&Image);
			Compressed = MoveTemp(File);
			Width = FileWidth;
			Height = FileHeight;
			return true;
		}

		virtual bool SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth) override
		{
			Reset();
			if (!IsHandledRawFormat(InFormat, InBitDepth) || InWidth <= 0 || InHeight <= 0 || InWidth > MaxSide || InHeight > MaxSide || !InRawData
				|| InRawSize != (int64)InWidth * (int64)InHeight * BytesPerPixel(InFormat))
			{
				return false;
			}
			Raw.SetNumUninitialized((int32)InRawSize);
			memcpy(Raw.GetData(), InRawData, (size_t)InRawSize);
			Width = InWidth;
			Height = InHeight;
			RawFormat = InFormat;
			return true;
		}

		virtual TArray<uint8> GetCompressed(int32 Quality) override
		{
			if (!Compressed.IsEmpty() || Raw.IsEmpty())
			{
				return Compressed;
			}
			png_image Image;
			memset(&Image, 0, sizeof(Image));
			Image.version = PNG_IMAGE_VERSION;
			Image.width = (png_uint_32)Width;
			Image.height = (png_uint_32)Height;
			Image.format = PngFormatOf(RawFormat);
			// One pass into room for the largest file these pixels can make, then trimmed.
			png_alloc_size_t Size = PNG_IMAGE_PNG_SIZE_MAX(Image);
			if (Size > (png_alloc_size_t)MAX_int32)
			{
				return TArray<uint8>();
			}
			TArray<uint8> Bytes;
			Bytes.SetNumUninitialized((int32)Size);
			if (!png_image_write_to_memory(&Image, Bytes.GetData(), &Size, 0, Raw.GetData(), 0, nullptr))
			{
				return TArray<uint8>();
			}
			Bytes.SetNum((int32)Size);
			return Bytes;
		}

		virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) override
		{
			OutRawData.Empty();
			if (!IsHandledRawFormat(InFormat, InBitDepth) || (Raw.IsEmpty() && Compressed.IsEmpty()))
			{
				return false;
			}
			if (!Raw.IsEmpty() && InFormat == RawFormat)
			{
				OutRawData = Raw;
				return true;
			}
			const TArray<uint8> Bytes = GetCompressed(0);
			png_image Image;
			memset(&Image, 0, sizeof(Image));
			Image.version = PNG_IMAGE_VERSION;
			if (!png_image_begin_read_from_memory(&Image, Bytes.GetData(), (size_t)Bytes.Num()))
			{
				return false;
			}
			Image.format = PngFormatOf(InFormat);
			OutRawData.SetNumUninitialized(Width * Height * BytesPerPixel(InFormat));
			if (!png_image_finish_read(&Image, nullptr, OutRawData.GetData(), 0, nullptr))
			{
				png_image_free(&Image);
				OutRawData.Empty();
				return false;
			}
			return true;
		}
	};

	class FImageWrapperModule : public IImageWrapperModule
	{
	public:
		virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat) override
		{
			switch (InFormat)
			{
			case EImageFormat::PNG: return MakeShared<FPngImageWrapper>();
			case EImageFormat::JPEG:
			case EImageFormat::GrayscaleJPEG: return MakeJpegImageWrapper();
			default:
				UE_LOG(LogImageWrapper, Error, TEXT("CreateImageWrapper: only PNG and JPEG pictures are handled, not format %d"), (int32)InFormat);
				return TSharedPtr<IImageWrapper>();
			}
		}

		virtual EImageFormat DetectImageFormat(const void* InCompressedData, int64 InCompressedSize) override
		{
			const bool bPng = InCompressedData && InCompressedSize >= (int64)sizeof(PngSignature) && memcmp(InCompressedData, PngSignature, sizeof(PngSignature)) == 0;
			if (bPng) { return EImageFormat::PNG; }
			return IsJpegSignature(InCompressedData, InCompressedSize) ? EImageFormat::JPEG : EImageFormat::Invalid;
		}
	};
}

IMPLEMENT_MODULE(FImageWrapperModule, ImageWrapper)
