#include "ContentBrowserModule.h"
#include "IContentBrowserSingleton.h"
#include "Modules/ModuleManager.h"

namespace
{
	class FContentBrowserSingleton : public IContentBrowserSingleton
	{
	public:
		virtual void GetSelectedAssets(TArray<FAssetData>& OutSelectedAssets) override { OutSelectedAssets = SelectedAssets; }
		virtual void GetSelectedPathViewFolders(TArray<FString>& OutSelectedFolders) override { OutSelectedFolders = SelectedFolders; }
		virtual void SetSelectedAssets(const TArray<FAssetData>& InSelectedAssets) override { SelectedAssets = InSelectedAssets; }
		virtual void SetSelectedPathViewFolders(const TArray<FString>& InSelectedFolders) override { SelectedFolders = InSelectedFolders; }

	private:
		TArray<FAssetData> SelectedAssets;
		TArray<FString> SelectedFolders;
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
