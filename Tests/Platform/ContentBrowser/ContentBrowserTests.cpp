#include "ContentBrowserModule.h"
#include "IContentBrowserSingleton.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Modules/ModuleManager.h"
#include <gtest/gtest.h>

namespace
{
	FContentBrowserModule& ContentBrowser()
	{
		return FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser"));
	}

	// An extender that adds one entry, labelled with what it was given, before or after a hook.
	TSharedRef<FExtender> LabelExtender(FName Hook, EExtensionHook::Position Position, const FString& Label)
	{
		const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
		Extender->AddMenuExtension(Hook, Position, nullptr, FMenuExtensionDelegate::CreateLambda([Label](FMenuBuilder& Menu)
		{
			Menu.AddMenuEntry(FText::FromString(Label), FText(), FSlateIcon(), FUIAction());
		}));
		return Extender;
	}

	FString JoinedPaths(const TArray<FString>& Paths)
	{
		return TEXT("paths ") + FString::Join(Paths, TEXT(","));
	}
}

TEST(ContentBrowser, EachContextMenuAsksItsExtendersWithTheSelectionOfTheMomentAndAppliesThemAtItsHooks)
{
	FContentBrowserModule& Module = ContentBrowser();
	Module.GetAllAssetViewContextMenuExtenders().Add(FContentBrowserMenuExtender_SelectedAssets::CreateLambda([](const TArray<FAssetData>& Assets)
	{
		return LabelExtender(TEXT("CommonAssetActions"), EExtensionHook::Before, TEXT("assets ") + Assets[0].ObjectPath.ToString());
	}));
	Module.GetAllAssetViewContextMenuExtenders().Add(FContentBrowserMenuExtender_SelectedAssets());
	Module.GetAllAssetContextMenuExtenders().Add(FContentBrowserMenuExtender_SelectedPaths::CreateLambda([](const TArray<FString>& Paths)
	{
		return LabelExtender(TEXT("ContentBrowserNewBasicAsset"), EExtensionHook::After, JoinedPaths(Paths));
	}));
	Module.GetAllPathViewContextMenuExtenders().Add(FContentBrowserMenuExtender_SelectedPaths::CreateLambda([](const TArray<FString>& Paths)
	{
		return LabelExtender(TEXT("PathViewFolderOptions"), EExtensionHook::Before, JoinedPaths(Paths));
	}));

	Module.Get().SetSelectedAssets({ FAssetData::FromObjectPath(TEXT("/Game/Dir/Rock.Rock")) });
	Module.Get().SetSelectedPathViewFolders({ TEXT("/Game/Dir"), TEXT("/Game/Other") });
	TArray<FAssetData> Selected;
	Module.Get().GetSelectedAssets(Selected);
	ASSERT_EQ(Selected.Num(), 1);
	EXPECT_EQ(Selected[0].PackageName, FName(TEXT("/Game/Dir/Rock")));
	EXPECT_EQ(Selected[0].PackagePath, FName(TEXT("/Game/Dir")));
	EXPECT_EQ(Selected[0].AssetName, FName(TEXT("Rock")));

	EXPECT_EQ(DumpMenu(Module.MakeAssetViewContextMenu()).ToStd(),
		"[Asset Actions]\nEdit...\nFind in Folder\n---\nassets /Game/Dir/Rock.Rock\n[Common]\nRename\nDuplicate\nDelete\n[References]\nCopy Reference\n");
	EXPECT_EQ(DumpMenu(Module.MakeAssetViewBackgroundMenu()).ToStd(),
		"[Get Content]\nAdd Feature or Content Pack...\n[Import Asset]\nImport...\n[Create Basic Asset]\nBlueprint Class\nLevel\nMaterial\n---\n"
		"paths /Game/Dir,/Game/Other\n[Create Advanced Asset]\nData Table\n");
	Module.Get().SetSelectedPathViewFolders({ TEXT("/Game/New") });
	EXPECT_EQ(DumpMenu(Module.MakePathViewContextMenu()).ToStd(),
		"paths /Game/New\n[Folder Options]\nRename\nDelete\n[Bulk Operations]\nSave All\n");
	FModuleManager::Get().UnloadModule(TEXT("ContentBrowser"));
}
