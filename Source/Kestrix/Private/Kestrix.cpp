/*
 * Starts and stops the plug-in's module and runs its link opener. Start-up loads the two style
 * sets, then creates the settings, the tool tab registry, the menu answers and the tool window
 * state. It then registers the editor extensions and starts the log capture, which reads its limit
 * from the settings' ini path. Shut-down releases these in reverse order. Get finds the running
 * module by the name "Kestrix".
 */
#include "Kestrix.h"
#include "ToolsSettings.h"
#include "KestrixLogCapture.h"
#include "KestrixToolTabs.h"
#include "KestrixToolWindows.h"
#include "Mimic/MimicData.h"
#include "ContextMenu.h"
#include "Mimic/MimicStyle.h"
#include "Mimic/MimicRichTextStyle.h"
#include "PythonInterface/DelayedCalls.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "HAL/PlatformProcess.h"
#include "Framework/Commands/UICommandList.h"

DEFINE_LOG_CATEGORY(VadadiDO);

namespace
{
	const FName& KestrixModuleName()
	{
		static const FName Name(TEXT("Kestrix"));
		return Name;
	}
}

void LaunchToolLink(const FString& Url)
{
	static const TCHAR* const AllowedSchemes[] = { TEXT("http:"), TEXT("https:"), TEXT("mailto:") };
	const FString TrimmedUrl = Url.TrimStartAndEnd();
	for (const TCHAR* Scheme : AllowedSchemes)
	{
		if (TrimmedUrl.StartsWith(Scheme, ESearchCase::IgnoreCase))
		{
			FPlatformProcess::LaunchURL(*TrimmedUrl, nullptr, nullptr);
			return;
		}
	}
	UE_LOG(VadadiDO, Warning, TEXT("Link not opened, only http, https and mailto links open: %s"), *Url);
}

// Null while the module is not loaded, which callers such as FindMenuItemAnswers and
// ReadHotkeyAction check for.
FKestrixModule* FKestrixModule::Get()
{
	return FModuleManager::GetModulePtr<FKestrixModule>(KestrixModuleName());
}

// The command list exists from construction, before start-up, so the material editor's extender
// always has a list to pass.
FKestrixModule::FKestrixModule()
	: PluginCommandList(MakeShared<FUICommandList>())
{
}

// After ShutdownModule both members are already empty, so these calls release nothing more then.
FKestrixModule::~FKestrixModule()
{
	LogCapture.Reset();
	ToolsDataInstances.Empty();
}

void FKestrixModule::StartupModule()
{
	FMimicStyle::Initialize();
	FMimicStyle::ReloadTextures();
	FMimicRichTextStyle::Initialize();
	FMimicRichTextStyle::ReloadTextures();
	// The ini paths follow the project folder of this start-up.
	Settings = MakeUnique<FToolsSettings>();
	// The settings must be initialised before RegisterExtensions and StartLogCapture, which read
	// their paths and switches.
	Settings->InitializeSettings();
	ToolTabs = MakeUnique<FToolTabRegistry>();
	MenuAnswers = MakeUnique<FMenuItemAnswers>();
	ToolWindows = MakeUnique<FToolWindowState>();
	RegisterExtensions();
	StartLogCapture();
}

// Undoes the start-up in reverse order.
void FKestrixModule::ShutdownModule()
{
	LogCapture.Reset();
	UnregisterExtensions();
	FDelayedCalls::Get().CancelAll();
	ReleaseToolsDataInstances();
	ToolWindows.Reset();
	MenuAnswers.Reset();
	ToolTabs.Reset();
	Settings.Reset();
	FMimicRichTextStyle::Shutdown();
	FMimicStyle::Shutdown();
}

// Each data object leaves the root set so that garbage collection may reclaim it, and the map
// drops its pointers.
void FKestrixModule::ReleaseToolsDataInstances()
{
	for (const TPair<FString, UMimicData*>& Entry : ToolsDataInstances)
	{
		Entry.Value->RemoveFromRoot();
	}
	ToolsDataInstances.Empty();
}

void FKestrixModule::StartLogCapture()
{
	// A missing key leaves the limit at 0, which skips the capture entirely.
	int32 LogNumberLimit = 0;
	GConfig->GetInt(TEXT("Advanced"), TEXT("LogNumberLimit"), LogNumberLimit, Settings->ProjectConfigIniPath);
	if (LogNumberLimit == 0)
	{
		UE_LOG(VadadiDO, Warning, TEXT("LogNumberLimit setting: %d, Skip Log Functions"), LogNumberLimit);
		return;
	}
	TSharedPtr<FKestrixLogCapture> Device = MakeShared<FKestrixLogCapture>(LogNumberLimit);
	// The backlog is written into the new device, so lines logged before start-up are captured
	// too. GLog is given a raw pointer, so LogCapture holds the shared pointer that keeps the
	// device alive.
	GLog->AddOutputDevice(Device.Get());
	GLog->SerializeBacklog(Device.Get());
	LogCapture = Device;
}

IMPLEMENT_MODULE(FKestrixModule, Kestrix)
