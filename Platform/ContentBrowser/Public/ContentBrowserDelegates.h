#pragma once
#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"

class FExtender;

// Make the extender of a content-browser context menu for what it was opened on.
DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<FExtender>, FContentBrowserMenuExtender_SelectedAssets, const TArray<FAssetData>&);
DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<FExtender>, FContentBrowserMenuExtender_SelectedPaths, const TArray<FString>&);
