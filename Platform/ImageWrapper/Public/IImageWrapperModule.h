#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "IImageWrapper.h"

// Makes image wrappers; reached by the module name "ImageWrapper".
class IImageWrapperModule : public IModuleInterface
{
public:
	// A wrapper for the format, or null for a format the stand-in does not read and write (all but PNG).
	virtual TSharedPtr<IImageWrapper> CreateImageWrapper(const EImageFormat InFormat) = 0;
	// The format of a file's bytes by their signature; Invalid when none is recognised.
	virtual EImageFormat DetectImageFormat(const void* InCompressedData, int64 InCompressedSize) = 0;
};
