#pragma once
#include "CoreMinimal.h"
#include "IImageWrapper.h"

// A PNG picture on libpng's full reader and writer: decoded from a file's bytes to the samples
// the file holds (no gamma conversion), or compressed from pixels of 8 or 16 bits a channel.
TSharedPtr<IImageWrapper> MakePngImageWrapper();
// Whether the bytes start with the PNG signature.
bool IsPngSignature(const void* Data, int64 Size);
