#pragma once
#include "CoreMinimal.h"
#include "InputCoreTypes.h"

namespace EModifierKey
{
	typedef uint8 Type;
	const Type None = 0;
	const Type Control = 1 << 0;
	const Type Alt = 1 << 1;
	const Type Shift = 1 << 2;
	const Type Command = 1 << 3;
}

// A key together with the modifier keys that must be held with it.
struct SLATE_API FInputChord
{
	FInputChord() = default;
	FInputChord(const FKey InKey, const EModifierKey::Type InModifierKeys = EModifierKey::None)
		: Key(InKey)
		, bShift((InModifierKeys & EModifierKey::Shift) != 0)
		, bCtrl((InModifierKeys & EModifierKey::Control) != 0)
		, bAlt((InModifierKeys & EModifierKey::Alt) != 0)
		, bCmd((InModifierKeys & EModifierKey::Command) != 0)
	{
	}
	FInputChord(const FKey InKey, bool bInShift, bool bInCtrl, bool bInAlt, bool bInCmd)
		: Key(InKey), bShift(bInShift), bCtrl(bInCtrl), bAlt(bInAlt), bCmd(bInCmd)
	{
	}

	bool IsValidChord() const { return Key.IsValid(); }
	bool HasAnyModifierKeys() const { return bShift || bCtrl || bAlt || bCmd; }
	bool NeedsShift() const { return bShift; }
	bool NeedsControl() const { return bCtrl; }
	bool NeedsAlt() const { return bAlt; }
	bool NeedsCommand() const { return bCmd; }
	// "Ctrl+Shift+Alt+Cmd+Key" with only the modifiers the chord needs; empty for no key.
	FText GetInputText() const;

	bool operator==(const FInputChord& Other) const
	{
		return Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl && bAlt == Other.bAlt && bCmd == Other.bCmd;
	}
	bool operator!=(const FInputChord& Other) const { return !(*this == Other); }

	FKey Key;
	bool bShift = false;
	bool bCtrl = false;
	bool bAlt = false;
	bool bCmd = false;
};

// Reads a chord written as GetInputText writes it: modifiers ("Ctrl", "Shift", "Alt", "Cmd", in
// any order and letter case) joined by "+" to one key that the input system knows, last.
// False, with OutChord untouched, for anything else. Used where chords come as text (key
// bindings the user saved, drivers of the headless editor).
SLATE_API bool ParseInputChord(const FString& Text, FInputChord& OutChord);
