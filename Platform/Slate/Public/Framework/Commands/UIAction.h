#pragma once
#include "CoreMinimal.h"

DECLARE_DELEGATE(FExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FCanExecuteAction);

namespace EUserInterfaceActionType
{
	enum Type
	{
		None,
		Button,
		ToggleButton,
		RadioButton,
		Check,
		CollapsedButton,
	};
}

// Whether a held key runs the action again.
enum class EUIActionRepeatMode
{
	RepeatDisabled,
	RepeatEnabled,
};

// What a menu entry or button does when chosen, and whether it may be chosen now.
struct SLATE_API FUIAction
{
	FUIAction() = default;
	FUIAction(FExecuteAction InExecuteAction, EUIActionRepeatMode InRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(InExecuteAction), RepeatMode(InRepeatMode)
	{
	}
	FUIAction(FExecuteAction InExecuteAction, FCanExecuteAction InCanExecuteAction, EUIActionRepeatMode InRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(InExecuteAction), CanExecuteAction(InCanExecuteAction), RepeatMode(InRepeatMode)
	{
	}

	// True without a can-execute test.
	bool CanExecute() const { return !CanExecuteAction.IsBound() || CanExecuteAction.Execute(); }
	// Runs the execute delegate; false when none is bound.
	bool Execute() const
	{
		if (!ExecuteAction.IsBound())
		{
			return false;
		}
		ExecuteAction.Execute();
		return true;
	}
	bool IsBound() const { return ExecuteAction.IsBound(); }

	bool CanRepeat() const { return RepeatMode == EUIActionRepeatMode::RepeatEnabled; }

	FExecuteAction ExecuteAction;
	FCanExecuteAction CanExecuteAction;
	EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled;
};
