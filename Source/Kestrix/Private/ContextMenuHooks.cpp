// The plug-in's sections in the editor's menus: an extender per menu, which the editor asks when
// it builds that menu, and a filler, which adds the entries of one section of the menu file for
// what the menu was opened on.
#include "Kestrix.h"
#include "ContextMenu.h"
#include "ToolsSettings.h"
#include "AssetRegistry/AssetData.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"

namespace
{
	// What one of the plug-in's menu sections shows.
	struct FMenuSection
	{
		FName SectionName;
		FText Heading;
		const TCHAR* MenuFileKey;
	};

	FMenuSection AssetsMenuSection()
	{
		return { TEXT("Python Assets Tools"), NSLOCTEXT("FKestrixModule", "Python Assets Menus", "Python Assets Tools"), TEXT("OnSelectAssetsMenu") };
	}

	// Every other menu's section has the same name and heading.
	FMenuSection PythonToolsSection(const TCHAR* MenuFileKey)
	{
		return { TEXT("Python Tools"), NSLOCTEXT("FKestrixModule", "PythonToolsMenus", "Python Tools Menus"), MenuFileKey };
	}

	TSharedRef<FExtender> MakeMenuExtender(FName Hook, EExtensionHook::Position Position, const TSharedPtr<FUICommandList>& CommandList,
		const FMenuExtensionDelegate& Filler)
	{
		const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
		Extender->AddMenuExtension(Hook, Position, CommandList, Filler);
		return Extender;
	}

	// Opens the section and adds the entries of its menu-file section, read now, handed the paths.
	// The fillers call it only when the menu file existed at start-up.
	void FillMenuSection(FMenuBuilder& MenuBuilder, const FMenuSection& Section, const TArray<FString>& Paths)
	{
		MenuBuilder.BeginSection(Section.SectionName, Section.Heading);
		TSharedPtr<FMenuItem> Root;
		if (LoadMenuItems(FToolsSettings::GetMenuConfigFilePath(), Section.MenuFileKey, Root))
		{
			for (const TSharedPtr<FMenuItem>& Child : Root->Children)
			{
				BuildMenuItem(Child, MenuBuilder, Paths);
			}
		}
		MenuBuilder.EndSection();
	}

	// The distinct packages of the edited assets, in order of first appearance.
	TArray<FName> GetEditedPackageNames(const TArray<UObject*>& EditedObjects)
	{
		TArray<FName> PackageNames;
		for (const UObject* Object : EditedObjects)
		{
			if (!IsValid(Object) || !Object->IsAsset())
			{
				continue;
			}
			PackageNames.AddUnique(Object->GetOutermost()->GetFName());
		}
		return PackageNames;
	}
}

TSharedRef<FExtender> FKestrixModule::OnExtendContentBrowserAssetMenu(const TArray<FAssetData>& SelectedAssets)
{
	return MakeMenuExtender(TEXT("CommonAssetActions"), EExtensionHook::Before, nullptr,
		FMenuExtensionDelegate::CreateRaw(this, &FKestrixModule::OnCreateAssetsMenu, SelectedAssets));
}

TSharedRef<FExtender> FKestrixModule::OnExtendContentBrowserNewAssetMenu(const TArray<FString>& SelectedPaths)
{
	return MakeMenuExtender(TEXT("ContentBrowserNewBasicAsset"), EExtensionHook::Before, nullptr,
		FMenuExtensionDelegate::CreateRaw(this, &FKestrixModule::OnCreateFolderMenu, SelectedPaths));
}

TSharedRef<FExtender> FKestrixModule::OnExtendContentBrowserFolderMenu(const TArray<FString>& SelectedPaths)
{
	return MakeMenuExtender(TEXT("PathViewFolderOptions"), EExtensionHook::Before, nullptr,
		FMenuExtensionDelegate::CreateRaw(this, &FKestrixModule::OnCreateFolderMenu, SelectedPaths));
}

TSharedRef<FExtender> FKestrixModule::OnExtendActorContextMenu(const TSharedRef<FUICommandList> CommandList, const TArray<AActor*> SelectedActors)
{
	return MakeMenuExtender(TEXT("ActorTypeTools"), EExtensionHook::After, nullptr,
		FMenuExtensionDelegate::CreateRaw(this, &FKestrixModule::OnCreateOutlineMenu, SelectedActors));
}

TSharedRef<FExtender> FKestrixModule::OnExtendMaterialEditorMenu(const TSharedRef<FUICommandList> CommandList, const TArray<UObject*> EditedObjects)
{
	// The hook is read each time the material editor asks.
	return MakeMenuExtender(FToolsSettings::GetMaterialEditorMenuExtensionHookName(), EExtensionHook::After, PluginCommandList,
		FMenuExtensionDelegate::CreateRaw(this, &FKestrixModule::OnCreateMateiralEditorMenu, GetEditedPackageNames(EditedObjects)));
}

void FKestrixModule::OnCreateAssetsMenu(FMenuBuilder& MenuBuilder, TArray<FAssetData> SelectedAssets)
{
	if (!FToolsSettings::Get().bMenuConfigFileExists)
	{
		return;
	}
	TArray<FString> Paths;
	for (const FAssetData& Asset : SelectedAssets)
	{
		Paths.Add(Asset.ObjectPath.ToString());
	}
	FillMenuSection(MenuBuilder, AssetsMenuSection(), Paths);
}

void FKestrixModule::OnCreateFolderMenu(FMenuBuilder& MenuBuilder, TArray<FString> SelectedPaths)
{
	if (!FToolsSettings::Get().bMenuConfigFileExists)
	{
		return;
	}
	// Both folder menus show the same section.
	FillMenuSection(MenuBuilder, PythonToolsSection(TEXT("OnSelectFolderMenu")), SelectedPaths);
}

void FKestrixModule::OnCreateOutlineMenu(FMenuBuilder& MenuBuilder, TArray<AActor*> SelectedActors)
{
	if (!FToolsSettings::Get().bMenuConfigFileExists)
	{
		return;
	}
	TArray<FString> Paths;
	for (const AActor* Actor : SelectedActors)
	{
		Paths.Add(FAssetData(Actor).ObjectPath.ToString());
	}
	FillMenuSection(MenuBuilder, PythonToolsSection(TEXT("OnOutlineMenu")), Paths);
}

void FKestrixModule::OnCreateMainMenu(FMenuBuilder& MenuBuilder)
{
	if (!FToolsSettings::Get().bMenuConfigFileExists)
	{
		return;
	}
	FillMenuSection(MenuBuilder, PythonToolsSection(TEXT("OnMainMenu")), TArray<FString>());
}

void FKestrixModule::OnCreateMateiralEditorMenu(FMenuBuilder& MenuBuilder, TArray<FName> PackageNames)
{
	if (!FToolsSettings::Get().bMenuConfigFileExists)
	{
		return;
	}
	TArray<FString> Paths;
	for (const FName& PackageName : PackageNames)
	{
		UE_LOG(VadadiDO, Log, TEXT("OnCreateMateiralEditorMenu PackageName: %s"), *PackageName.ToString());
		Paths.Add(PackageName.ToString());
	}
	FillMenuSection(MenuBuilder, PythonToolsSection(TEXT("OnMaterialEditorMenu")), Paths);
}

void FKestrixModule::OnCreateMaterialEditorMenu(FMenuBuilder& MenuBuilder)
{
	if (!FToolsSettings::Get().bMenuConfigFileExists)
	{
		return;
	}
	FillMenuSection(MenuBuilder, PythonToolsSection(TEXT("OnMaterialEditorMenu")), TArray<FString>());
}
