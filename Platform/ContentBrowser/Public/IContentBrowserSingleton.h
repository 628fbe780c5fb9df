#pragma once
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"
#include "ContentBrowserItemPath.h"

// The content browser as the user sees it: the folder it shows (its current path), the assets and
// folders selected in its asset view, and the folders selected in its folder tree (the path view).
// The browser's own calls keep folders in their virtual form ("/All/Game/Props"); the drivers keep
// them as given. The stand-in has one browser, which is never locked.
class CONTENTBROWSER_API IContentBrowserSingleton
{
public:
	virtual ~IContentBrowserSingleton() = default;

	virtual void GetSelectedAssets(TArray<FAssetData>& SelectedAssets) = 0;
	// The folders selected among the items of the asset view.
	virtual void GetSelectedFolders(TArray<FString>& SelectedFolders) = 0;
	virtual void GetSelectedPathViewFolders(TArray<FString>& SelectedFolders) = 0;
	virtual FContentBrowserItemPath GetCurrentPath() = 0;

	// Shows the assets' folder with the assets selected (the folder of the first one).
	virtual void SyncBrowserToAssets(const TArray<FAssetData>& AssetDataList, bool bAllowLockedBrowsers = false, bool bFocusContentBrowser = true,
		const FName& InstanceName = FName(), bool bNewSpawnBrowser = false) = 0;
	// Selects the folders (internal or virtual paths) in the path view and shows the first one.
	virtual void SyncBrowserToFolders(const TArray<FString>& FolderList, bool bAllowLockedBrowsers = false, bool bFocusContentBrowser = true,
		const FName& InstanceName = FName(), bool bNewSpawnBrowser = false) = 0;
	// Selects the folders in the path view and shows the first one; the asset selection is dropped.
	virtual void SetSelectedPaths(const TArray<FString>& FolderPaths, bool bNeedsRefresh = false, bool bPathsAreVirtual = false) = 0;

	// Stand-in drivers: select as the user does by clicking; whether the browser has been focused.
	virtual void SetSelectedAssets(const TArray<FAssetData>& SelectedAssets) = 0;
	virtual void SetSelectedFolders(const TArray<FString>& SelectedFolders) = 0;
	virtual void SetSelectedPathViewFolders(const TArray<FString>& SelectedFolders) = 0;
	virtual bool HasBeenFocused() const = 0;
};
