#pragma once
#include "CoreMinimal.h"

class UObject;

// Services of the content browser's asset view: folder colours and loading assets on demand.
namespace AssetViewUtils
{
	// Above this many assets to load, LoadAssetsIfNeeded asks the user first (when allowed to).
	constexpr int32 NumObjectsToLoadBeforeWarning = 20;

	// The colour the browser shows a folder (internal path) in; null when it has none of its own.
	CONTENTBROWSER_API TSharedPtr<FLinearColor> LoadColor(const FString& FolderPath);
	// Keeps the folder's colour; without bForceAdd a colour equal to the default one is forgotten
	// instead of kept.
	CONTENTBROWSER_API void SaveColor(const FString& FolderPath, const TSharedPtr<FLinearColor>& FolderColor, bool bForceAdd = false);
	CONTENTBROWSER_API FLinearColor GetDefaultColor();

	// The objects of the object paths, loading those not in memory yet; redirectors are loaded only
	// when bLoadRedirects is set. Past NumObjectsToLoadBeforeWarning objects to load, and when
	// allowed to, asks the user first through a Yes/No dialog. False when the user declined;
	// objects that cannot be loaded are left out (their loading warns).
	CONTENTBROWSER_API bool LoadAssetsIfNeeded(const TArray<FString>& ObjectPaths, TArray<UObject*>& LoadedObjects, bool bAllowedToPromptToLoadAssets = true,
		bool bLoadRedirects = false);
}
