#include "IImageWrapperModule.h"
#include "ImageWrapperBase.h"
#include "JpegImageWrapper.h"
#include "Modules/ModuleManager.h"
#include "PngImageWrapper.h"

DEFINE_LOG_CATEGORY(LogImageWrapper);

namespace
{
	class FImageWrapperModule : public IImageWrapperModule
	{
	public:
		virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat) override
		{
			switch (InFormat)
			{
			case EImageFormat::PNG: return MakePngImageWrapper();
			case EImageFormat::JPEG:
			case EImageFormat::GrayscaleJPEG: return MakeJpegImageWrapper();
			default:
				UE_LOG(LogImageWrapper, Error, TEXT("CreateImageWrapper: only PNG and JPEG pictures are handled, not format %d"), (int32)InFormat);
				return TSharedPtr<IImageWrapper>();
			}
		}

		virtual EImageFormat DetectImageFormat(const void* InCompressedData, int64 InCompressedSize) override
		{
			if (IsPngSignature(InCompressedData, InCompressedSize)) { return EImageFormat::PNG; }
			return IsJpegSignature(InCompressedData, InCompressedSize) ? EImageFormat::JPEG : EImageFormat::Invalid;
		}
	};
}

IMPLEMENT_MODULE(FImageWrapperModule, ImageWrapper)
