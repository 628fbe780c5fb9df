/*
 * Applies edits to a text value while honouring the read-only state, and reports them through the
 * model's delegates. Every write goes through ChangeText, which stores the text unless it is bound
 * and then fires OnTextChanged. Commit and OpenContextMenu only forward to their delegates.
 */
#include "Widgets/Text/EditableTextModel.h"

void FEditableTextModel::TypeCharacters(const FString& Characters)
{
	for (const TCHAR Character : Characters)
	{
		// The read-only state is checked again before each character, so a change handler that
		// makes the model read-only stops the remaining characters.
		if (IsReadOnly())
		{
			return;
		}
		// Each character is its own change, so OnTextChanged fires once per character typed.
		ChangeText(FText::FromString(GetText().ToString() + FString::Chr(Character)));
	}
}

void FEditableTextModel::ReplaceText(const FText& NewText)
{
	if (!IsReadOnly())
	{
		ChangeText(NewText);
	}
}

void FEditableTextModel::Commit(ETextCommit::Type CommitType)
{
	OnTextCommitted.ExecuteIfBound(GetText(), CommitType);
}

TSharedPtr<SWidget> FEditableTextModel::OpenContextMenu() const
{
	// Returns null when context menus are disallowed or no opening delegate is bound.
	if (!GetAllowContextMenu() || !OnContextMenuOpening.IsBound())
	{
		return TSharedPtr<SWidget>();
	}
	return OnContextMenuOpening.Execute();
}

void FEditableTextModel::ChangeText(const FText& NewText)
{
	// A text bound to a getter keeps following it; the edit is what the event reports.
	if (!Text.IsBound())
	{
		Text.Set(NewText);
	}
	OnTextChanged.ExecuteIfBound(NewText);
}
