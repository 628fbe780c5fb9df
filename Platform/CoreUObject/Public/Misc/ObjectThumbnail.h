#pragma once
#include "CoreMinimal.h"

// The picture an asset is shown by in the content browser: its size and its pixels, 8 bits per
// channel in blue-green-red-alpha order, rows packed tightly from the top.
class FObjectThumbnail
{
public:
	int32 GetImageWidth() const { return ImageWidth; }
	int32 GetImageHeight() const { return ImageHeight; }
	void SetImageSize(int32 InWidth, int32 InHeight) { ImageWidth = InWidth; ImageHeight = InHeight; }
	TArray<uint8>& AccessImageData() { return ImageData; }
	const TArray<uint8>& GetUncompressedImageData() const { return ImageData; }
	bool IsEmpty() const { return ImageWidth == 0 || ImageHeight == 0; }

private:
	int32 ImageWidth = 0;
	int32 ImageHeight = 0;
	TArray<uint8> ImageData;
};
