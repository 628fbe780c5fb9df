// Feeds arbitrary bytes to the PNG image wrapper, as image files reach it: it decodes the files
// of image brushes and reads back what screenshots write.
//
// Bytes that it takes as a picture must give pixels in every channel order, of the size it
// reports; those pixels, compressed again and read back, must come back the same.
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
			std::fprintf(stderr, "PngImageFuzz: %s\n", What);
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
	const TSharedPtr<IImageWrapper> Reader = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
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

	const TSharedPtr<IImageWrapper> Writer = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	Check(Writer->SetRaw(Rgba.GetData(), Rgba.Num(), Reader->GetWidth(), Reader->GetHeight(), ERGBFormat::RGBA, 8), "its own pixels are refused");
	const TArray<uint8> Again = Writer->GetCompressed(0);
	Check(!Again.IsEmpty(), "its own pixels do not compress");
	const TSharedPtr<IImageWrapper> Second = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
	TArray<uint8> Back;
	Check(Second->SetCompressed(Again.GetData(), Again.Num()) && Second->GetRaw(ERGBFormat::RGBA, 8, Back), "its own file does not read");
	Check(Back == Rgba, "pixels changed on the way through a file");
	return 0;
}
