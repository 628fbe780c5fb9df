#pragma once
#include "CoreMinimal.h"
#include "IImageWrapper.h"

// A JPEG picture on libjpeg(-turbo): decoded from a file's bytes or compressed from pixels.
TSharedPtr<IImageWrapper> MakeJpegImageWrapper();
// Whether the bytes start like a JPEG file (a start-of-image marker followed by another marker).
bool IsJpegSignature(const void* Data, int64 Size);
