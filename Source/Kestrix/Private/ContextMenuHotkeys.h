#pragma once
#include "CoreMinimal.h"
#include "Framework/Commands/Commands.h"

// The plug-in's ten hotkey commands, in the command context "Kestrix". They start without
// chords (the user gives them keys); what each runs comes from the hotkey file.
class FKestrixCommands : public TCommands<FKestrixCommands>
{
public:
	FKestrixCommands();
	virtual void RegisterCommands() override;

	TSharedPtr<FUICommandInfo> HotKeyA;
	TSharedPtr<FUICommandInfo> HotKeyB;
	TSharedPtr<FUICommandInfo> HotKeyC;
	TSharedPtr<FUICommandInfo> HotKeyD;
	TSharedPtr<FUICommandInfo> HotKeyE;
	TSharedPtr<FUICommandInfo> HotKeyF;
	TSharedPtr<FUICommandInfo> HotKeyG;
	TSharedPtr<FUICommandInfo> HotKeyH;
	TSharedPtr<FUICommandInfo> HotKeyI;
	TSharedPtr<FUICommandInfo> HotKeyJ;
};

// Reads the entry (such as "HotkeyA") of the hotkey file into an action: one that runs its
// "command" unchanged, or, without one, one that opens its "MimicTools" tool window, whose tab
// spawner is registered now. False, with a log line saying why, when the entry yields neither.
bool ReadHotkeyAction(const FString& HotkeyFilePath, const FString& EntryKey, FUIAction& OutAction);
