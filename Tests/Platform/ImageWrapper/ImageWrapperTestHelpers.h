#pragma once
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"

// The image wrapper module, loaded when first asked for.
inline IImageWrapperModule& ImageWrappers()
{
	return FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
}
