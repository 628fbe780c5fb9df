// Feeds arbitrary bytes to the PNG reader of the image wrappers, which reads image files from
// disk: each input is read as a PNG or refused, and a read image gives its pixels.
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper"));
	TSharedPtr<IImageWrapper> Png = Module.CreateImageWrapper(EImageFormat::PNG);
	TArray<uint8> Raw;
	if (Png->SetCompressed(Data, (int64)Size) && Png->GetRaw(ERGBFormat::BGRA, 8, Raw))
	{
		// A read image always holds its whole size of pixels.
		if (Raw.Num() != Png->GetWidth() * Png->GetHeight() * 4) { __builtin_trap(); }
	}
	return 0;
}
