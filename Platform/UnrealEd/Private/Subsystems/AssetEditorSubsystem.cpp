#include "Subsystems/AssetEditorSubsystem.h"

namespace
{
	// The editor the stand-in opens for any asset: it shows the asset and has no window of its own.
	class FGenericAssetEditor : public IAssetEditorInstance
	{
	public:
		FName GetEditorName() const override { return TEXT("GenericAssetEditor"); }
	};
}

void UAssetEditorSubsystem::NotifyAssetOpened(UObject* Asset, IAssetEditorInstance* Instance)
{
	OpenEditors.Add({ Asset, Instance });
	AssetOpenedInEditorEvent.Broadcast(Asset, Instance);
}

void UAssetEditorSubsystem::NotifyAssetClosed(UObject* Asset, IAssetEditorInstance* Instance)
{
	OpenEditors.RemoveAll([Asset, Instance](const FOpenEditor& Open) { return Open.Asset.Get() == Asset && Open.Instance == Instance; });
	AssetClosedInEditorEvent.Broadcast(Asset, Instance);
}

bool UAssetEditorSubsystem::OpenEditorForAsset(UObject* Asset)
{
	if (!Asset) { return false; }
	if (FindEditorsForAsset(Asset).Num() == 0)
	{
		const TSharedRef<IAssetEditorInstance> Editor = MakeShared<FGenericAssetEditor>();
		OwnedEditors.Add(Editor);
		NotifyAssetOpened(Asset, &*Editor);
	}
	return true;
}

int32 UAssetEditorSubsystem::CloseAllEditorsForAsset(UObject* Asset)
{
	const TArray<IAssetEditorInstance*> Editors = FindEditorsForAsset(Asset);
	for (IAssetEditorInstance* Editor : Editors)
	{
		NotifyAssetClosed(Asset, Editor);
		OwnedEditors.RemoveAll([Editor](const TSharedRef<IAssetEditorInstance>& Owned) { return &*Owned == Editor; });
	}
	return Editors.Num();
}

TArray<IAssetEditorInstance*> UAssetEditorSubsystem::FindEditorsForAsset(UObject* Asset)
{
	TArray<IAssetEditorInstance*> Found;
	for (const FOpenEditor& Open : OpenEditors)
	{
		if (Asset && Open.Asset.Get() == Asset) { Found.AddUnique(Open.Instance); }
	}
	return Found;
}

TArray<UObject*> UAssetEditorSubsystem::GetAllEditedAssets()
{
	TArray<UObject*> Assets;
	for (const FOpenEditor& Open : OpenEditors)
	{
		if (UObject* Asset = Open.Asset.Get()) { Assets.AddUnique(Asset); }
	}
	return Assets;
}
