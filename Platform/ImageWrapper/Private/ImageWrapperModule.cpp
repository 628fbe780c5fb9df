#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include <png.h>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogImageWrapper, Log, All);

namespace
{
	// The side above which a picture is refused: no window or texture of the stand-in is larger.
	constexpr int32 MaxSide = 32768;

	int32 BytesPerPixel(ERGBFormat Format)
	{
		return Format == ERGBFormat::Gray ? 1 : 4;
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

	bool IsHandledRawFormat(ERGBFormat Format, int32 BitDepth)
	{
		return BitDepth == 8 && (Format == ERGBFormat::RGBA || Format == ERGBFormat::BGRA || Format == ERGBFormat::Gray);
	}

	// A PNG picture, kept in one form: pixels (in the format they came in) or file bytes.
	class FPngImageWrapper : public IImageWrapper
	{
	public:
		virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) override
		{
			Reset();
			png_image Image;
			memset(&Image, 0, sizeof(Image));
			Image.version = PNG_IMAGE_VERSION;
			if (!InCompressedData || InCompressedSize <= 0 || !png_image_begin_read_from_memory(&Image, InCompressedData, (size_t)InCompressedSize))
			{
				return false;
			}
			const bool bFits = Image.width > 0 && Image.height > 0 && Image.width <= (png_uint_32)MaxSide && Image.height <= (png_uint_32)MaxSide;
			png_image_free(&Image);
			if (!bFits)
			{
				return false;
			}
			Compressed.SetNumUninitialized((int32)InCompressedSize);
			memcpy(Compressed.GetData(), InCompressedData, (size_t)InCompressedSize);
			Width = (int32)Image.width;
			Height = (int32)Image.height;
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

		virtual int32 GetWidth() const override { return Width; }
		virtual int32 GetHeight() const override { return Height; }
		virtual int32 GetBitDepth() const override { return 8; }
		virtual ERGBFormat GetFormat() const override { return Raw.IsEmpty() ? ERGBFormat::RGBA : RawFormat; }

	private:
		void Reset()
		{
			Raw.Empty();
			Compressed.Empty();
			Width = 0;
			Height = 0;
			RawFormat = ERGBFormat::RGBA;
		}

		TArray<uint8> Raw;
		TArray<uint8> Compressed;
		int32 Width = 0;
		int32 Height = 0;
		ERGBFormat RawFormat = ERGBFormat::RGBA;
	};

	class FImageWrapperModule : public IImageWrapperModule
	{
	public:
		virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat) override
		{
			if (InFormat != EImageFormat::PNG)
			{
				UE_LOG(LogImageWrapper, Error, TEXT("CreateImageWrapper: only PNG pictures are handled, not format %d"), (int32)InFormat);
				return TSharedPtr<IImageWrapper>();
			}
			return MakeShared<FPngImageWrapper>();
		}

		virtual EImageFormat DetectImageFormat(const void* InCompressedData, int64 InCompressedSize) override
		{
			static const uint8 Signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
			const bool bPng = InCompressedData && InCompressedSize >= (int64)sizeof(Signature) && memcmp(InCompressedData, Signature, sizeof(Signature)) == 0;
			return bPng ? EImageFormat::PNG : EImageFormat::Invalid;
		}
	};
}

IMPLEMENT_MODULE(FImageWrapperModule, ImageWrapper)
