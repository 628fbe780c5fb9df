// The sketch tab and the watcher of its file.
#include "KestrixSketchTab.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "KestrixToolTabs.h"
#include "KestrixToolWindows.h"
#include "Mimic/MimicStyle.h"
#include "Mimic/MimicToolHeader.h"
#include "Mimic/SMimicWidget.h"
#include "Editor.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "Misc/Paths.h"

namespace
{
	const TCHAR* const SketchTabName = TEXT("PythonMimicTab");
	const TCHAR* const SketchLayoutName = TEXT("PythonMimicTabLayout");
	const TCHAR* const CheckIntervalName = TEXT("Kestrix.SketchTabCheckInterval");
	const TCHAR* const RelaunchDelayName = TEXT("Kestrix.SketchTabRelaunchDelay");
	// A relaunch never comes sooner than this after the tab closed.
	constexpr float MinRelaunchDelay = 0.001f;
	// Where a sketch window opens when its file gives a size but no position.
	const FVector2D DefaultSketchPosition(300.0, 200.0);

	// Defaults are 1 second between file checks and 0.05 seconds before a relaunch. The values are
	// read by name at each use, so a change applies at the next watcher start or relaunch.
	TAutoConsoleVariable<float> CVarSketchTabCheckInterval(CheckIntervalName, 1.0f, CheckIntervalName);
	TAutoConsoleVariable<float> CVarSketchTabRelaunchDelay(RelaunchDelayName, 0.05f, RelaunchDelayName);

	// The variable's value, looked up by name as the user may have set it.
	float ReadConsoleFloat(const TCHAR* Name, float Default)
	{
		const IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
		return Variable ? Variable->GetFloat() : Default;
	}

	TSharedPtr<SDockTab> FindLiveSketchTab()
	{
		return FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(SketchTabName));
	}
}

FString GetSketchJsonPath()
{
	return FPaths::ProjectDir() + TEXT("/KX/Kestrix/Python/MimicSketch/MimicSketch.json");
}

void RegisterSketchTabSpawner(FKestrixModule* Module)
{
	// The spawner is a free function that carries the module as its payload. As a hidden tab it
	// opens only through its id, as OpenMimicSketch does.
	FGlobalTabmanager::Get()->RegisterNomadTabSpawner(SketchTabName, FOnSpawnTab::CreateStatic(&SpawnSketchTab, Module))
		.SetDisplayName(NSLOCTEXT("FKestrixModule", "Mimic Sketch", "Mimic Sketch"))
		.SetIcon(FSlateIcon(FMimicStyle::GetStyleSetName(), TEXT("PythonSketch.Small")))
		.SetMenuType(ETabSpawnerMenuType::Hidden);
}

void UnregisterSketchTabSpawner()
{
	FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(SketchTabName);
}

TSharedRef<SDockTab> SpawnSketchTab(const FSpawnTabArgs& Args, FKestrixModule* Module)
{
	const FString JsonPath = GetSketchJsonPath();
	FString DataPath;
	FString UnusedLabel;
	ReadToolHeader(JsonPath, DataPath, UnusedLabel);
	// A data path that fails the check is dropped, so no data Blueprint is asked for; a data
	// object made earlier for this path is returned whatever the path says.
	if (!CheckMimicDataPath(DataPath))
	{
		DataPath.Empty();
	}
	UMimicData* DataObj = Module->GetToolsDataInstance(JsonPath, DataPath);
	const TSharedRef<SDockTab> Tab = SNew(SDockTab)
		.TabRole(ETabRole::NomadTab)
		.OnTabClosed_Static(&HandleSketchTabClosed, JsonPath)
		[
			SNew(SMimicWidget)
			.JsonPath(JsonPath)
			.DataObj(DataObj)
		];
	if (FToolWindowState* State = FindToolWindowState())
	{
		// Kept so that CheckSketchFile can tell whether the live sketch tab is the one it opened.
		State->SketchTab = Tab;
	}
	// The tool's init command runs only once the tab and its widget exist.
	Module->InitPytools(JsonPath);
	return Tab;
}

void HandleSketchTabClosed(TSharedRef<SDockTab> ClosedTab, FString JsonPath)
{
	FString Command;
	if (ReadOnClosePyCmd(JsonPath, Command))
	{
		RunPythonCommand(Command);
	}
}

TSharedPtr<SDockTab> OpenMimicSketch()
{
	FVector2D Size;
	FVector2D Position;
	// Without readable geometry, or with no size given (-1), the tab opens wherever the tab
	// manager puts it. A size without a position opens in a floating window at
	// DefaultSketchPosition.
	if (!ReadInitTabGeometry(GetSketchJsonPath(), Size, Position) || Size.X < 0.0)
	{
		return FGlobalTabmanager::Get()->TryInvokeTab(FTabId(SketchTabName));
	}
	return RestoreTabInFloatingWindow(SketchTabName, SketchLayoutName, Size, Position.X < 0.0 ? DefaultSketchPosition : Position);
}

void FKestrixModule::OpenSketchAndWatch()
{
	ToolWindows->SketchTab = OpenMimicSketch();
	StartSketchWatcher();
}

void StartSketchWatcher()
{
	FToolWindowState* State = FindToolWindowState();
	const float Interval = ReadConsoleFloat(CheckIntervalName, 1.0f);
	// A non-positive interval turns watching off: any running timer is cleared rather than
	// restarted.
	if (!State || Interval <= 0.0f || !GEditor)
	{
		StopSketchWatcher();
		return;
	}
	// A looping timer. Setting it on the same handle replaces a running one, so repeated calls
	// keep a single watcher.
	GEditor->GetTimerManager()->SetTimer(State->SketchWatcherHandle, FTimerDelegate::CreateStatic(&CheckSketchFile), Interval, true);
}

void StopSketchWatcher()
{
	FToolWindowState* State = FindToolWindowState();
	if (!State)
	{
		return;
	}
	if (State->SketchWatcherHandle.IsValid() && GEditor && GEditor->GetTimerManager()->TimerExists(State->SketchWatcherHandle))
	{
		GEditor->GetTimerManager()->ClearTimer(State->SketchWatcherHandle);
	}
	// The handle is invalidated even when the editor or the timer is already gone.
	State->SketchWatcherHandle.Invalidate();
}

void CheckSketchFile()
{
	FToolWindowState* State = FindToolWindowState();
	const FString JsonPath = GetSketchJsonPath();
	const FDateTime TimeStamp = IFileManager::Get().GetTimeStamp(*JsonPath);
	// A missing file reads as the default time and is ignored, and an unchanged stamp means
	// nothing to do.
	if (!State || TimeStamp == FDateTime() || TimeStamp == State->SketchFileTimeStamp)
	{
		return;
	}
	// The first stamp seen only primes the state; a reload happens only when a stamp seen earlier
	// changes.
	if (State->SketchFileTimeStamp != FDateTime())
	{
		UE_LOG(VadadiDO, Log, TEXT("File Changed %s"), *JsonPath);
		const TSharedPtr<SDockTab> Tab = State->SketchTab.Pin();
		// A sketch that the user closed is not opened again.
		if (Tab.IsValid() && Tab == FindLiveSketchTab() && GEditor)
		{
			// The tab is closed now and reopened by a one-shot timer after the delay, floored at
			// MinRelaunchDelay; the timer's handle is local, so nothing else refers to it.
			Tab->RequestCloseTab();
			const float Delay = FMath::Max(ReadConsoleFloat(RelaunchDelayName, 0.05f), MinRelaunchDelay);
			FTimerHandle RelaunchHandle;
			GEditor->GetTimerManager()->SetTimer(RelaunchHandle, FTimerDelegate::CreateStatic(&RelaunchSketch), Delay, false);
		}
	}
	// The stamp is stored even when no tab was reopened, so the same change is not acted on twice.
	State->SketchFileTimeStamp = TimeStamp;
}

void RelaunchSketch()
{
	// The new tab is stored so that the next file change can close it in turn.
	const TSharedPtr<SDockTab> Tab = OpenMimicSketch();
	if (FToolWindowState* State = FindToolWindowState())
	{
		State->SketchTab = Tab;
	}
}
