#pragma once
#include "CoreMinimal.h"
#include "Framework/Commands/InputBindingManager.h"

// Makes one command of a command set with localised texts: the label in the namespace under the
// command's name, the description under the name followed by "_ToolTip". UI_COMMAND calls it.
SLATE_API void MakeUICommand_InternalUseOnly(FBindingContext* This, TSharedPtr<FUICommandInfo>& OutCommand, const TCHAR* InSubNamespace,
	const TCHAR* InCommandName, const TCHAR* InCommandNameUnderscoreTooltip, const ANSICHAR* DotCommandName, const TCHAR* FriendlyName,
	const TCHAR* InDescription, const EUserInterfaceActionType::Type CommandType, const FInputChord& InDefaultChord,
	const FInputChord& InAlternateDefaultChord = FInputChord());

#define UI_COMMAND(CommandId, FriendlyName, InDescription, CommandType, InDefaultChord, ...) \
	MakeUICommand_InternalUseOnly(this, CommandId, TEXT(LOCTEXT_NAMESPACE), TEXT(#CommandId), TEXT(#CommandId "_ToolTip"), "." #CommandId, \
		TEXT(FriendlyName), TEXT(InDescription), CommandType, InDefaultChord, ##__VA_ARGS__);

// A set of commands of one context, one instance per process while registered. The input binding
// manager owns the instance once its commands are made; the set itself keeps only a weak pointer.
template <typename CommandContextType>
class TCommands : public FBindingContext
{
public:
	// Makes the instance when none is alive: a context of the same name that the binding manager
	// already knows becomes the instance; otherwise the new set makes its commands and everybody
	// is told that the commands changed.
	static void Register()
	{
		if (Instance.IsValid())
		{
			return;
		}
		TSharedRef<CommandContextType> NewInstance = MakeShareable(new CommandContextType()).ToSharedRef();
		const TSharedPtr<FBindingContext> ExistingContext = FInputBindingManager::Get().GetContextByName(NewInstance->GetContextName());
		if (ExistingContext.IsValid())
		{
			Instance = StaticCastSharedPtr<CommandContextType>(ExistingContext);
			return;
		}
		Instance = NewInstance;
		NewInstance->RegisterCommands();
		CommandsChanged.Broadcast(*NewInstance);
	}

	// Drops the set's context and its commands from the binding manager.
	static void Unregister()
	{
		const TSharedPtr<CommandContextType> Existing = Instance.Pin();
		if (!Existing.IsValid())
		{
			return;
		}
		FInputBindingManager::Get().RemoveContextByName(Existing->GetContextName());
		Instance.Reset();
		CommandsChanged.Broadcast(*Existing);
	}

	static bool IsRegistered() { return Instance.IsValid(); }
	static const CommandContextType& Get()
	{
		check(Instance.IsValid());
		return *Instance.Pin();
	}

	virtual void RegisterCommands() = 0;

protected:
	TCommands(const FName InContextName, const FText& InContextDesc, const FName InContextParent, const FName InStyleSetName)
		: FBindingContext(InContextName, InContextDesc, InContextParent, InStyleSetName)
	{
	}

	inline static TWeakPtr<CommandContextType> Instance;
};
