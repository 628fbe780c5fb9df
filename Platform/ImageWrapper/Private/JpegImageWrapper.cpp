#include "JpegImageWrapper.h"
#include "ImageWrapperBase.h"
#include "ImageWrapperLimits.h"
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

namespace
{
	// The quality pictures are compressed at when the caller asks for none.
	constexpr int32 DefaultQuality = 85;

	// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
	// the call that started the work, which then gives up. Nothing between holds a destructor.
	struct FJpegError
	{
		jpeg_error_mgr Manager;
		std::jmp_buf Return;
	};

	void ExitOnError(j_common_ptr Info)
	{
		std::longjmp(reinterpret_cast<FJpegError*>(Info->err)->Return, 1);
	}

	// libjpeg's default emit_message hands output_message the first warning of a picture about
	// damaged data (a file that ends before its end marker, a corrupt segment); the picture still
	// decodes as far as it can. Decoding logs that warning; the other steps stay silent.
	void SilenceMessage(j_common_ptr) {}

	void LogDecoderWarning(j_common_ptr Info)
	{
		char Text[JMSG_LENGTH_MAX] = {};
		Info->err->format_message(Info, Text);
		UE_LOG(LogImageWrapper, Warning, TEXT("Decoding the JPEG picture: %s"), Text);
	}

	void InstallErrorHandler(FJpegError& Error, void (*OutputMessage)(j_common_ptr))
	{
		jpeg_std_error(&Error.Manager);
		Error.Manager.error_exit = ExitOnError;
		Error.Manager.output_message = OutputMessage;
	}

	J_COLOR_SPACE ColorSpaceOf(ERGBFormat Format)
	{
		switch (Format)
		{
		case ERGBFormat::BGRA: return JCS_EXT_BGRA;
		case ERGBFormat::Gray: return JCS_GRAYSCALE;
		default: return JCS_EXT_RGBA;
		}
	}

	// Reads the header of a JPEG file: its size, and whether its colours can be decoded (grey,
	// YCbCr or RGB; not CMYK). False for bytes that are not a JPEG file or a size outside 1 to
	// the largest side. Its warnings are left to the decode, which reads the header again.
	bool ReadHeader(const uint8* Data, int64 Size, int32& OutWidth, int32& OutHeight)
	{
		if (!Data || Size <= 0 || Size > MAX_int32) { return false; }
		jpeg_decompress_struct Info;
		FJpegError Error;
		Info.err = &Error.Manager;
		InstallErrorHandler(Error, SilenceMessage);
		if (setjmp(Error.Return))
		{
			jpeg_destroy_decompress(&Info);
			return false;
		}
		jpeg_create_decompress(&Info);
		jpeg_mem_src(&Info, Data, (unsigned long)Size);
		const bool bHeader = jpeg_read_header(&Info, TRUE) == JPEG_HEADER_OK;
		const bool bColours = Info.jpeg_color_space == JCS_GRAYSCALE || Info.jpeg_color_space == JCS_YCbCr || Info.jpeg_color_space == JCS_RGB;
		OutWidth = (int32)Info.image_width;
		OutHeight = (int32)Info.image_height;
		jpeg_destroy_decompress(&Info);
		return bHeader && bColours && OutWidth >= 1 && OutHeight >= 1 && OutWidth <= ImageWrapperMaxSide && OutHeight <= ImageWrapperMaxSide;
	}

	// Decodes the whole picture into rows of the format, logging the decoder's warning; false
	// when the data turns out broken.
	bool Decode(const TArray<uint8>& File, ERGBFormat Format, int32 Width, int32 Height, TArray<uint8>& OutPixels)
	{
		jpeg_decompress_struct Info;
		FJpegError Error;
		Info.err = &Error.Manager;
		InstallErrorHandler(Error, LogDecoderWarning);
		uint8* Pixels = nullptr;
		const int64 RowBytes = (int64)Width * BytesPerPixel(Format, 8);
		OutPixels.SetNumUninitialized((int32)(RowBytes * Height));
		Pixels = OutPixels.GetData();
		if (setjmp(Error.Return))
		{
			jpeg_destroy_decompress(&Info);
			return false;
		}
		jpeg_create_decompress(&Info);
		jpeg_mem_src(&Info, File.GetData(), (unsigned long)File.Num());
		jpeg_read_header(&Info, TRUE);
		Info.out_color_space = ColorSpaceOf(Format);
		jpeg_start_decompress(&Info);
		if ((int32)Info.output_width != Width || (int32)Info.output_height != Height || (int64)Info.output_components * Width != RowBytes)
		{
			jpeg_destroy_decompress(&Info);
			return false;
		}
		while (Info.output_scanline < Info.output_height)
		{
			JSAMPROW Row = Pixels + (int64)Info.output_scanline * RowBytes;
			if (jpeg_read_scanlines(&Info, &Row, 1) != 1)
			{
				jpeg_destroy_decompress(&Info);
				return false;
			}
		}
		jpeg_finish_decompress(&Info);
		jpeg_destroy_decompress(&Info);
		return true;
	}

	// Compresses rows of the format; empty when libjpeg fails.
	TArray<uint8> Encode(const TArray<uint8>& Pixels, ERGBFormat Format, int32 Width, int32 Height, int32 Quality)
	{
		jpeg_compress_struct Info;
		FJpegError Error;
		Info.err = &Error.Manager;
		InstallErrorHandler(Error, SilenceMessage);
		unsigned char* Buffer = nullptr;
		unsigned long BufferSize = 0;
		if (setjmp(Error.Return))
		{
			jpeg_destroy_compress(&Info);
			free(Buffer);
			return TArray<uint8>();
		}
		jpeg_create_compress(&Info);
		jpeg_mem_dest(&Info, &Buffer, &BufferSize);
		Info.image_width = (JDIMENSION)Width;
		Info.image_height = (JDIMENSION)Height;
		Info.input_components = BytesPerPixel(Format, 8);
		Info.in_color_space = ColorSpaceOf(Format);
		jpeg_set_defaults(&Info);
		jpeg_set_quality(&Info, Quality > 0 ? FMath::Min(Quality, 100) : DefaultQuality, TRUE);
		jpeg_start_compress(&Info, TRUE);
		const int64 RowBytes = (int64)Width * BytesPerPixel(Format, 8);
		while (Info.next_scanline < Info.image_height)
		{
			JSAMPROW Row = const_cast<uint8*>(Pixels.GetData()) + (int64)Info.next_scanline * RowBytes;
			jpeg_write_scanlines(&Info, &Row, 1);
		}
		jpeg_finish_compress(&Info);
		jpeg_destroy_compress(&Info);
		TArray<uint8> File;
		if (BufferSize <= (unsigned long)MAX_int32) { File = TArray<uint8>(Buffer, (int32)BufferSize); }
		free(Buffer);
		return File;
	}

	// A JPEG picture, kept in one form: pixels (in the format they came in) or file bytes.
	class FJpegImageWrapper : public FImageWrapperBase
	{
	public:
		virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) override
		{
			Reset();
			int32 FileWidth = 0;
			int32 FileHeight = 0;
			if (!IsJpegSignature(InCompressedData, InCompressedSize) || !ReadHeader(static_cast<const uint8*>(InCompressedData), InCompressedSize, FileWidth, FileHeight))
			{
				return false;
			}
			Compressed = TArray<uint8>(static_cast<const uint8*>(InCompressedData), (int32)InCompressedSize);
			Width = FileWidth;
			Height = FileHeight;
			return true;
		}

		virtual bool SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth) override
		{
			Reset();
			if (!IsHandled8BitFormat(InFormat, InBitDepth) || InWidth <= 0 || InHeight <= 0 || InWidth > ImageWrapperMaxSide || InHeight > ImageWrapperMaxSide || !InRawData
				|| InRawSize != (int64)InWidth * (int64)InHeight * BytesPerPixel(InFormat, 8))
			{
				return false;
			}
			Raw = TArray<uint8>(static_cast<const uint8*>(InRawData), (int32)InRawSize);
			Width = InWidth;
			Height = InHeight;
			Format = InFormat;
			return true;
		}

		virtual TArray<uint8> GetCompressed(int32 Quality) override
		{
			if (!Compressed.IsEmpty() || Raw.IsEmpty()) { return Compressed; }
			return Encode(Raw, Format, Width, Height, Quality);
		}

		virtual bool GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray<uint8>& OutRawData) override
		{
			OutRawData.Empty();
			if (!IsHandled8BitFormat(InFormat, InBitDepth) || (Raw.IsEmpty() && Compressed.IsEmpty())) { return false; }
			if (!Raw.IsEmpty() && InFormat == Format)
			{
				OutRawData = Raw;
				return true;
			}
			const TArray<uint8> File = GetCompressed(0);
			if (File.IsEmpty() || !Decode(File, InFormat, Width, Height, OutRawData))
			{
				OutRawData.Empty();
				return false;
			}
			return true;
		}
	};
}

TSharedPtr<IImageWrapper> MakeJpegImageWrapper()
{
	return MakeShared<FJpegImageWrapper>();
}

bool IsJpegSignature(const void* Data, int64 Size)
{
	const uint8* Bytes = static_cast<const uint8*>(Data);
	return Bytes && Size >= 3 && Bytes[0] == 0xFF && Bytes[1] == 0xD8 && Bytes[2] == 0xFF;
}
