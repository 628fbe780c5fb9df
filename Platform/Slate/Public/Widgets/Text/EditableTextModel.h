#pragma once
#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"

class SWidget;

// The state and user actions that every editable text widget shares: the text and its hint,
// the read-only switch, and the text-changed, text-committed and context-menu events.
// User actions are the stand-in's drivers: typing and commits raise the events as the
// engine's text editing does; code that sets the text raises none.
class SLATE_API FEditableTextModel
{
public:
	FText GetText() const { return Text.Get(FText()); }
	void SetText(const TAttribute<FText>& InText) { Text = InText; }
	FText GetHintText() const { return HintText.Get(FText()); }
	void SetHintText(const TAttribute<FText>& InHintText) { HintText = InHintText; }
	bool IsReadOnly() const { return bIsReadOnly.Get(false); }
	void SetIsReadOnly(const TAttribute<bool>& InIsReadOnly) { bIsReadOnly = InIsReadOnly; }
	bool GetSelectAllTextWhenFocused() const { return bSelectAllTextWhenFocused.Get(false); }
	void SetSelectAllTextWhenFocused(const TAttribute<bool>& InSelectAll) { bSelectAllTextWhenFocused = InSelectAll; }
	bool GetAllowContextMenu() const { return bAllowContextMenu.Get(true); }
	void SetAllowContextMenu(const TAttribute<bool>& InAllow) { bAllowContextMenu = InAllow; }

	void SetOnTextChanged(const FOnTextChanged& InDelegate) { OnTextChanged = InDelegate; }
	void SetOnTextCommitted(const FOnTextCommitted& InDelegate) { OnTextCommitted = InDelegate; }
	void SetOnContextMenuOpening(const FOnContextMenuOpening& InDelegate) { OnContextMenuOpening = InDelegate; }
	// Takes the arguments that every editable text widget declares alike.
	template <typename ArgumentsType>
	void ConfigureFrom(const ArgumentsType& InArgs)
	{
		SetText(InArgs._Text);
		SetHintText(InArgs._HintText);
		SetIsReadOnly(InArgs._IsReadOnly);
		SetSelectAllTextWhenFocused(InArgs._SelectAllTextWhenFocused);
		SetAllowContextMenu(InArgs._AllowContextMenu);
		SetOnTextChanged(InArgs._OnTextChanged);
		SetOnTextCommitted(InArgs._OnTextCommitted);
		SetOnContextMenuOpening(InArgs._OnContextMenuOpening);
	}
	bool HasCustomContextMenu() const { return OnContextMenuOpening.IsBound(); }

	// The user types the characters one at a time: each raises OnTextChanged. Nothing happens
	// while the text is read-only.
	void TypeCharacters(const FString& Characters);
	// The user replaces the whole text (a paste over a selection): one OnTextChanged.
	void ReplaceText(const FText& NewText);
	// The user commits the text (Enter, focus loss ...): OnTextCommitted with the current text.
	void Commit(ETextCommit::Type CommitType);
	// The user right-clicks: the custom context menu when one is bound, else null (the
	// engine's standard text menu, which the stand-in does not build).
	TSharedPtr<SWidget> OpenContextMenu() const;

private:
	void ChangeText(const FText& NewText);

	TAttribute<FText> Text;
	TAttribute<FText> HintText;
	TAttribute<bool> bIsReadOnly;
	TAttribute<bool> bSelectAllTextWhenFocused;
	TAttribute<bool> bAllowContextMenu;
	FOnTextChanged OnTextChanged;
	FOnTextCommitted OnTextCommitted;
	FOnContextMenuOpening OnContextMenuOpening;
};
