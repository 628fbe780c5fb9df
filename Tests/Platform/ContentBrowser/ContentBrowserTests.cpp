/*
 * Checks the content browser module through its public interface. Extenders registered on the
 * module are called when a menu is built, and their entries land at the named hooks. Folder paths
 * convert between their virtual /All forms and internal forms, syncing replaces the selection, and
 * folder colours persist in per-user settings. The menu test unloads the module afterwards, and
 * the colour tests point the project directory at a temporary folder.
 */
#include "ContentBrowserModule.h"
#include "IContentBrowserSingleton.h"
#include "AssetViewUtils.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "../Core/CoreTestHelpers.h"
#include "TestLogCapture.h"
#include <cstring>
#include <gtest/gtest.h>

namespace
{
	FContentBrowserModule& ContentBrowser()
	{
		// LoadModuleChecked returns the loaded module or loads it, asserting if it cannot, so the
		// tests share one instance until it is unloaded.
		return FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser"));
	}

	// An extender that adds one entry, labelled with what it was given, before or after a hook.
	TSharedRef<FExtender> LabelExtender(FName Hook, EExtensionHook::Position Position, const FString& Label)
	{
		const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
		// The lambda captures Label by value, so the entry text outlives the caller's string; no
		// command list is needed because the entry's action is empty.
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
	// An unbound delegate sits in the same list; the expected asset menu holds only one extender
	// entry, so it adds nothing.
	Module.GetAllAssetViewContextMenuExtenders().Add(FContentBrowserMenuExtender_SelectedAssets());
	Module.GetAllAssetContextMenuExtenders().Add(FContentBrowserMenuExtender_SelectedPaths::CreateLambda([](const TArray<FString>& Paths)
	{
		return LabelExtender(TEXT("ContentBrowserNewBasicAsset"), EExtensionHook::After, JoinedPaths(Paths));
	}));
	Module.GetAllPathViewContextMenuExtenders().Add(FContentBrowserMenuExtender_SelectedPaths::CreateLambda([](const TArray<FString>& Paths)
	{
		return LabelExtender(TEXT("PathViewFolderOptions"), EExtensionHook::Before, JoinedPaths(Paths));
	}));

	// FromObjectPath splits /Game/Dir/Rock.Rock into package /Game/Dir/Rock, path /Game/Dir and
	// asset name Rock, as the checks below confirm.
	Module.Get().SetSelectedAssets({ FAssetData::FromObjectPath(TEXT("/Game/Dir/Rock.Rock")) });
	Module.Get().SetSelectedPathViewFolders({ TEXT("/Game/Dir"), TEXT("/Game/Other") });
	TArray<FAssetData> Selected;
	Module.Get().GetSelectedAssets(Selected);
	ASSERT_EQ(Selected.Num(), 1);
	EXPECT_EQ(Selected[0].PackageName, FName(TEXT("/Game/Dir/Rock")));
	EXPECT_EQ(Selected[0].PackagePath, FName(TEXT("/Game/Dir")));
	EXPECT_EQ(Selected[0].AssetName, FName(TEXT("Rock")));

	// The extender's entry follows a separator just ahead of the Common section, which is where
	// Before on the CommonAssetActions hook puts it.
	EXPECT_EQ(DumpMenu(Module.MakeAssetViewContextMenu()).ToStd(),
		"[Asset Actions]\nEdit...\nFind in Folder\n---\nassets /Game/Dir/Rock.Rock\n[Common]\nRename\nDuplicate\nDelete\n[References]\nCopy Reference\n");
	// The background menu draws on the asset context menu extenders, passing them both path view
	// folders in selection order, after the Create Basic Asset entries.
	EXPECT_EQ(DumpMenu(Module.MakeAssetViewBackgroundMenu()).ToStd(),
		"[Get Content]\nAdd Feature or Content Pack...\n[Import Asset]\nImport...\n[Create Basic Asset]\nBlueprint Class\nLevel\nMaterial\n---\n"
		"paths /Game/Dir,/Game/Other\n[Create Advanced Asset]\nData Table\n");
	// Changing the selection after registration changes the entry, so extenders are asked when the
	// menu is built, with the selection of that moment.
	Module.Get().SetSelectedPathViewFolders({ TEXT("/Game/New") });
	EXPECT_EQ(DumpMenu(Module.MakePathViewContextMenu()).ToStd(),
		"paths /Game/New\n[Folder Options]\nRename\nDelete\n[Bulk Operations]\nSave All\n");
	// Unloading discards the module along with the extenders added above, so later tests that load
	// it again start without them.
	FModuleManager::Get().UnloadModule(TEXT("ContentBrowser"));
}

TEST(ContentBrowser, FolderPathsConvertBetweenTheirVirtualAndInternalForms)
{
	struct FCase { const TCHAR* Internal; const TCHAR* Virtual; };
	const FCase Cases[] = {
		{ TEXT("/Game"), TEXT("/All/Game") },
		{ TEXT("/Game/Props"), TEXT("/All/Game/Props") },
		{ TEXT("/Engine/Basic"), TEXT("/All/EngineData/Engine/Basic") },
		{ TEXT("/Kestrix/Icons"), TEXT("/All/Plugins/Kestrix/Icons") },
	};
	// Each case is checked both ways: /Game maps to /All/Game, /Engine gains an EngineData level,
	// and other roots go under /All/Plugins.
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FContentBrowserItemPath::ToVirtual(Case.Internal), Case.Virtual);
		EXPECT_EQ(FContentBrowserItemPath::ToInternal(Case.Virtual), Case.Internal);
	}
	EXPECT_FALSE(FContentBrowserItemPath(TEXT("/All/Collections"), EContentBrowserPathType::Virtual).HasInternalPath());
	EXPECT_EQ(FContentBrowserItemPath(TEXT("/All/Game/A"), EContentBrowserPathType::Virtual).GetInternalPathString(), TEXT("/Game/A"));
}

TEST(ContentBrowser, SyncingShowsTheFolderOfTheAssetsOrTheFirstFolderAndDropsTheOtherSelection)
{
	IContentBrowserSingleton& Browser = ContentBrowser().Get();
	Browser.SetSelectedFolders({ TEXT("/All/Game/Old") });
	// Syncing to an asset selects it, clears the folder selected just before, and selects its
	// folder in the path view in virtual form.
	Browser.SyncBrowserToAssets({ FAssetData(TEXT("/Game/Props/Crate"), TEXT("/Game/Props"), TEXT("Crate"), TEXT("Blueprint")) }, false, true);
	TArray<FAssetData> Assets;
	TArray<FString> Folders;
	TArray<FString> PathView;
	Browser.GetSelectedAssets(Assets);
	Browser.GetSelectedFolders(Folders);
	Browser.GetSelectedPathViewFolders(PathView);
	ASSERT_EQ(Assets.Num(), 1);
	EXPECT_EQ(Folders.Num(), 0);
	EXPECT_EQ(PathView, TArray<FString>{ TEXT("/All/Game/Props") });
	EXPECT_EQ(Browser.GetCurrentPath().GetInternalPathString(), TEXT("/Game/Props"));
	EXPECT_TRUE(Browser.HasBeenFocused());

	// Folders may come in internal or virtual form; the path view lists both as virtual, the first
	// becomes the current path, and the asset selection is dropped.
	Browser.SyncBrowserToFolders({ TEXT("/Game/Maps"), TEXT("/All/Game/Props") }, true, false);
	Browser.GetSelectedAssets(Assets);
	Browser.GetSelectedPathViewFolders(PathView);
	// Assets still held one entry, so a zero count also shows that GetSelectedAssets replaces the
	// array rather than appending.
	EXPECT_EQ(Assets.Num(), 0);
	EXPECT_EQ(PathView, (TArray<FString>{ TEXT("/All/Game/Maps"), TEXT("/All/Game/Props") }));
	EXPECT_EQ(Browser.GetCurrentPath().GetVirtualPathString(), TEXT("/All/Game/Maps"));
}

TEST(ContentBrowser, FolderColoursAreKeptPerFolderAndTheDefaultIsForgottenUnlessForced)
{
	FTestTempFolder Project;
	// Colours saved here stay under the temporary project, so each test starts with none stored.
	FScopedProjectDir ProjectDir(Project.Dir() + TEXT("/"));
	AssetViewUtils::SaveColor(TEXT("/Game/Red"), MakeShared<FLinearColor>(FLinearColor(1.0f, 0.0f, 0.0f)), true);
	ASSERT_TRUE(AssetViewUtils::LoadColor(TEXT("/Game/Red")).IsValid());
	EXPECT_EQ(*AssetViewUtils::LoadColor(TEXT("/Game/Red")), FLinearColor(1.0f, 0.0f, 0.0f));
	// Saving the default without forcing removes the stored entry, so LoadColor returns an invalid
	// pointer; forced, as for /Game/Plain, the default is kept.
	AssetViewUtils::SaveColor(TEXT("/Game/Red"), MakeShared<FLinearColor>(AssetViewUtils::GetDefaultColor()), false);
	EXPECT_FALSE(AssetViewUtils::LoadColor(TEXT("/Game/Red")).IsValid());
	AssetViewUtils::SaveColor(TEXT("/Game/Plain"), MakeShared<FLinearColor>(AssetViewUtils::GetDefaultColor()), true);
	EXPECT_EQ(*AssetViewUtils::LoadColor(TEXT("/Game/Plain")), AssetViewUtils::GetDefaultColor());
}

TEST(ContentBrowser, FolderColoursAreKeptExactlyInTheProjectsPerUserEditorSettings)
{
	FTestTempFolder Project;
	FScopedProjectDir ProjectDir(Project.Dir() + TEXT("/"));
	const FLinearColor Exact(1e-7f, 0.123456789f, 1.0f, 0.5f);
	AssetViewUtils::SaveColor(TEXT("/Game/Exact"), MakeShared<FLinearColor>(Exact), true);
	const FString Ini = Project / "Saved/Config/WindowsEditor/EditorPerProjectUserSettings.ini";
	// A new session reads the file again.
	GConfig->Flush(true, Ini);
	const TSharedPtr<FLinearColor> Loaded = AssetViewUtils::LoadColor(TEXT("/Game/Exact"));
	ASSERT_TRUE(Loaded.IsValid());
	// memcmp compares the raw bits of all four channels, so any rounding in the text written to
	// the ini would fail here.
	EXPECT_EQ(std::memcmp(&*Loaded, &Exact, sizeof(FLinearColor)), 0) << "every channel reads back bit for bit";

	FString Text;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *Ini));
	EXPECT_TRUE(Text.Contains(TEXT("[PathColor]")));
	EXPECT_TRUE(Text.Contains(TEXT("/Game/Exact=(R=")));
	GConfig->SetString(TEXT("PathColor"), TEXT("/Game/Broken"), TEXT("(R=x)"), Ini);
	// The capture starts after the malformed value is written, so the one expected message comes
	// from LoadColor failing to parse it.
	FTestLogCapture Log;
	EXPECT_FALSE(AssetViewUtils::LoadColor(TEXT("/Game/Broken")).IsValid());
	EXPECT_EQ(Log.CountInCategory(TEXT("LogContentBrowser")), 1);
}
