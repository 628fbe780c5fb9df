#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "ContentBrowserDelegates.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

class IContentBrowserSingleton;

// The content browser module: its singleton and the extender lists of its context menus, which
// it asks each time it builds one of them.
class CONTENTBROWSER_API FContentBrowserModule : public IModuleInterface
{
public:
	FContentBrowserModule();

	IContentBrowserSingleton& Get() const;

	// Asked with the selected assets when the menu of the asset view's selection opens.
	TArray<FContentBrowserMenuExtender_SelectedAssets>& GetAllAssetViewContextMenuExtenders() { return AssetViewContextMenuExtenders; }
	// Asked with the selected folders when the menu of the asset view's background (the one that
	// creates new assets) opens.
	TArray<FContentBrowserMenuExtender_SelectedPaths>& GetAllAssetContextMenuExtenders() { return AssetContextMenuExtenders; }
	// Asked with the selected folders when the folder tree's menu opens.
	TArray<FContentBrowserMenuExtender_SelectedPaths>& GetAllPathViewContextMenuExtenders() { return PathViewContextMenuExtenders; }

	// Stand-in drivers: the three context menus as they open now, for the singleton's selection.
	// The sections (hooks) of the selected assets' menu: "GetAssetActions", "CommonAssetActions",
	// "AssetContextReferences"; of the background menu: "ContentBrowserGetContent",
	// "ContentBrowserImportAsset", "ContentBrowserNewBasicAsset", "ContentBrowserNewAdvancedAsset";
	// of the folder menu: "PathViewFolderOptions", "PathContextBulkOperations".
	FMenuBuilder MakeAssetViewContextMenu() const;
	FMenuBuilder MakeAssetViewBackgroundMenu() const;
	FMenuBuilder MakePathViewContextMenu() const;

private:
	TSharedRef<IContentBrowserSingleton> Singleton;
	TArray<FContentBrowserMenuExtender_SelectedAssets> AssetViewContextMenuExtenders;
	TArray<FContentBrowserMenuExtender_SelectedPaths> AssetContextMenuExtenders;
	TArray<FContentBrowserMenuExtender_SelectedPaths> PathViewContextMenuExtenders;
};
