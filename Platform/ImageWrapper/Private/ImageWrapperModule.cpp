#include "IImageWrapperModule.h"
#include "PngImageWrapper.h"
#include "Modules/ModuleManager.h"

class FImageWrapperModule : public IImageWrapperModule
{
public:
	virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat) override
	{
		if (InFormat == EImageFormat::PNG) { return MakeShared<FPngImageWrapper>(); }
		return nullptr;
	}

	virtual EImageFormat DetectImageFormat(const void* InCompressedData, int64 InCompressedSize) override
	{
		return FPngImageWrapper::HasSignature(InCompressedData, InCompressedSize) ? EImageFormat::PNG : EImageFormat::Invalid;
	}
};

IMPLEMENT_MODULE(FImageWrapperModule, ImageWrapper)
