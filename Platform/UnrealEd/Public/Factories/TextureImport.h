#pragma once
#include "CoreMinimal.h"

class UTexture2D;

// The editor's picture importer: PNG and JPEG files become texture assets whose source pixels
// are the file's, saved with the asset.
namespace TextureImport
{
	// Whether the importer reads files with this extension (without the dot, any case).
	UNREALED_API bool IsTextureFileExtension(const FString& Extension);
	// Imports a picture file as the texture asset PackagePath/AssetName (the file's base name when
	// empty; not saved); null with a Warning when the file is missing or not a picture of a
	// handled format, or the name is not valid or taken (unless replacing).
	UNREALED_API UTexture2D* ImportTexture(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting);
}
