#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "IImageWrapper.h"

// The module "ImageWrapper": makes image wrappers for the formats it handles (PNG and JPEG).
class IImageWrapperModule : public IModuleInterface
{
public:
	// A new wrapper of the format; null (with an Error) for a format the stand-in does not handle.
	virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat) = 0;
	// The format that the bytes start like; Invalid when none.
	virtual EImageFormat DetectImageFormat(const void* InCompressedData, int64 InCompressedSize) = 0;
};
