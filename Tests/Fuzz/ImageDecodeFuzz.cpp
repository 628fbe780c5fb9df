// Feeds arbitrary bytes to the image wrappers, as image files reach them: PNG files of image
// brushes and screenshots, PNG and JPEG files imported as textures. The format is the one the
// bytes start like, as an import detects it.
//
// Bytes that a wrapper takes as a picture must give pixels in every channel order, of the size it
// reports. PNG pixels, compressed again and read back, must come back the same; JPEG pixels,
// compressed again, must read back at the same size. A PNG file's 8-bit pixels are its 16-bit
// pixels rounded to 8 bits.
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "ImageDecodeFuzz: %s\n", What);
			std::abort();
		}
	}

	IImageWrapperModule& ImageWrappers()
	{
		static IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
		return Module;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const EImageFormat Format = ImageWrappers().DetectImageFormat(Data, (int64)Size);
	if (Format == EImageFormat::Invalid)
	{
		return 0;
	}
	const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(Format);
	if (!Reader->SetCompressed(Data, (int64)Size))
	{
		return 0;
	}
	const int64 Pixels = (int64)Reader->GetWidth() * Reader->GetHeight();
	Check(Pixels > 0, "a picture without pixels was taken");
	// Pictures of many pixels take long to check; their header is what is fuzzed here.
	if (Pixels > 1 << 16)
	{
		return 0;
	}
	TArray<uint8> Gray;
	if (Reader->GetRaw(ERGBFormat::Gray, 8, Gray))
	{
		Check(Gray.Num() == Pixels, "grey pixels of the wrong count");
	}
	TArray<uint8> Rgba;
	if (!Reader->GetRaw(ERGBFormat::RGBA, 8, Rgba))
	{
		return 0;
	}
	Check(Rgba.Num() == Pixels * 4, "colour pixels of the wrong count");
	TArray<uint8> Bgra;
	Check(Reader->GetRaw(ERGBFormat::BGRA, 8, Bgra) && Bgra.Num() == Rgba.Num(), "the picture reads in one order and not in the other");
	TArray<uint8> Wide;
	if (Format == EImageFormat::PNG)
	{
		Check(Reader->GetRaw(ERGBFormat::RGBA, 16, Wide) && Wide.Num() == Rgba.Num() * 2, "the picture reads at 8 bits and not at 16");
		for (int32 Index = 0; Index < Rgba.Num(); ++Index)
		{
			const uint16 Word = (uint16)(Wide[Index * 2] | (Wide[Index * 2 + 1] << 8));
			Check(Rgba[Index] == (Word * 255 + 32767) / 65535, "8-bit pixels are not the 16-bit pixels rounded");
		}
	}

	const TSharedPtr<IImageWrapper> Writer = ImageWrappers().CreateImageWrapper(Format);
	Check(Writer->SetRaw(Rgba.GetData(), Rgba.Num(), Reader->GetWidth(), Reader->GetHeight(), ERGBFormat::RGBA, 8), "its own pixels are refused");
	const TArray<uint8> Again = Writer->GetCompressed(0);
	Check(!Again.IsEmpty(), "its own pixels do not compress");
	const TSharedPtr<IImageWrapper> Second = ImageWrappers().CreateImageWrapper(Format);
	TArray<uint8> Back;
	Check(Second->SetCompressed(Again.GetData(), Again.Num()) && Second->GetRaw(ERGBFormat::RGBA, 8, Back), "its own file does not read");
	Check(Back.Num() == Rgba.Num(), "a file of its own pixels reads at another size");
	Check(Format != EImageFormat::PNG || Back == Rgba, "pixels changed on the way through a file");
	return 0;
}
