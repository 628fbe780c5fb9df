#include "Framework/Commands/UICommandInfo.h"
#include "Framework/Commands/InputBindingManager.h"

FOnBindingContextChanged FBindingContext::CommandsChanged;

FUICommandInfo::FUICommandInfo(const FName InBindingContext)
	: BindingContext(InBindingContext)
{
	for (int32 Index = 0; Index < (int32)EMultipleKeyBindingIndex::NumChords; ++Index)
	{
		ActiveChords.Add(MakeShared<FInputChord>());
		DefaultChords.Add(FInputChord());
	}
}

void FUICommandInfo::MakeCommandInfo(const TSharedRef<FBindingContext>& InContext, TSharedPtr<FUICommandInfo>& OutCommand, const FName InCommandName,
	const FText& InCommandLabel, const FText& InCommandDesc, const FSlateIcon& InIcon, const EUserInterfaceActionType::Type InUserInterfaceType,
	const FInputChord& InDefaultChord, const FInputChord& InAlternateDefaultChord)
{
	const TSharedRef<FUICommandInfo> Command = MakeShared<FUICommandInfo>(InContext->GetContextName());
	Command->CommandName = InCommandName;
	Command->Label = InCommandLabel;
	Command->Description = InCommandDesc;
	Command->Icon = InIcon;
	Command->UserInterfaceType = InUserInterfaceType;
	Command->DefaultChords[(int32)EMultipleKeyBindingIndex::Primary] = InDefaultChord;
	Command->DefaultChords[(int32)EMultipleKeyBindingIndex::Secondary] = InAlternateDefaultChord;
	Command->SetActiveChord(InDefaultChord, EMultipleKeyBindingIndex::Primary);
	Command->SetActiveChord(InAlternateDefaultChord, EMultipleKeyBindingIndex::Secondary);
	OutCommand = Command;
	FInputBindingManager::Get().CreateInputCommand(InContext, Command);
}

TSharedRef<const FInputChord> FUICommandInfo::GetActiveChord(const EMultipleKeyBindingIndex InChordIndex) const
{
	return ActiveChords[(int32)InChordIndex];
}

const FInputChord& FUICommandInfo::GetDefaultChord(const EMultipleKeyBindingIndex InChordIndex) const
{
	return DefaultChords[(int32)InChordIndex];
}

void FUICommandInfo::SetActiveChord(const FInputChord& NewChord, const EMultipleKeyBindingIndex InChordIndex)
{
	*ActiveChords[(int32)InChordIndex] = NewChord;
}

void FUICommandInfo::RemoveActiveChord(const EMultipleKeyBindingIndex InChordIndex)
{
	*ActiveChords[(int32)InChordIndex] = FInputChord();
}

bool FUICommandInfo::HasActiveChord(const FInputChord InChord) const
{
	return InChord.IsValidChord() && ActiveChords.ContainsByPredicate([&InChord](const TSharedRef<FInputChord>& Chord) { return *Chord == InChord; });
}
