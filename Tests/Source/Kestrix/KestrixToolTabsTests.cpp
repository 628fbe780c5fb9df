#include "Kestrix.h"
#include "KestrixToolTabs.h"
#include "ToolsSettings.h"
#include "Mimic/MimicData.h"
#include "ContextMenu.h"
#include "Mimic/MimicStyle.h"
#include "Mimic/SMimicWidget.h"
#include "PythonScriptPlugin.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Widgets/SWindow.h"
#include "Styling/ISlateStyle.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
#include "HAL/FileManager.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>

namespace
{
	const TCHAR* const FixtureRelativePath = TEXT("Tabs/TabFixture.json");

	// A fresh project with the Python plug-in and the module loaded (start-up as the editor does it)
	// and the fixture tool file under the Python content folder.
	class ToolTabsTest : public ::testing::Test
	{
	protected:
		virtual void SetUp() override
		{
			TestProject::Reset();
			TestProject::LinkRepositoryPlugin();
			// A hotkey file that binds no tool, so that every registered tool is the test's own.
			TestProject::WriteFile("KX/Kestrix/UI/HotkeyConfig.json", TEXT("{}"));
			bSettingsDefaultsWritten = false;
			FSlateApplication::Create();
			FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
			Module = static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
			ASSERT_NE(Module, nullptr);
			FPythonScriptPlugin::ClearCommandHistory();
			WriteTool(FixtureRelativePath, Fixture());
			FullPath = FToolsSettings::GetPythonContentFullPath(FixtureRelativePath);
		}

		virtual void TearDown() override
		{
			// Closes the windows, and with them the tabs, while the modules are still loaded.
			FSlateApplication::Shutdown();
			FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
			FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
			TestProject::Reset();
		}

		static FString Fixture()
		{
			FString Text;
			FFileHelper::LoadFileToString(Text, *(FString(KESTRIX_FIXTURES_DIR) / TEXT("ToolTabs/TabFixture.json")));
			return Text;
		}

		static void WriteTool(const FString& RelativePath, const FString& Text)
		{
			FFileHelper::SaveStringToFile(Text, *FToolsSettings::GetPythonContentFullPath(RelativePath));
		}

		FName Register(const FString& ToolPath)
		{
			FName TabId;
			FVector2D Size;
			FVector2D Position;
			EXPECT_TRUE(Module->RegisterToolTabSpawner(ToolPath, TabId, Size, Position));
			return TabId;
		}

		static TSharedRef<SMimicWidget> HostOf(const TSharedPtr<SDockTab>& Tab)
		{
			const TSharedRef<SWidget> Content = Tab->GetContent();
			EXPECT_EQ(Content->GetTypeAsString(), FString(TEXT("SMimicWidget")));
			return StaticCastSharedRef<SMimicWidget>(Content);
		}

		static int32 CountHandedOver(const FString& Command)
		{
			int32 Count = 0;
			for (const FString& Handed : FPythonScriptPlugin::GetCommandHistory())
			{
				if (Handed.Equals(Command, ESearchCase::CaseSensitive)) { ++Count; }
			}
			return Count;
		}

		FKestrixModule* Module = nullptr;
		FString FullPath;
	};
}

TEST_F(ToolTabsTest, RelativeAndAbsolutePathsShareOneHiddenSpawnerAndEachRequestReadsTheGeometry)
{
	FTestLogCapture Log;
	FName TabId;
	FVector2D Size;
	FVector2D Position;
	ASSERT_TRUE(Module->RegisterToolTabSpawner(FixtureRelativePath, TabId, Size, Position));
	EXPECT_EQ(TabId, FName(*FullPath));
	EXPECT_EQ(Size, FVector2D(640, 480));
	EXPECT_EQ(Position, FVector2D(10, 20));
	EXPECT_TRUE(FGlobalTabmanager::Get()->HasTabSpawner(TabId));

	WriteTool(FixtureRelativePath, Fixture().Replace(TEXT("[640, 480]"), TEXT("[300, 200]")));
	FName SecondId;
	ASSERT_TRUE(Module->RegisterToolTabSpawner(FullPath, SecondId, Size, Position));
	EXPECT_EQ(SecondId, TabId);
	EXPECT_EQ(Size, FVector2D(300, 200));
	EXPECT_EQ(Module->GetToolTabs()->RegisteredToolTabIds, TArray<FName>{ TabId });
	EXPECT_EQ(Log.Count(TEXT("LogTemp"), ELogVerbosity::Log, TEXT("RegisterNomadTabSpawner ") + FullPath), 1);
	EXPECT_EQ(Log.Count(TEXT("LogTemp"), ELogVerbosity::Log, TEXT("Load MimicData @Path: ")), 2);
}

TEST_F(ToolTabsTest, InvokingBuildsTheWindowRunsTheInitCommandWithThePathAndKeepsTheMapCommand)
{
	FTestLogCapture Log;
	const FName TabId = Register(FixtureRelativePath);
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Tab Fixture")));
	EXPECT_EQ(Tab->GetTabIcon(), FMimicStyle::Get().GetBrush(TEXT("PythonMimicTools.Small")));
	EXPECT_EQ(Tab->GetTabRole(), ETabRole::NomadTab);

	const TSharedRef<SMimicWidget> Host = HostOf(Tab);
	EXPECT_EQ(Host->JsonPath, FullPath);
	ASSERT_NE(Host->DataObj.Get(), nullptr);
	EXPECT_EQ(Host->DataObj.Get(), Module->FindToolsDataInstance(FullPath));
	const TSharedPtr<SWidget> Greeting = Host->DataObj->FindNamedWidget(TEXT("Greeting"));
	ASSERT_TRUE(Greeting.IsValid());
	EXPECT_EQ(Greeting->GetTypeAsString(), FString(TEXT("STextBlock")));
	EXPECT_TRUE(FSlateApplication::Get().IsWidgetDrawnInLiveWindow(*Greeting));

	// The lower-case placeholder is filled too, with the full path in double quotes.
	const FString InitCommand = TEXT("print('init ' + \"") + FullPath + TEXT("\")");
	EXPECT_EQ(CountHandedOver(InitCommand), 1);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("InitPyCmd: ") + InitCommand));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("init ") + FullPath));
	EXPECT_EQ(Module->GetToolTabs()->MapChangedCommands.FindRef(TEXT("tabs/tabfixture.json")), FString(TEXT("print('map ' + %map_change_type)")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log,
		TEXT("InitPytool's OnMapChangeCommand, ShortName: Tabs/TabFixture.json, cmd: print('map ' + %map_change_type)")));
	EXPECT_EQ(Module->GetToolTabs()->OpenToolTabs, TArray<TSharedPtr<SDockTab>>{ Tab });
	EXPECT_EQ(GetOpenToolShortPaths(), TArray<FString>{ TEXT("Tabs/TabFixture.json") });

	// Asking again brings the open tab forward without building or running anything.
	EXPECT_EQ(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId)), Tab);
	EXPECT_EQ(CountHandedOver(InitCommand), 1);
}

TEST_F(ToolTabsTest, ClosingRunsTheCloseCommandAsWrittenAndReopeningReusesTheDataObjectWithANewTree)
{
	const FName TabId = Register(FixtureRelativePath);
	const TSharedPtr<SDockTab> First = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId));
	ASSERT_TRUE(First.IsValid());
	UMimicData* const DataObj = HostOf(First)->DataObj.Get();
	const TSharedPtr<SWidget> FirstGreeting = DataObj->FindNamedWidget(TEXT("Greeting"));

	ASSERT_TRUE(First->RequestCloseTab());
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Last(), FString(TEXT("print('closing %JsonPath')")));
	EXPECT_TRUE(Module->GetToolTabs()->OpenToolTabs.IsEmpty());
	EXPECT_TRUE(GetOpenToolShortPaths().IsEmpty());
	EXPECT_TRUE(FGlobalTabmanager::Get()->HasTabSpawner(TabId));
	EXPECT_EQ(DataObj->FindNamedWidget(TEXT("Greeting")), FirstGreeting);

	// Edits after registration: the label stays the registered one; a removed map command stays kept.
	WriteTool(FixtureRelativePath, Fixture()
		.Replace(TEXT("\"Tab Fixture\""), TEXT("\"Renamed\""))
		.Replace(TEXT("\"OnMapChangedCmd\": \"print('map ' + %map_change_type)\","), TEXT("")));
	const TSharedPtr<SDockTab> Second = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId));
	ASSERT_TRUE(Second.IsValid());
	EXPECT_NE(Second, First);
	EXPECT_EQ(Second->GetTabLabel().ToString(), FString(TEXT("Tab Fixture")));
	EXPECT_EQ(HostOf(Second)->DataObj.Get(), DataObj);
	EXPECT_NE(DataObj->FindNamedWidget(TEXT("Greeting")), FirstGreeting);
	EXPECT_EQ(CountHandedOver(TEXT("print('init ' + \"") + FullPath + TEXT("\")")), 2);
	EXPECT_EQ(Module->GetToolTabs()->MapChangedCommands.FindRef(TEXT("Tabs/TabFixture.json")), FString(TEXT("print('map ' + %map_change_type)")));
	EXPECT_EQ(Module->GetToolTabs()->OpenToolTabs, TArray<TSharedPtr<SDockTab>>{ Second });
}

TEST_F(ToolTabsTest, AFileThatCannotBeReadRegistersNothingAndLeavesTheOutputs)
{
	FTestLogCapture Log;
	FName TabId = TEXT("untouched");
	FVector2D Size(3, 4);
	FVector2D Position(5, 6);
	EXPECT_FALSE(Module->RegisterToolTabSpawner(TEXT("Tabs/Missing.json"), TabId, Size, Position));
	EXPECT_EQ(TabId, FName(TEXT("untouched")));
	EXPECT_EQ(Size, FVector2D(3, 4));
	EXPECT_EQ(Position, FVector2D(5, 6));
	EXPECT_TRUE(Log.Contains(TEXT("LogTemp"), ELogVerbosity::Log, TEXT("Load MimicData @Path: ")));
	EXPECT_TRUE(Module->GetToolTabs()->RegisteredToolTabIds.IsEmpty());
	EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(FName(*FToolsSettings::GetPythonContentFullPath(TEXT("Tabs/Missing.json")))));
}

TEST_F(ToolTabsTest, WithoutAnInitCommandNoMapCommandIsKeptAndAMissingDataPackageIsReported)
{
	WriteTool(TEXT("Tabs/NoInit.json"), TEXT("{ \"MimicData\": \"/Game/NoSuch/ToolData\", \"OnMapChangedCmd\": \"print('map')\", ")
		TEXT("\"Root\": { \"STextBlock\": { \"Text\": \"x\" } } }"));
	const FString NoInitPath = FToolsSettings::GetPythonContentFullPath(TEXT("Tabs/NoInit.json"));
	FTestLogCapture Log;
	const FName TabId = Register(TEXT("Tabs/NoInit.json"));
	EXPECT_TRUE(Log.Contains(TEXT("LogTemp"), ELogVerbosity::Error, TEXT("Get MimicDataPath failed /Game/NoSuch/ToolData")));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json File can't find: InitPyCmd  ") + NoInitPath));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("InitPytools skipped, cmd: ")));
	EXPECT_FALSE(Module->GetToolTabs()->MapChangedCommands.Contains(TEXT("Tabs/NoInit.json")));
	EXPECT_TRUE(FPythonScriptPlugin::GetCommandHistory().IsEmpty());
	EXPECT_EQ(Module->GetToolTabs()->OpenToolTabs, TArray<TSharedPtr<SDockTab>>{ Tab });
}

TEST_F(ToolTabsTest, AToolFileDeletedAfterRegistrationStillOpensAndClosesItsTab)
{
	const FName TabId = Register(FixtureRelativePath);
	IFileManager::Get().Delete(*FullPath);
	FTestLogCapture Log;
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json object is not Valid ") + FullPath));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("InitPytools skipped, cmd: ")));
	EXPECT_EQ(Module->GetToolTabs()->OpenToolTabs, TArray<TSharedPtr<SDockTab>>{ Tab });

	ASSERT_TRUE(Tab->RequestCloseTab());
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json object is not Valid ") + FullPath), 2);
	EXPECT_TRUE(FPythonScriptPlugin::GetCommandHistory().IsEmpty());
	EXPECT_TRUE(Module->GetToolTabs()->OpenToolTabs.IsEmpty());
	EXPECT_FALSE(RemoveOpenToolTab(TabId));
}

TEST_F(ToolTabsTest, ShutDownUnregistersEveryToolSpawnerAndALoadedAgainModuleRegistersThemAnew)
{
	const FName TabId = Register(FixtureRelativePath);
	ASSERT_TRUE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId)).IsValid());
	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(TabId));
	EXPECT_EQ(FindToolTabRegistry(), nullptr);

	Module = static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Register(FixtureRelativePath), TabId);
	EXPECT_TRUE(FGlobalTabmanager::Get()->HasTabSpawner(TabId));
}

TEST_F(ToolTabsTest, ARestartReleasesTheDataObjectsAndStartsWithStoresOfItsOwn)
{
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(Register(FixtureRelativePath)));
	ASSERT_TRUE(Tab.IsValid());
	const TSharedRef<SMimicWidget> Host = HostOf(Tab);
	const TWeakObjectPtr<UMimicData> DataObj = Host->DataObj;
	ASSERT_TRUE(DataObj.IsValid());
	UMimicData::SetMenuItemCanExecute(77, false);
	UMimicData::SetPythonFlag(true);

	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_EQ(FindToolTabRegistry(), nullptr);
	EXPECT_EQ(FindMenuItemAnswers(), nullptr);
	ASSERT_TRUE(DataObj.IsValid());
	EXPECT_FALSE(DataObj->IsRooted());
	CollectGarbage();
	EXPECT_FALSE(DataObj.IsValid());
	EXPECT_EQ(Host->DataObj.Get(), nullptr) << "the window outlives its data object and sees it gone";
	ASSERT_TRUE(Tab->RequestCloseTab());

	Module = static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->GetAllToolDataPaths().IsEmpty());
	EXPECT_TRUE(Module->GetToolTabs()->RegisteredToolTabIds.IsEmpty());
	EXPECT_TRUE(Module->GetToolTabs()->MapChangedCommands.IsEmpty());
	EXPECT_FALSE(UMimicData::GetPythonFlag());
	FTestLogCapture Log;
	EXPECT_TRUE(IsMenuItemExecutable(77));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("ID: 77 not existed in MenuItemExecutableMap")));

	const TSharedPtr<SDockTab> Reopened = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(Register(FixtureRelativePath)));
	ASSERT_TRUE(Reopened.IsValid());
	UMimicData* const NewData = HostOf(Reopened)->DataObj.Get();
	ASSERT_NE(NewData, nullptr);
	EXPECT_TRUE(NewData->IsRooted());
	EXPECT_TRUE(NewData->HasNamedWidget(TEXT("Greeting")));
}

TEST_F(ToolTabsTest, CommandsThatOpenOrCloseTheirOwnToolEndWithAWarning)
{
	const FString RelativePath = TEXT("Tabs/SelfCalling.json");
	WriteTool(RelativePath, TEXT("{ \"InitPyCmd\": \"print('reopened', unreal.MimicData.launch_mimic_tool(%JsonPath))\", ")
		TEXT("\"OnClosePyCmd\": \"print('reclosed', unreal.MimicData.request_close('Tabs/SelfCalling.json'))\", ")
		TEXT("\"Root\": { \"STextBlock\": { \"Text\": \"x\" } } }"));
	const FString SelfPath = FToolsSettings::GetPythonContentFullPath(RelativePath);
	FTestLogCapture Log;

	EXPECT_TRUE(UMimicData::LaunchMimicTool(RelativePath));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("reopened False")));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Tool tab is already being opened: ") + SelfPath), 1);
	EXPECT_EQ(Module->GetToolTabs()->OpenToolTabs.Num(), 1);

	EXPECT_TRUE(UMimicData::RequestClose(RelativePath));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("reclosed False")));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Tool tab is already being closed: ") + SelfPath), 1);
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*SelfPath))).IsValid());
	EXPECT_TRUE(Module->GetToolTabs()->OpenToolTabs.IsEmpty());
	EXPECT_FALSE(Log.Lines.ContainsByPredicate([](const FTestLogCapture::FLine& Line) { return Line.Verbosity == ELogVerbosity::Error; }));

	// Once done, the tool opens and closes again as usual.
	EXPECT_TRUE(UMimicData::LaunchMimicTool(RelativePath));
	EXPECT_TRUE(UMimicData::RequestClose(RelativePath));
}

TEST_F(ToolTabsTest, TheTabMenuListsTheMenuFilesSharedEntriesWithTheQuotedPathBeforeTheToolsOwn)
{
	TestProject::WriteFile("KX/Kestrix/UI/MenuConfig.json", TEXT("{ \"OnTabContextMenu\": { \"name\": \"Shared\", \"items\": [ ")
		TEXT("{ \"name\": \"Show Path\", \"command\": \"print('shared ' + %tool_path)\" } ] } }"));
	WriteTool(FixtureRelativePath, Fixture().Replace(TEXT("\"Root\":"), TEXT("\"OnTabContextMenu\": { \"name\": \"Own\", \"items\": [ ")
		TEXT("{ \"name\": \"Own Entry\", \"command\": \"print('own')\" }, { \"name\": \"Off\", \"command\": \"x\", \"enabled\": false } ] }, \"Root\":")));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(Register(FixtureRelativePath)));
	ASSERT_TRUE(Tab.IsValid());

	FTestLogCapture Log;
	FMenuBuilder Menu(true, nullptr);
	Tab->ExtendContextMenu(Menu);
	const TArray<FMenuBuilder::FEntry>& Entries = Menu.GetEntries();
	ASSERT_EQ(Entries.Num(), 2);
	EXPECT_EQ(Entries[0].Label.ToString(), FString(TEXT("Show Path")));
	EXPECT_EQ(Entries[1].Label.ToString(), FString(TEXT("Own Entry")));
	for (const FMenuBuilder::FEntry& Entry : Entries)
	{
		EXPECT_EQ(Entry.SectionName, FName(TEXT("Kestrix Mimic Tool")));
		EXPECT_EQ(Entry.SectionHeading.ToString(), FString(TEXT("Kestrix Tool")));
	}
	EXPECT_TRUE(Log.Contains(TEXT("LogTemp"), ELogVerbosity::Log, TEXT("Context Menu: ") + FullPath));

	EXPECT_TRUE(Menu.ClickEntry(0));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("shared ") + FullPath));
	EXPECT_TRUE(Menu.ClickEntry(1));
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Last(), FString(TEXT("print('own')")));
}

TEST_F(ToolTabsTest, ScriptsOpenAFloatingWindowByRelativePathAndCloseItByAbsolutePath)
{
	FTestLogCapture Log;
	ASSERT_TRUE(UMimicData::LaunchMimicTool(FixtureRelativePath));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*FullPath)));
	ASSERT_TRUE(Tab.IsValid());
	const TSharedPtr<SWindow> Window = Tab->GetParentWindow();
	ASSERT_TRUE(Window.IsValid());
	EXPECT_EQ(Window->GetClientSizeInScreen(), FVector2D(640, 480));
	EXPECT_EQ(Window->GetPositionInScreen(), FVector2D(10, 20));
	EXPECT_EQ(Tab->GetAttentionCount(), 1);

	// An open tool is brought forward, not built again.
	ASSERT_TRUE(UMimicData::LaunchMimicTool(FullPath));
	EXPECT_EQ(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*FullPath))), Tab);
	EXPECT_EQ(CountHandedOver(TEXT("print('init ' + \"") + FullPath + TEXT("\")")), 1);

	EXPECT_TRUE(UMimicData::RequestClose(FullPath));
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Last(), FString(TEXT("print('closing %JsonPath')")));
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*FullPath))).IsValid());

	EXPECT_FALSE(UMimicData::RequestClose(FixtureRelativePath));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Can't find tab: Tabs/TabFixture.json")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Can't find Tab:")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("\t Exists: Tab: Tabs/TabFixture.json vs Tabs/TabFixture.json")));
}

TEST_F(ToolTabsTest, LaunchingWithoutASizeDocksTheTabAndAMissingFileOpensNothing)
{
	WriteTool(TEXT("Tabs/Docked.json"), TEXT("{ \"InitTabPosition\": [30, 40], \"InitPyCmd\": \"pass\", \"Root\": { \"STextBlock\": {} } }"));
	FTestLogCapture Log;
	ASSERT_TRUE(UMimicData::LaunchMimicTool(TEXT("Tabs/Docked.json")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("TabPosition Not Implemented yet Tabs/Docked.json")));
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*FToolsSettings::GetPythonContentFullPath(TEXT("Tabs/Docked.json")))));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Tab->GetParentWindow()->GetClientSizeInScreen(), FTabManager::FallbackWindowSize);

	const FString MissingPath = FToolsSettings::GetPythonContentFullPath(TEXT("Tabs/Missing.json"));
	EXPECT_FALSE(UMimicData::LaunchMimicTool(TEXT("Tabs/Missing.json")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("File: ") + MissingPath + TEXT(" not exist. LaunchMimicTool by: Tabs/Missing.json")));
	EXPECT_EQ(Module->GetToolTabs()->RegisteredToolTabIds.Num(), 1);
}
