#pragma once
#include "CoreMinimal.h"
#include "Framework/Commands/UICommandInfo.h"

// Keeps every command context and its commands, and the chords the user saved for them. The
// stand-in reads saved chords from the section [UserDefinedChords] of the project's
// "Saved/Config/EditorKeyBindings.ini": one key "<Context>.<Command>" per command, its value the
// primary chord as text ("Ctrl+Shift+A").
class SLATE_API FInputBindingManager
{
public:
	static FInputBindingManager& Get();

	// Keeps the command (and its context, which it owns from now on); a saved chord replaces the
	// command's primary default chord.
	void CreateInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo);
	TSharedPtr<FBindingContext> GetContextByName(const FName& InContextName);
	// Forgets the context and its commands.
	void RemoveContextByName(const FName& InContextName);

	TSharedPtr<FUICommandInfo> FindCommandInContext(const FName InBindingContext, const FName CommandName) const;
	void GetCommandInfosFromContext(const FName InBindingContext, TArray<TSharedPtr<FUICommandInfo>>& OutCommandInfos) const;

	// The chord the user saved for the command; false when none is saved or it is not a chord the
	// input system knows.
	bool GetUserDefinedChord(const FName InBindingContext, const FName InCommandName, const EMultipleKeyBindingIndex InChordIndex,
		FInputChord& OutUserDefinedChord) const;
	static FString GetUserDefinedChordsFile();

private:
	struct FContextEntry
	{
		TSharedPtr<FBindingContext> BindingContext;
		TArray<TSharedRef<FUICommandInfo>> Commands;
	};

	TMap<FName, FContextEntry> ContextMap;
};
