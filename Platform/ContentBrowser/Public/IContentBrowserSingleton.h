#pragma once
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"

// The content browser as the user sees it: the assets selected in its asset view and the
// folders selected in its folder tree (the asset view shows those folders).
class IContentBrowserSingleton
{
public:
	virtual ~IContentBrowserSingleton() = default;

	virtual void GetSelectedAssets(TArray<FAssetData>& SelectedAssets) = 0;
	virtual void GetSelectedPathViewFolders(TArray<FString>& SelectedFolders) = 0;

	// Stand-in drivers: select as the user does by clicking.
	virtual void SetSelectedAssets(const TArray<FAssetData>& SelectedAssets) = 0;
	virtual void SetSelectedPathViewFolders(const TArray<FString>& SelectedFolders) = 0;
};
