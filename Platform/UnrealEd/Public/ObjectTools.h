#pragma once
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"

class UObject;
class UPackage;
class FObjectThumbnail;

namespace ObjectTools
{
	// Deletes the assets: their objects leave memory, their packages' files leave the disk (a
	// package that keeps other assets is saved without them) and the registry forgets them.
	// With bShowConfirmation a Yes/No dialog lists the assets and the packages that refer to them
	// and deletes all of them on Yes; without it an asset that other packages refer to is kept,
	// with a Warning naming them. An asset whose package file cannot be deleted or saved again is
	// kept too, in memory and in the registry, with a Warning, and so is every asset of the
	// engine's content, which is read-only. The number of objects deleted.
	UNREALED_API int32 DeleteAssets(const TArray<FAssetData>& AssetsToDelete, bool bShowConfirmation = true);
	UNREALED_API int32 DeleteObjects(const TArray<UObject*>& ObjectsToDelete, bool bShowConfirmation = true);
	// Deletes without asking and whoever refers to them; the engine's content stays all the same.
	UNREALED_API int32 ForceDeleteObjects(const TArray<UObject*>& ObjectsToDelete);
}

namespace ThumbnailTools
{
	// The width and height of the thumbnails the editor saves with assets.
	constexpr int32 DefaultThumbnailSize = 256;

	// Draws the object's thumbnail with the renderer its class has (UThumbnailManager); null for
	// a null object or one no renderer can draw. The thumbnail stays valid until the next one is
	// made for the same object.
	UNREALED_API FObjectThumbnail* GenerateThumbnailForObjectToSaveToDisk(UObject* InObject);
}
