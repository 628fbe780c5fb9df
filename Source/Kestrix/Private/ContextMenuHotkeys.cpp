// The hotkeys: ten commands whose actions come from "HotkeyConfig.json" beside the menu file,
// read once when they are bound, and mapped onto the main frame's command list.
#include "ContextMenuHotkeys.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "KestrixToolTabs.h"
#include "ToolsSettings.h"
#include "Mimic/MimicStyle.h"
#include "Framework/Commands/UICommandList.h"
#include "Interfaces/IMainFrameModule.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include <string>

// This namespace is also the context string that RegisterCommands passes for every command's
// texts.
#define LOCTEXT_NAMESPACE "FKestrixModule"

namespace
{
	// The commands in letter order: A to J.
	TSharedPtr<FUICommandInfo> FKestrixCommands::* const HotkeyCommands[] = {
		&FKestrixCommands::HotKeyA, &FKestrixCommands::HotKeyB, &FKestrixCommands::HotKeyC, &FKestrixCommands::HotKeyD, &FKestrixCommands::HotKeyE,
		&FKestrixCommands::HotKeyF, &FKestrixCommands::HotKeyG, &FKestrixCommands::HotKeyH, &FKestrixCommands::HotKeyI, &FKestrixCommands::HotKeyJ,
	};

	// Index 0 gives "A" and index 9 gives "J". The callers pass only indices below the ten of
	// HotkeyCommands.
	FString HotkeyLetter(int32 Index)
	{
		return FString::ChrN(1, (TCHAR)('A' + Index));
	}

	// The command "HotKeyA" reads the entry "HotkeyA" (small k).
	FString HotkeyEntryKey(int32 Index)
	{
		return TEXT("Hotkey") + HotkeyLetter(Index);
	}

	// The command text is bound by value when the action is made, so each press runs the text read
	// at binding and logs it first as a warning.
	void RunHotkeyCommand(FString Command)
	{
		UE_LOG(VadadiDO, Warning, TEXT("ui Action: %s"), *Command);
		RunPythonCommand(Command);
	}

	// Size, position and tab id are the values returned when the spawner was registered. A
	// position given without a positive width only logs a warning, and both values still go to
	// ShowToolTab.
	void OpenMimicToolTab(FVector2D Size, FString ToolPath, FVector2D Position, FName TabId)
	{
		if (Size.X <= 0.0 && Position.X > 0.0)
		{
			UE_LOG(VadadiDO, Warning, TEXT("TabPosition Not Implemented yet"));
		}
		ShowToolTab(TabId, FName(*ToolPath), Size, Position);
	}

	// Returns null for a missing file, empty text or JSON that fails to parse. Each case logs its
	// own message with the path.
	TSharedPtr<FJsonObject> LoadHotkeyFile(const FString& HotkeyFilePath)
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *HotkeyFilePath))
		{
			UE_LOG(VadadiDO, Warning, TEXT("Json File: %s is Not exists"), *HotkeyFilePath);
			return nullptr;
		}
		if (Text.IsEmpty())
		{
			UE_LOG(VadadiDO, Warning, TEXT("Json File: %s is Empty"), *HotkeyFilePath);
			return nullptr;
		}
		TSharedPtr<FJsonObject> Root;
		if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(MoveTemp(Text)), Root) || !Root.IsValid())
		{
			UE_LOG(VadadiDO, Warning, TEXT("Deserialize File %s failed"), *HotkeyFilePath);
			return nullptr;
		}
		return Root;
	}
}

FKestrixCommands::FKestrixCommands()
	: TCommands<FKestrixCommands>(TEXT("Kestrix"), NSLOCTEXT("Contexts", "KestrixPlugin", "Kestrix Plugin"), NAME_None, FMimicStyle::GetStyleSetName())
{
}

// For each of the ten member pointers, builds the name "HotKeyX", its dot name ".HotKeyX", the
// label "Custom Hot Key X" and an empty chord. For example, index 3 yields "HotKeyD".
void FKestrixCommands::RegisterCommands()
{
	for (int32 Index = 0; Index < (int32)UE_ARRAY_COUNT(HotkeyCommands); ++Index)
	{
		const FString Letter = HotkeyLetter(Index);
		const FString Name = TEXT("HotKey") + Letter;
		// That parameter takes a narrow string. DotName stays alive as a local until the call
		// below returns.
		const std::string DotName = "." + Name.ToStd();
		MakeUICommand_InternalUseOnly(this, this->*HotkeyCommands[Index], TEXT(LOCTEXT_NAMESPACE), *Name, *(Name + TEXT("_ToolTip")), DotName.c_str(),
			*(TEXT("Custom Hot Key ") + Letter), *FString::Printf(TEXT("Assign the hot key %s in MenuConfig.json"), *Letter),
			EUserInterfaceActionType::Button, FInputChord());
	}
}

// The file is loaded afresh on each call, so BindHotkeys reads it once per hotkey. A non-empty
// "command" takes precedence over "MimicTools".
bool ReadHotkeyAction(const FString& HotkeyFilePath, const FString& EntryKey, FUIAction& OutAction)
{
	const TSharedPtr<FJsonObject> Root = LoadHotkeyFile(HotkeyFilePath);
	const TSharedPtr<FJsonObject>* Hotkeys = nullptr;
	// Without a "Hotkeys" object, every entry fails here.
	if (!Root.IsValid() || !Root->TryGetObjectField(TEXT("Hotkeys"), Hotkeys))
	{
		return false;
	}
	const TSharedPtr<FJsonObject>* Entry = nullptr;
	if (!(*Hotkeys)->TryGetObjectField(EntryKey, Entry))
	{
		UE_LOG(VadadiDO, Log, TEXT("Json File can't find HotKeys, '%s' "), *EntryKey);
		return false;
	}
	FString Command;
	// An empty "command" counts as none and falls through to "MimicTools".
	if ((*Entry)->TryGetStringField(TEXT("command"), Command) && !Command.IsEmpty())
	{
		OutAction = FUIAction(FExecuteAction::CreateStatic(&RunHotkeyCommand, Command), FCanExecuteAction::CreateLambda([]() { return true; }),
			EUIActionRepeatMode::RepeatDisabled);
		return true;
	}
	FString ToolPath;
	if (!(*Entry)->TryGetStringField(TEXT("MimicTools"), ToolPath))
	{
		return false;
	}
	FKestrixModule* Module = FKestrixModule::Get();
	FName TabId;
	FVector2D Size;
	FVector2D Position;
	// When the module is not loaded, the tool entry yields no action. Otherwise the tab spawner is
	// registered now, and its id, size and position are captured by value.
	if (!Module || !Module->RegisterToolTabSpawner(ToolPath, TabId, Size, Position))
	{
		return false;
	}
	OutAction = FUIAction(FExecuteAction::CreateStatic(&OpenMimicToolTab, Size, ToolPath, Position, TabId), FCanExecuteAction::CreateLambda([]() { return true; }),
		EUIActionRepeatMode::RepeatDisabled);
	return true;
}

// Registration has to come first, because FKestrixCommands::Get() is only valid for registered
// commands.
void FKestrixModule::BindHotkeys()
{
	TCommands<FKestrixCommands>::Register();
	const TSharedRef<FUICommandList>& CommandList = FModuleManager::LoadModuleChecked<IMainFrameModule>(TEXT("MainFrame")).GetMainFrameCommandBindings();
	for (int32 Index = 0; Index < (int32)UE_ARRAY_COUNT(HotkeyCommands); ++Index)
	{
		FUIAction Action;
		if (ReadHotkeyAction(FToolsSettings::GetHotkeyConfigFilePath(), HotkeyEntryKey(Index), Action))
		{
			// Only entries that yield an action are mapped, and the other commands stay unmapped
			// on the main frame's list.
			CommandList->MapAction(FKestrixCommands::Get().*HotkeyCommands[Index], Action);
		}
	}
}

// Unmapping is attempted for all ten commands, mapped or not, only while the main frame module is
// loaded and the commands are registered. Unregister runs in every case.
void FKestrixModule::UnbindHotkeys()
{
	IMainFrameModule* MainFrame = FModuleManager::GetModulePtr<IMainFrameModule>(TEXT("MainFrame"));
	if (MainFrame && TCommands<FKestrixCommands>::IsRegistered())
	{
		for (TSharedPtr<FUICommandInfo> FKestrixCommands::* const Command : HotkeyCommands)
		{
			MainFrame->GetMainFrameCommandBindings()->UnmapAction(FKestrixCommands::Get().*Command);
		}
	}
	TCommands<FKestrixCommands>::Unregister();
}

#undef LOCTEXT_NAMESPACE
