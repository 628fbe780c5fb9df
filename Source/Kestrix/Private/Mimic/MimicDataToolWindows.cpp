// Opening and closing tool windows from scripts, by the path of their tool file.
#include "Mimic/MimicData.h"
#include "Mimic/MimicToolHeader.h"
#include "Kestrix.h"
#include "KestrixToolTabs.h"
#include "ToolsSettings.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Misc/Paths.h"

bool UMimicData::LaunchMimicTool(const FString& ToolsPath)
{
	const FString FullPath = FPaths::IsRelative(ToolsPath) ? FToolsSettings::GetPythonContentFullPath(ToolsPath) : ToolsPath;
	if (!FPaths::FileExists(FullPath))
	{
		UE_LOG(VadadiDO, Warning, TEXT("File: %s not exist. LaunchMimicTool by: %s"), *FullPath, *ToolsPath);
		return false;
	}
	FKestrixModule* Module = FKestrixModule::Get();
	FName TabId;
	FVector2D Size;
	FVector2D Position;
	if (!Module || !Module->RegisterToolTabSpawner(ToolsPath, TabId, Size, Position))
	{
		return false;
	}
	if (Size.X <= 0.0 && Position.X > 0.0)
	{
		UE_LOG(VadadiDO, Warning, TEXT("TabPosition Not Implemented yet %s"), *ToolsPath);
	}
	ShowToolTab(TabId, FName(*ToolsPath), Size, Position);
	// Whether the window is open now, floating or docked.
	return FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TabId)).IsValid();
}

bool UMimicData::RequestClose(const FString& ToolsPath)
{
	return RequestCloseToolTab(FName(*ToolsPath));
}
