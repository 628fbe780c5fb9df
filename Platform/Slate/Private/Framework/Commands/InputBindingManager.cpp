#include "Framework/Commands/InputBindingManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

FInputBindingManager& FInputBindingManager::Get()
{
	static FInputBindingManager Singleton;
	return Singleton;
}

void FInputBindingManager::CreateInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo)
{
	FContextEntry& Entry = ContextMap.FindOrAdd(InBindingContext->GetContextName());
	Entry.BindingContext = InBindingContext;
	FInputChord UserChord;
	if (GetUserDefinedChord(InBindingContext->GetContextName(), InCommandInfo->GetCommandName(), EMultipleKeyBindingIndex::Primary, UserChord))
	{
		InCommandInfo->SetActiveChord(UserChord, EMultipleKeyBindingIndex::Primary);
	}
	Entry.Commands.Add(InCommandInfo);
}

TSharedPtr<FBindingContext> FInputBindingManager::GetContextByName(const FName& InContextName)
{
	const FContextEntry* Entry = ContextMap.Find(InContextName);
	return Entry ? Entry->BindingContext : nullptr;
}

void FInputBindingManager::RemoveContextByName(const FName& InContextName)
{
	ContextMap.Remove(InContextName);
}

TSharedPtr<FUICommandInfo> FInputBindingManager::FindCommandInContext(const FName InBindingContext, const FName CommandName) const
{
	const FContextEntry* Entry = ContextMap.Find(InBindingContext);
	if (!Entry)
	{
		return nullptr;
	}
	const TSharedRef<FUICommandInfo>* Found = Entry->Commands.FindByPredicate(
		[&CommandName](const TSharedRef<FUICommandInfo>& Command) { return Command->GetCommandName() == CommandName; });
	return Found ? TSharedPtr<FUICommandInfo>(*Found) : nullptr;
}

void FInputBindingManager::GetCommandInfosFromContext(const FName InBindingContext, TArray<TSharedPtr<FUICommandInfo>>& OutCommandInfos) const
{
	if (const FContextEntry* Entry = ContextMap.Find(InBindingContext))
	{
		for (const TSharedRef<FUICommandInfo>& Command : Entry->Commands)
		{
			OutCommandInfos.Add(Command);
		}
	}
}

bool FInputBindingManager::GetUserDefinedChord(const FName InBindingContext, const FName InCommandName, const EMultipleKeyBindingIndex InChordIndex,
	FInputChord& OutUserDefinedChord) const
{
	if (InChordIndex != EMultipleKeyBindingIndex::Primary)
	{
		return false;
	}
	FString ChordText;
	const FString Key = InBindingContext.ToString() + TEXT(".") + InCommandName.ToString();
	return GConfig->GetString(TEXT("UserDefinedChords"), *Key, ChordText, GetUserDefinedChordsFile()) && ParseInputChord(ChordText, OutUserDefinedChord);
}

FString FInputBindingManager::GetUserDefinedChordsFile()
{
	return FPaths::ProjectSavedDir() + TEXT("Config/EditorKeyBindings.ini");
}
