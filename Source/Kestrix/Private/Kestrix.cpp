#include "Kestrix.h"
#include "ToolsSettings.h"
#include "KestrixLogCapture.h"
#include "KestrixToolTabs.h"
#include "KestrixToolWindows.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicStyle.h"
#include "Mimic/MimicRichTextStyle.h"
#include "IPythonScriptPlugin.h"
#include "Misc/ConfigCacheIni.h"
#include "Modules/ModuleManager.h"
#include "HAL/PlatformProcess.h"

DEFINE_LOG_CATEGORY(VadadiDO);

namespace
{
	const FName& KestrixModuleName()
	{
		static const FName Name(TEXT("Kestrix"));
		return Name;
	}

	const FName& PythonPluginModuleName()
	{
		static const FName Name(TEXT("PythonScriptPlugin"));
		return Name;
	}
}

void RunPythonCommand(const FString& Command)
{
	IPythonScriptPlugin* PythonPlugin = FModuleManager::GetModulePtr<IPythonScriptPlugin>(PythonPluginModuleName());
	if (!PythonPlugin)
	{
		return;
	}
	PythonPlugin->ExecPythonCommand(*Command);
}

FString PythonFloatText(double Value, int32 MinFractionalDigits)
{
	if (FMath::IsNaN(Value))
	{
		return TEXT("float('nan')");
	}
	if (!FMath::IsFinite(Value))
	{
		return Value > 0.0 ? TEXT("float('inf')") : TEXT("float('-inf')");
	}
	return FString::SanitizeFloat(Value, MinFractionalDigits);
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

FString EscapePythonStringLiteral(const FString& Text)
{
	FString Escaped;
	for (const TCHAR Character : Text)
	{
		switch (Character)
		{
		case '\\': Escaped += TEXT("\\\\"); break;
		case '\'': Escaped += TEXT("\\'"); break;
		case '"': Escaped += TEXT("\\\""); break;
		case '\r': Escaped += TEXT("\\r"); break;
		case '\n': Escaped += TEXT("\\n"); break;
		case '\t': Escaped += TEXT("\\t"); break;
		default:
			if ((uint8)Character < 0x20 || Character == 0x7f)
			{
				Escaped += FString::Printf(TEXT("\\x%02x"), (uint8)Character);
			}
			else
			{
				Escaped.AppendChar(Character);
			}
			break;
		}
	}
	return Escaped;
}

FString FillPlaceholders(const FString& Command, const TArray<FPlaceholderValue>& Values)
{
	FString Filled;
	int32 Position = 0;
	while (Position < Command.Len())
	{
		const FPlaceholderValue* Longest = nullptr;
		for (const FPlaceholderValue& Value : Values)
		{
			const int32 Length = Value.Placeholder.Len();
			const bool bLonger = Length > 0 && (!Longest || Length > Longest->Placeholder.Len());
			if (bLonger && Command.Mid(Position, Length).Equals(Value.Placeholder, ESearchCase::IgnoreCase))
			{
				Longest = &Value;
			}
		}
		if (Longest)
		{
			Filled += Longest->ValueText;
			Position += Longest->Placeholder.Len();
		}
		else
		{
			Filled.AppendChar(Command[Position]);
			++Position;
		}
	}
	return Filled;
}

FKestrixModule* FKestrixModule::Get()
{
	return FModuleManager::GetModulePtr<FKestrixModule>(KestrixModuleName());
}

FKestrixModule::FKestrixModule() = default;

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
	ReleaseToolsDataInstances();
	ToolWindows.Reset();
	MenuAnswers.Reset();
	ToolTabs.Reset();
	Settings.Reset();
	FMimicRichTextStyle::Shutdown();
	FMimicStyle::Shutdown();
}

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
	int32 LogNumberLimit = 0;
	GConfig->GetInt(TEXT("Advanced"), TEXT("LogNumberLimit"), LogNumberLimit, Settings->ProjectConfigIniPath);
	if (LogNumberLimit == 0)
	{
		UE_LOG(VadadiDO, Warning, TEXT("LogNumberLimit setting: %d, Skip Log Functions"), LogNumberLimit);
		return;
	}
	TSharedPtr<FKestrixLogCapture> Device = MakeShared<FKestrixLogCapture>(LogNumberLimit);
	GLog->AddOutputDevice(Device.Get());
	GLog->SerializeBacklog(Device.Get());
	LogCapture = Device;
}

IMPLEMENT_MODULE(FKestrixModule, Kestrix)
