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

// What a menu entry or button does when chosen, and whether it may be chosen now.
struct SLATE_API FUIAction
{
	FUIAction() = default;
	FUIAction(FExecuteAction InExecuteAction, FCanExecuteAction InCanExecuteAction = FCanExecuteAction())
		: ExecuteAction(InExecuteAction), CanExecuteAction(InCanExecuteAction)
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

	FExecuteAction ExecuteAction;
	FCanExecuteAction CanExecuteAction;
};
