#include "Framework/Commands/Commands.h"
#include "Framework/Commands/UICommandList.h"
#include "Input/Events.h"
#include "Misc/ConfigCacheIni.h"
#include <gtest/gtest.h>

#define LOCTEXT_NAMESPACE "TestSpace"

namespace
{
	int32 RegisterCommandsRuns = 0;

	class FTestCommands : public TCommands<FTestCommands>
	{
	public:
		FTestCommands() : TCommands<FTestCommands>(TEXT("TestContext"), FText::FromString(TEXT("Test")), NAME_None, TEXT("TestStyle")) {}

		virtual void RegisterCommands() override
		{
			++RegisterCommandsRuns;
			UI_COMMAND(First, "First Command", "Does the first thing", EUserInterfaceActionType::Button, FInputChord(EKeys::F1, EModifierKey::Control));
			UI_COMMAND(Second, "Second Command", "Does the second thing", EUserInterfaceActionType::Button, FInputChord());
		}

		TSharedPtr<FUICommandInfo> First;
		TSharedPtr<FUICommandInfo> Second;
	};

	FKeyEvent Press(const FInputChord& Chord, bool bRepeat = false)
	{
		return FKeyEvent(Chord.Key, FModifierKeysState(Chord.bShift, false, Chord.bCtrl, false, Chord.bAlt, false, Chord.bCmd, false, false), 0, bRepeat, 0, 0);
	}
}

TEST(InputChord, ReadsAndWritesChordsAsText)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Written;
	};
	const FCase Cases[] = {
		{ TEXT("Ctrl+Shift+A"), TEXT("Ctrl+Shift+A") },
		{ TEXT("shift + ctrl + f5"), TEXT("Ctrl+Shift+F5") },
		{ TEXT("Alt+Cmd+Zero"), TEXT("Alt+Cmd+Zero") },
		{ TEXT("Enter"), TEXT("Enter") },
		{ TEXT("Ctrl+Ctrl+A"), nullptr },
		{ TEXT("Ctrl+"), nullptr },
		{ TEXT("Hyper+A"), nullptr },
		{ TEXT("Banana"), nullptr },
		{ TEXT(""), nullptr },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FInputChord Chord(EKeys::Z);
		EXPECT_EQ(ParseInputChord(Case.Text, Chord), Case.Written != nullptr);
		EXPECT_EQ(Chord.GetInputText().ToString(), FString(Case.Written ? Case.Written : TEXT("Z")));
	}
}

TEST(Commands, ASetRegistersOnceWithLocalisedTextsAndSavedChordsAndUnregistersWithItsContext)
{
	GConfig->SetString(TEXT("UserDefinedChords"), TEXT("TestContext.Second"), TEXT("Alt+S"), FInputBindingManager::GetUserDefinedChordsFile());
	GConfig->SetString(TEXT("UserDefinedChords"), TEXT("TestContext.First"), TEXT("Alt+Nothing"), FInputBindingManager::GetUserDefinedChordsFile());
	int32 Changes = 0;
	const FDelegateHandle Handle = FBindingContext::CommandsChanged.AddLambda([&Changes](const FBindingContext&) { ++Changes; });
	RegisterCommandsRuns = 0;

	FTestCommands::Register();
	FTestCommands::Register();
	EXPECT_EQ(RegisterCommandsRuns, 1);
	EXPECT_EQ(Changes, 1);
	const FTestCommands& Commands = FTestCommands::Get();
	EXPECT_EQ(Commands.First->GetLabel().ToString(), FString(TEXT("First Command")));
	EXPECT_EQ(Commands.First->GetLabel().GetNamespace(), FString(TEXT("TestSpace")));
	EXPECT_EQ(Commands.First->GetDescription().GetKey(), FString(TEXT("First_ToolTip")));
	EXPECT_EQ(Commands.First->GetIcon().GetStyleName(), FName(TEXT("TestContext.First")));
	EXPECT_EQ(Commands.First->GetActiveChord(EMultipleKeyBindingIndex::Primary)->GetInputText().ToString(), FString(TEXT("Ctrl+F1")))
		<< "a saved chord the input system does not know leaves the default";
	EXPECT_EQ(Commands.Second->GetActiveChord(EMultipleKeyBindingIndex::Primary)->GetInputText().ToString(), FString(TEXT("Alt+S")));
	EXPECT_EQ(FInputBindingManager::Get().FindCommandInContext(TEXT("TestContext"), TEXT("First")), Commands.First);

	FTestCommands::Unregister();
	EXPECT_FALSE(FTestCommands::IsRegistered());
	EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("TestContext")).IsValid());
	FTestCommands::Register();
	EXPECT_EQ(RegisterCommandsRuns, 2);
	FTestCommands::Unregister();
	EXPECT_EQ(Changes, 4);
	FBindingContext::CommandsChanged.Remove(Handle);
	GConfig->Flush(true, FInputBindingManager::GetUserDefinedChordsFile());
}

TEST(UICommandList, AKeyPressRunsTheMappedCommandWhoseChordMatchesExactlyWhenItMayRun)
{
	FTestCommands::Register();
	const FTestCommands& Commands = FTestCommands::Get();
	const TSharedRef<FUICommandList> List = MakeShared<FUICommandList>();
	int32 Runs = 0;
	bool bMayRun = true;
	List->MapAction(Commands.First, FExecuteAction::CreateLambda([&Runs]() { ++Runs; }), FCanExecuteAction::CreateLambda([&bMayRun]() { return bMayRun; }));
	Commands.Second->SetActiveChord(FInputChord(EKeys::B, EModifierKey::Shift), EMultipleKeyBindingIndex::Primary);

	EXPECT_TRUE(List->ProcessCommandBindings(Press(FInputChord(EKeys::F1, EModifierKey::Control))));
	EXPECT_FALSE(List->ProcessCommandBindings(Press(FInputChord(EKeys::F1, EModifierKey::Control | EModifierKey::Shift))));
	EXPECT_FALSE(List->ProcessCommandBindings(Press(FInputChord(EKeys::F1))));
	EXPECT_FALSE(List->ProcessCommandBindings(Press(FInputChord(EKeys::F1, EModifierKey::Control), true))) << "the action does not repeat";
	EXPECT_FALSE(List->ProcessCommandBindings(Press(FInputChord(EKeys::B, EModifierKey::Shift)))) << "not mapped";
	bMayRun = false;
	EXPECT_FALSE(List->ProcessCommandBindings(Press(FInputChord(EKeys::F1, EModifierKey::Control))));
	EXPECT_EQ(Runs, 1);

	List->UnmapAction(Commands.First);
	EXPECT_FALSE(List->IsActionMapped(Commands.First));
	FTestCommands::Unregister();
}

#undef LOCTEXT_NAMESPACE
