#include "Framework/Commands/UICommandList.h"
#include "Input/Events.h"

void FUICommandList::MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, const FUIAction& InUIAction)
{
	check(InUICommandInfo.IsValid());
	for (TPair<TSharedPtr<const FUICommandInfo>, FUIAction>& Entry : Actions)
	{
		if (Entry.Key == InUICommandInfo)
		{
			Entry.Value = InUIAction;
			return;
		}
	}
	Actions.Add({ InUICommandInfo, InUIAction });
}

void FUICommandList::MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction, FCanExecuteAction CanExecuteAction,
	EUIActionRepeatMode RepeatMode)
{
	MapAction(InUICommandInfo, FUIAction(ExecuteAction, CanExecuteAction, RepeatMode));
}

void FUICommandList::UnmapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo)
{
	Actions.RemoveAll([&InUICommandInfo](const TPair<TSharedPtr<const FUICommandInfo>, FUIAction>& Entry) { return Entry.Key == InUICommandInfo; });
}

bool FUICommandList::IsActionMapped(const TSharedPtr<const FUICommandInfo> InUICommandInfo) const
{
	return GetActionForCommand(InUICommandInfo) != nullptr;
}

const FUIAction* FUICommandList::GetActionForCommand(TSharedPtr<const FUICommandInfo> Command) const
{
	const TPair<TSharedPtr<const FUICommandInfo>, FUIAction>* Found = Actions.FindByPredicate(
		[&Command](const TPair<TSharedPtr<const FUICommandInfo>, FUIAction>& Entry) { return Entry.Key == Command; });
	return Found ? &Found->Value : nullptr;
}

bool FUICommandList::ProcessCommandBindings(const FKeyEvent& InKeyEvent) const
{
	const FInputChord Chord(InKeyEvent.GetKey(), InKeyEvent.IsShiftDown(), InKeyEvent.IsControlDown(), InKeyEvent.IsAltDown(), InKeyEvent.IsCommandDown());
	// A copy: the action may map or unmap commands.
	const TArray<TPair<TSharedPtr<const FUICommandInfo>, FUIAction>> Snapshot = Actions;
	for (const TPair<TSharedPtr<const FUICommandInfo>, FUIAction>& Entry : Snapshot)
	{
		if (!Entry.Key->HasActiveChord(Chord))
		{
			continue;
		}
		if (InKeyEvent.IsRepeat() && !Entry.Value.CanRepeat())
		{
			return false;
		}
		return Entry.Value.CanExecute() && Entry.Value.Execute();
	}
	return false;
}
