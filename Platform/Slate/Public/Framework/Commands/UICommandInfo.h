#pragma once
#include "CoreMinimal.h"
#include "Textures/SlateIcon.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/InputChord.h"

class FBindingContext;

// Which of a command's two chords.
enum class EMultipleKeyBindingIndex : uint8
{
	Primary = 0,
	Secondary,
	NumChords,
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnBindingContextChanged, const FBindingContext&);

// A named set of commands (a command context), such as the commands of one editor or plug-in.
class SLATE_API FBindingContext : public TSharedFromThis<FBindingContext>
{
public:
	FBindingContext(const FName InContextName, const FText& InContextDesc, const FName InContextParent, const FName InStyleSetName)
		: ContextName(InContextName), ContextDesc(InContextDesc), ContextParent(InContextParent), StyleSetName(InStyleSetName)
	{
	}
	virtual ~FBindingContext() = default;

	FName GetContextName() const { return ContextName; }
	const FText& GetContextDesc() const { return ContextDesc; }
	FName GetContextParent() const { return ContextParent; }
	FName GetStyleSetName() const { return StyleSetName; }

	// Told whenever a set of commands is registered or removed.
	static FOnBindingContextChanged CommandsChanged;

private:
	FName ContextName;
	FText ContextDesc;
	FName ContextParent;
	FName StyleSetName;
};

// One command of a context: its name, texts, icon, kind and the chords that run it.
class SLATE_API FUICommandInfo
{
public:
	explicit FUICommandInfo(const FName InBindingContext);

	// Makes the command and hands it to the input binding manager, which gives it the chords the
	// user saved for it, or its default chords.
	static void MakeCommandInfo(const TSharedRef<FBindingContext>& InContext, TSharedPtr<FUICommandInfo>& OutCommand, const FName InCommandName,
		const FText& InCommandLabel, const FText& InCommandDesc, const FSlateIcon& InIcon, const EUserInterfaceActionType::Type InUserInterfaceType,
		const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord = FInputChord());

	FName GetCommandName() const { return CommandName; }
	FName GetBindingContext() const { return BindingContext; }
	const FText& GetLabel() const { return Label; }
	const FText& GetDescription() const { return Description; }
	const FSlateIcon& GetIcon() const { return Icon; }
	EUserInterfaceActionType::Type GetUserInterfaceType() const { return UserInterfaceType; }

	TSharedRef<const FInputChord> GetActiveChord(const EMultipleKeyBindingIndex InChordIndex) const;
	const FInputChord& GetDefaultChord(const EMultipleKeyBindingIndex InChordIndex) const;
	void SetActiveChord(const FInputChord& NewChord, const EMultipleKeyBindingIndex InChordIndex);
	void RemoveActiveChord(const EMultipleKeyBindingIndex InChordIndex);
	// Whether one of the active chords is this valid chord.
	bool HasActiveChord(const FInputChord InChord) const;

private:
	FName CommandName;
	FName BindingContext;
	FText Label;
	FText Description;
	FSlateIcon Icon;
	EUserInterfaceActionType::Type UserInterfaceType = EUserInterfaceActionType::Button;
	TArray<TSharedRef<FInputChord>> ActiveChords;
	TArray<FInputChord> DefaultChords;
};
