#include "ImageUtils.h"
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"

void FImageUtils::PNGCompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData, TArray<uint8>& DstData)
{
	DstData.Empty();
	IImageWrapperModule& ImageWrapperModule = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
	const TSharedPtr<IImageWrapper> PngWrapper = ImageWrapperModule.CreateImageWrapper(EImageFormat::PNG);
	// FColor keeps its channels in the order B, G, R, A.
	if (PngWrapper.IsValid() && PngWrapper->SetRaw(SrcData.GetData(), (int64)SrcData.Num() * (int64)sizeof(FColor), ImageWidth, ImageHeight, ERGBFormat::BGRA, 8))
	{
		DstData = PngWrapper->GetCompressed(100);
	}
}
