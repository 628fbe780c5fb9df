#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetEditorSubsystem, Log, All);

namespace
{
	TArray<TPair<UClass*, FAssetEditorFactory>>& EditorFactories()
	{
		static TArray<TPair<UClass*, FAssetEditorFactory>> Factories;
		return Factories;
	}
}

void UAssetEditorSubsystem::NotifyAssetOpened(UObject* Asset, IAssetEditorInstance* Instance)
{
	AssetOpenedInEditorEvent.Broadcast(Asset, Instance);
}

void UAssetEditorSubsystem::NotifyAssetClosed(UObject* Asset, IAssetEditorInstance* Instance)
{
	AssetClosedInEditorEvent.Broadcast(Asset, Instance);
}

bool UAssetEditorSubsystem::OpenEditorForAsset(UObject* Asset)
{
	if (!Asset) { return false; }
	if (FindEditorForAsset(Asset, true)) { return true; }
	for (const TPair<UClass*, FAssetEditorFactory>& Factory : EditorFactories())
	{
		if (!Asset->IsA(Factory.Key)) { continue; }
		TSharedPtr<IAssetEditorInstance> Editor = Factory.Value(Asset);
		if (!Editor) { return false; }
		OpenEditors.Add(TPair<UObject*, TSharedPtr<IAssetEditorInstance>>(Asset, Editor));
		NotifyAssetOpened(Asset, Editor.Get());
		return true;
	}
	UE_LOG(LogAssetEditorSubsystem, Warning, TEXT("No editor edits %s of class %s"), *Asset->GetPathName(), *Asset->GetClass()->GetName());
	return false;
}

IAssetEditorInstance* UAssetEditorSubsystem::FindEditorForAsset(UObject* Asset, bool bFocusIfOpen)
{
	for (const TPair<UObject*, TSharedPtr<IAssetEditorInstance>>& Open : OpenEditors)
	{
		if (Asset && Open.Key == Asset)
		{
			if (bFocusIfOpen) { Open.Value->FocusWindow(Asset); }
			return Open.Value.Get();
		}
	}
	return nullptr;
}

void UAssetEditorSubsystem::CloseAllEditorsForAsset(UObject* Asset)
{
	TArray<TPair<UObject*, TSharedPtr<IAssetEditorInstance>>> Closing;
	OpenEditors.RemoveAll([&](const TPair<UObject*, TSharedPtr<IAssetEditorInstance>>& Open)
	{
		if (Open.Key != Asset) { return false; }
		Closing.Add(Open);
		return true;
	});
	for (const TPair<UObject*, TSharedPtr<IAssetEditorInstance>>& Closed : Closing)
	{
		Closed.Value->CloseWindow();
		NotifyAssetClosed(Closed.Key, Closed.Value.Get());
	}
}

void UAssetEditorSubsystem::CloseAllAssetEditors()
{
	for (UObject* Asset : GetAllEditedAssets())
	{
		CloseAllEditorsForAsset(Asset);
	}
}

TArray<UObject*> UAssetEditorSubsystem::GetAllEditedAssets() const
{
	TArray<UObject*> Assets;
	for (const TPair<UObject*, TSharedPtr<IAssetEditorInstance>>& Open : OpenEditors)
	{
		Assets.AddUnique(Open.Key);
	}
	return Assets;
}

void UAssetEditorSubsystem::RegisterEditorFactory(UClass* AssetClass, FAssetEditorFactory Factory)
{
	UnregisterEditorFactory(AssetClass);
	EditorFactories().Add(TPair<UClass*, FAssetEditorFactory>(AssetClass, MoveTemp(Factory)));
}

void UAssetEditorSubsystem::UnregisterEditorFactory(UClass* AssetClass)
{
	EditorFactories().RemoveAll([&](const TPair<UClass*, FAssetEditorFactory>& Factory) { return Factory.Key == AssetClass; });
}
