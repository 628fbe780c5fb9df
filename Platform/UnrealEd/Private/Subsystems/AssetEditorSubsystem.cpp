#include "Subsystems/AssetEditorSubsystem.h"

void UAssetEditorSubsystem::NotifyAssetOpened(UObject* Asset, IAssetEditorInstance* Instance)
{
	AssetOpenedInEditorEvent.Broadcast(Asset, Instance);
}

void UAssetEditorSubsystem::NotifyAssetClosed(UObject* Asset, IAssetEditorInstance* Instance)
{
	AssetClosedInEditorEvent.Broadcast(Asset, Instance);
}
