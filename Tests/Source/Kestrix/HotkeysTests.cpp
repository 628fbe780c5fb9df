#include "EditorHooksTestSupport.h"
#include "KestrixToolTabs.h"
#include "Interfaces/IMainFrameModule.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/Docking/TabManager.h"
#include "Input/Events.h"
#include "HAL/FileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "TestLogCapture.h"

namespace
{
	const TCHAR* const HotkeyLetters = TEXT("ABCDEFGHIJ");

	// The fixture's hotkey file with its tools, and chords the user gave the first six commands.
	class FHotkeysTest : public FEditorHooksTest
	{
	protected:
		virtual void SetUp() override
		{
			FEditorHooksTest::SetUp();
			WriteFixture(TEXT("Docked.json"), "KX/Kestrix/Python/Hotkeys/Docked.json");
			WriteFixture(TEXT("Docked.json"), "KX/Kestrix/Python/Hotkeys/Other.json");
			WriteFixture(TEXT("Floating.json"), "KX/Kestrix/Python/Hotkeys/Floating.json");
			const TPair<const TCHAR*, const TCHAR*> Chords[] = {
				{ TEXT("HotKeyA"), TEXT("Ctrl+Shift+A") }, { TEXT("HotKeyB"), TEXT("Ctrl+B") }, { TEXT("HotKeyC"), TEXT("Ctrl+C") },
				{ TEXT("HotKeyD"), TEXT("Alt+D") }, { TEXT("HotKeyE"), TEXT("Alt+E") }, { TEXT("HotKeyF"), TEXT("Alt+F") },
				{ TEXT("HotKeyG"), TEXT("Ctrl+Banana") },
			};
			for (const TPair<const TCHAR*, const TCHAR*>& Chord : Chords)
			{
				GConfig->SetString(TEXT("UserDefinedChords"), *(FString(TEXT("Kestrix.")) + Chord.Key), Chord.Value, FInputBindingManager::GetUserDefinedChordsFile());
			}
			RestartKestrix();
		}

		static bool Press(const TCHAR* ChordText, bool bRepeat = false)
		{
			FInputChord Chord;
			EXPECT_TRUE(ParseInputChord(ChordText, Chord)) << ChordText;
			const FModifierKeysState Modifiers(Chord.bShift, false, Chord.bCtrl, false, Chord.bAlt, false, Chord.bCmd, false, false);
			return IMainFrameModule::Get().GetMainFrameCommandBindings()->ProcessCommandBindings(FKeyEvent(Chord.Key, Modifiers, 0, bRepeat, 0, 0));
		}

		static FName ToolTabId(const TCHAR* RelativePath)
		{
			return FName(*FToolsSettings::GetPythonContentFullPath(RelativePath));
		}
	};
}

TEST_F(FHotkeysTest, TheCommandSetHasTenButtonsWithTheirTextsAndTheUsersChordsOnly)
{
	const TSharedPtr<FBindingContext> Commands = FInputBindingManager::Get().GetContextByName(TEXT("Kestrix"));
	ASSERT_TRUE(Commands.IsValid());
	EXPECT_EQ(Commands->GetContextDesc().ToString(), FString(TEXT("Kestrix Plugin")));
	EXPECT_EQ(Commands->GetContextDesc().GetNamespace(), FString(TEXT("Contexts")));
	EXPECT_EQ(Commands->GetStyleSetName(), FName(TEXT("MimicStyle")));
	TArray<TSharedPtr<FUICommandInfo>> Infos;
	FInputBindingManager::Get().GetCommandInfosFromContext(TEXT("Kestrix"), Infos);
	ASSERT_EQ(Infos.Num(), 10);
	for (int32 Index = 0; Index < Infos.Num(); ++Index)
	{
		const FString Letter = FString::ChrN(1, HotkeyLetters[Index]);
		const FUICommandInfo& Info = *Infos[Index];
		SCOPED_TRACE(Letter.ToStd());
		EXPECT_EQ(Info.GetCommandName(), FName(*(TEXT("HotKey") + Letter)));
		EXPECT_EQ(Info.GetLabel().ToString(), TEXT("Custom Hot Key ") + Letter);
		EXPECT_EQ(Info.GetLabel().GetNamespace(), FString(TEXT("FKestrixModule")));
		EXPECT_EQ(Info.GetDescription().ToString(), FString::Printf(TEXT("Assign the hot key %s in MenuConfig.json"), *Letter));
		EXPECT_EQ(Info.GetDescription().GetKey(), TEXT("HotKey") + Letter + TEXT("_ToolTip"));
		EXPECT_EQ(Info.GetUserInterfaceType(), EUserInterfaceActionType::Button);
		EXPECT_FALSE(Info.GetDefaultChord(EMultipleKeyBindingIndex::Primary).IsValidChord());
		EXPECT_FALSE(Info.GetDefaultChord(EMultipleKeyBindingIndex::Secondary).IsValidChord());
		EXPECT_EQ(Info.GetActiveChord(EMultipleKeyBindingIndex::Primary)->IsValidChord(), Index < 6) << "a saved chord the input system does not know is none";
	}
}

TEST_F(FHotkeysTest, EachChordRunsWhatItsEntrySaysAndEntriesWithoutAUsableCommandOrToolStayUnbound)
{
	FTestLogCapture Log;
	EXPECT_TRUE(Press(TEXT("Ctrl+Shift+A")));
	EXPECT_EQ(LastCommand(), FString(TEXT("print('hotkey a %paths')"))) << "hotkey commands get no placeholders filled";
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("ui Action: print('hotkey a %paths')")));
	EXPECT_FALSE(Press(TEXT("Ctrl+Shift+A"), true)) << "a held key does not repeat";

	EXPECT_TRUE(Press(TEXT("Ctrl+B")));
	const TSharedPtr<SDockTab> Docked = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(ToolTabId(TEXT("Hotkeys/Docked.json"))));
	ASSERT_TRUE(Docked.IsValid());
	EXPECT_EQ(Docked->GetParentWindow()->GetClientSizeInScreen(), FTabManager::FallbackWindowSize);

	EXPECT_TRUE(Press(TEXT("Ctrl+C")));
	EXPECT_EQ(LastCommand(), FString(TEXT("print('command wins')")));
	EXPECT_FALSE(FindToolTabRegistry()->RegisteredToolTabIds.Contains(ToolTabId(TEXT("Hotkeys/Other.json")))) << "the command wins over the tool";

	EXPECT_TRUE(Press(TEXT("Alt+D"))) << "an empty command gives way to the tool";
	const TSharedPtr<SDockTab> Floating = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(ToolTabId(TEXT("Hotkeys/Floating.json"))));
	ASSERT_TRUE(Floating.IsValid());
	EXPECT_EQ(Floating->GetParentWindow()->GetClientSizeInScreen(), FVector2D(400, 300));
	EXPECT_EQ(Floating->GetParentWindow()->GetPositionInScreen(), FVector2D(30, 40));
	EXPECT_EQ(Floating->GetAttentionCount(), 1);

	for (const TCHAR* Unbound : { TEXT("Alt+E"), TEXT("Alt+F"), TEXT("Ctrl+Z") })
	{
		EXPECT_FALSE(Press(Unbound)) << Unbound;
	}
}

TEST_F(FHotkeysTest, BindingReadsTheFileOncePerCommandAndSaysWhichEntriesAreMissing)
{
	FTestLogCapture Log;
	RestartKestrix();
	for (const TCHAR* Missing : { TEXT("HotkeyG"), TEXT("HotkeyH"), TEXT("HotkeyI"), TEXT("HotkeyJ") })
	{
		EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, FString::Printf(TEXT("Json File can't find HotKeys, '%s' "), Missing)));
	}
	EXPECT_TRUE(Log.Contains(TEXT("LogTemp"), ELogVerbosity::Log, TEXT("RegisterNomadTabSpawner ") + ToolTabId(TEXT("Hotkeys/Docked.json")).ToString()))
		<< "a tool's tab is registered when its hotkey is bound";
	EXPECT_FALSE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Json File can't find HotKeys, 'HotkeyK' ")));
	EXPECT_FALSE(FindToolTabRegistry()->RegisteredToolTabIds.Contains(ToolTabId(TEXT("Hotkeys/Missing.json"))));

	// Binding again keeps the command set and maps the same commands again.
	const TSharedPtr<FBindingContext> Before = FInputBindingManager::Get().GetContextByName(TEXT("Kestrix"));
	Module->BindHotkeys();
	EXPECT_EQ(FInputBindingManager::Get().GetContextByName(TEXT("Kestrix")), Before);
	FPythonScriptPlugin::ClearCommandHistory();
	EXPECT_TRUE(Press(TEXT("Ctrl+Shift+A")));
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Num(), 1);
}

TEST_F(FHotkeysTest, AMissingEmptyOrBrokenHotkeyFileBindsNothingAndSaysSoOncePerCommand)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Warning;
	};
	const FCase Cases[] = {
		{ nullptr, TEXT("Json File: %s is Not exists") },
		{ TEXT(""), TEXT("Json File: %s is Empty") },
		{ TEXT("[1, 2]"), TEXT("Deserialize File %s failed") },
		{ TEXT("{ \"Hotkeys\": "), TEXT("Deserialize File %s failed") },
		{ TEXT("{ \"Hotkeys\": { \"HotkeyA\": { \"command\": \"pass\", \"Order\": -1e999 } } }"), TEXT("Deserialize File %s failed") },
		{ TEXT("{ \"Hotkeys\": 3 }"), nullptr },
	};
	const FString HotkeyFile = FToolsSettings::GetHotkeyConfigFilePath();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text ? Case.Text : "missing");
		IFileManager::Get().Delete(*HotkeyFile);
		if (Case.Text)
		{
			TestProject::WriteFile("KX/Kestrix/UI/HotkeyConfig.json", Case.Text);
		}
		FTestLogCapture Log;
		RestartKestrix();
		if (Case.Warning)
		{
			EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, FString(Case.Warning).Replace(TEXT("%s"), HotkeyFile)), 10);
		}
		EXPECT_FALSE(Press(TEXT("Ctrl+Shift+A")));
		EXPECT_FALSE(Press(TEXT("Ctrl+B")));
	}
}
