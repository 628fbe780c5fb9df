#include "ContentBrowserModule.h"
#include "IContentBrowserSingleton.h"
#include "Modules/ModuleManager.h"

namespace
{
	class FContentBrowserSingleton : public IContentBrowserSingleton
	{
	public:
		virtual void GetSelectedAssets(TArray<FAssetData>& OutSelectedAssets) override { OutSelectedAssets = SelectedAssets; }
		virtual void GetSelectedFolders(TArray<FString>& OutSelectedFolders) override { OutSelectedFolders = SelectedFolders; }
		virtual void GetSelectedPathViewFolders(TArray<FString>& OutSelectedFolders) override { OutSelectedFolders = PathViewFolders; }
		virtual FContentBrowserItemPath GetCurrentPath() override { return CurrentPath; }

		virtual void SyncBrowserToAssets(const TArray<FAssetData>& AssetDataList, bool bAllowLockedBrowsers, bool bFocusContentBrowser, const FName& InstanceName, bool bNewSpawnBrowser) override
		{
			if (AssetDataList.Num() > 0) { ShowFolder(FContentBrowserItemPath::ToVirtual(AssetDataList[0].PackagePath.ToString())); }
			SelectedAssets = AssetDataList;
			bFocused |= bFocusContentBrowser;
		}

		virtual void SyncBrowserToFolders(const TArray<FString>& FolderList, bool bAllowLockedBrowsers, bool bFocusContentBrowser, const FName& InstanceName, bool bNewSpawnBrowser) override
		{
			SelectPaths(FolderList, false);
			bFocused |= bFocusContentBrowser;
		}

		virtual void SetSelectedPaths(const TArray<FString>& FolderPaths, bool bNeedsRefresh, bool bPathsAreVirtual) override
		{
			SelectPaths(FolderPaths, bPathsAreVirtual);
		}

		virtual void SetSelectedAssets(const TArray<FAssetData>& InSelectedAssets) override { SelectedAssets = InSelectedAssets; }
		virtual void SetSelectedFolders(const TArray<FString>& InSelectedFolders) override { SelectedFolders = InSelectedFolders; }
		virtual void SetSelectedPathViewFolders(const TArray<FString>& InSelectedFolders) override { PathViewFolders = InSelectedFolders; }
		virtual bool HasBeenFocused() const override { return bFocused; }

	private:
		// The asset view shows one folder: its selection is dropped and the path view selects it.
		void ShowFolder(const FString& VirtualPath)
		{
			CurrentPath = FContentBrowserItemPath(VirtualPath, EContentBrowserPathType::Virtual);
			PathViewFolders = { VirtualPath };
			SelectedAssets.Reset();
			SelectedFolders.Reset();
		}

		void SelectPaths(const TArray<FString>& Paths, bool bPathsAreVirtual)
		{
			TArray<FString> Virtual;
			for (const FString& Path : Paths) { Virtual.Add(bPathsAreVirtual || Path.StartsWith(TEXT("/All")) ? Path : FContentBrowserItemPath::ToVirtual(Path)); }
			if (Virtual.Num() > 0) { ShowFolder(Virtual[0]); }
			PathViewFolders = Virtual;
		}

		TArray<FAssetData> SelectedAssets;
		TArray<FString> SelectedFolders;
		TArray<FString> PathViewFolders;
		FContentBrowserItemPath CurrentPath{ TEXT("/All/Game"), EContentBrowserPathType::Virtual };
		bool bFocused = false;
	};

	// Each bound delegate's extender for the selection, combined in the order of the list.
	template <typename DelegateType, typename SelectionType>
	TSharedPtr<FExtender> CollectExtenders(const TArray<DelegateType>& Delegates, const SelectionType& Selection)
	{
		TArray<TSharedPtr<FExtender>> Extenders;
		// A copy: a delegate may change the list while it runs.
		const TArray<DelegateType> Snapshot = Delegates;
		for (const DelegateType& Delegate : Snapshot)
		{
			if (Delegate.IsBound())
			{
				Extenders.Add(Delegate.Execute(Selection));
			}
		}
		return FExtender::Combine(Extenders);
	}

	FMenuBuilder MakeMenu(const TSharedPtr<FExtender>& Extender, const TArray<FStandInSection>& Sections)
	{
		FMenuBuilder MenuBuilder(true, nullptr, Extender);
		AddStandInSections(MenuBuilder, Sections);
		return MenuBuilder;
	}
}

FContentBrowserModule::FContentBrowserModule()
	: Singleton(MakeShared<FContentBrowserSingleton>())
{
}

IContentBrowserSingleton& FContentBrowserModule::Get() const
{
	return *Singleton;
}

FMenuBuilder FContentBrowserModule::MakeAssetViewContextMenu() const
{
	TArray<FAssetData> SelectedAssets;
	Singleton->GetSelectedAssets(SelectedAssets);
	return MakeMenu(CollectExtenders(AssetViewContextMenuExtenders, SelectedAssets), {
		{ TEXT("GetAssetActions"), TEXT("Asset Actions"), { TEXT("Edit..."), TEXT("Find in Folder") } },
		{ TEXT("CommonAssetActions"), TEXT("Common"), { TEXT("Rename"), TEXT("Duplicate"), TEXT("Delete") } },
		{ TEXT("AssetContextReferences"), TEXT("References"), { TEXT("Copy Reference") } },
	});
}

FMenuBuilder FContentBrowserModule::MakeAssetViewBackgroundMenu() const
{
	TArray<FString> SelectedFolders;
	Singleton->GetSelectedPathViewFolders(SelectedFolders);
	return MakeMenu(CollectExtenders(AssetContextMenuExtenders, SelectedFolders), {
		{ TEXT("ContentBrowserGetContent"), TEXT("Get Content"), { TEXT("Add Feature or Content Pack...") } },
		{ TEXT("ContentBrowserImportAsset"), TEXT("Import Asset"), { TEXT("Import...") } },
		{ TEXT("ContentBrowserNewBasicAsset"), TEXT("Create Basic Asset"), { TEXT("Blueprint Class"), TEXT("Level"), TEXT("Material") } },
		{ TEXT("ContentBrowserNewAdvancedAsset"), TEXT("Create Advanced Asset"), { TEXT("Data Table") } },
	});
}

FMenuBuilder FContentBrowserModule::MakePathViewContextMenu() const
{
	TArray<FString> SelectedFolders;
	Singleton->GetSelectedPathViewFolders(SelectedFolders);
	return MakeMenu(CollectExtenders(PathViewContextMenuExtenders, SelectedFolders), {
		{ TEXT("PathViewFolderOptions"), TEXT("Folder Options"), { TEXT("Rename"), TEXT("Delete") } },
		{ TEXT("PathContextBulkOperations"), TEXT("Bulk Operations"), { TEXT("Save All") } },
	});
}

IMPLEMENT_MODULE(FContentBrowserModule, ContentBrowser)
