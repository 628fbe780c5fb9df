#pragma once
#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandInfo.h"

class FKeyEvent;

// Maps commands to the actions they run, and runs the action whose command a key press names.
class SLATE_API FUICommandList : public TSharedFromThis<FUICommandList>
{
public:
	void MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, const FUIAction& InUIAction);
	void MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction,
		FCanExecuteAction CanExecuteAction = FCanExecuteAction(), EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled);
	void UnmapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo);
	bool IsActionMapped(const TSharedPtr<const FUICommandInfo> InUICommandInfo) const;
	const FUIAction* GetActionForCommand(TSharedPtr<const FUICommandInfo> Command) const;

	// Runs the action of the mapped command whose active chord is the key with its held modifiers.
	// A repeated press runs only actions that repeat. Returns whether an action ran.
	bool ProcessCommandBindings(const FKeyEvent& InKeyEvent) const;

private:
	// In the order the commands were first mapped.
	TArray<TPair<TSharedPtr<const FUICommandInfo>, FUIAction>> Actions;
};
