#include "Framework/Commands/Commands.h"

void MakeUICommand_InternalUseOnly(FBindingContext* This, TSharedPtr<FUICommandInfo>& OutCommand, const TCHAR* InSubNamespace,
	const TCHAR* InCommandName, const TCHAR* InCommandNameUnderscoreTooltip, const ANSICHAR* DotCommandName, const TCHAR* FriendlyName,
	const TCHAR* InDescription, const EUserInterfaceActionType::Type CommandType, const FInputChord& InDefaultChord,
	const FInputChord& InAlternateDefaultChord)
{
	const FSlateIcon Icon(This->GetStyleSetName(), FName(*(This->GetContextName().ToString() + FString(DotCommandName))));
	FUICommandInfo::MakeCommandInfo(This->AsShared(), OutCommand, InCommandName, FText::MakeLocalized(InSubNamespace, InCommandName, FriendlyName),
		FText::MakeLocalized(InSubNamespace, InCommandNameUnderscoreTooltip, InDescription), Icon, CommandType, InDefaultChord, InAlternateDefaultChord);
}
