#include "EditorHooksTestSupport.h"
#include "PythonCommandText.h"
#include "KestrixExtensions.h"
#include "KestrixToolTabs.h"
#include "SToolsCompoundWidget.h"
#include "Mimic/MimicData.h"
#include "ContentBrowserModule.h"
#include "IContentBrowserSingleton.h"
#include "MaterialEditorModule.h"
#include "Interfaces/IMainFrameModule.h"
#include "Engine/Blueprint.h"
#include "Engine/Texture2D.h"
#include "Misc/FeedbackContext.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Package.h"
#include "TestLogCapture.h"

namespace
{
	FContentBrowserModule& ContentBrowser()
	{
		return FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser"));
	}

	IMaterialEditorModule& MaterialEditor()
	{
		return FModuleManager::LoadModuleChecked<IMaterialEditorModule>(TEXT("MaterialEditor"));
	}

	template <typename ObjectType>
	ObjectType* MakeAsset(const TCHAR* PackageName, const TCHAR* Name)
	{
		return NewObject<ObjectType>(CreatePackage(PackageName), FName(Name), RF_Public);
	}

	class FNamedAssetEditor : public IAssetEditorInstance
	{
	public:
		virtual FName GetEditorName() const override { return TEXT("MaterialEditor"); }
	};

	// Records what slow tasks show, as "start <message>", "<done fraction> <message>" and "end".
	class FRecordingFeedback : public FFeedbackContext
	{
	public:
		FRecordingFeedback() : Previous(GWarn) { GWarn = this; }
		virtual ~FRecordingFeedback() override { GWarn = Previous; }
		virtual void StartSlowTask(const FText& Task, bool bShowCancelButton) override { Steps.Add(TEXT("start ") + Task.ToString()); }
		virtual void FinalizeSlowTask() override { Steps.Add(TEXT("end")); }
		virtual void ProgressReported(const float TotalProgressInterp, FText DisplayMessage) override
		{
			Steps.Add(FString::Printf(TEXT("%.2f "), TotalProgressInterp) + DisplayMessage.ToString());
		}
		TArray<FString> Steps;

	private:
		FFeedbackContext* Previous;
	};

	// The pull-down of a menu bar, filled as when the user opens it.
	FMenuBuilder OpenPullDown(const FMenuBuilder& MenuBar, const TCHAR* Label)
	{
		const int32 Index = MenuBar.GetEntries().IndexOfByPredicate([Label](const FMenuBuilder::FEntry& Entry) { return Entry.Label.ToString() == Label; });
		EXPECT_NE(Index, INDEX_NONE) << Label;
		return MenuBar.OpenSubMenu(Index);
	}

	TArray<FString> SectionLabels(const FToolBarBuilder& ToolBar, FName SectionName)
	{
		TArray<FString> Labels;
		for (const FToolBarBuilder::FEntry& Entry : ToolBar.GetEntries())
		{
			if (Entry.SectionName == SectionName)
			{
				Labels.Add(Entry.Label.Get(FText()).ToString());
			}
		}
		return Labels;
	}

	TSharedPtr<SWidget> FindWidgetOfType(const TSharedRef<SWidget>& Root, const TCHAR* TypeName)
	{
		if (Root->GetTypeAsString() == TypeName)
		{
			return Root;
		}
		FChildren* Children = Root->GetChildren();
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			if (const TSharedPtr<SWidget> Found = FindWidgetOfType(Children->GetChildAt(Index), TypeName))
			{
				return Found;
			}
		}
		return nullptr;
	}
}

TEST_F(FEditorHooksTest, EachEditorMenuShowsItsSectionAtItsHookAndHandsTheSelectionToTheChosenEntry)
{
	UWorld* World = MakeAsset<UWorld>(TEXT("/Game/Maps/Level"), TEXT("Level"));
	AActor* Cube = NewObject<AActor>(World, TEXT("Cube"));
	UBlueprint* Material = MakeAsset<UBlueprint>(TEXT("/Game/M/Mat"), TEXT("Mat"));
	const TArray<UObject*> EditedObjects = { Material, NewObject<UBlueprint>(Material, TEXT("Inner")), MakeAsset<UBlueprint>(TEXT("/Game/M/Other"), TEXT("Other")),
		MakeAsset<UBlueprint>(TEXT("/Game/M/Mat"), TEXT("Second")), NewObject<UBlueprint>(), nullptr };

	struct FCase
	{
		const char* Menu;
		TFunction<FMenuBuilder()> Open;
		TArray<FString> Headings;
		TArray<FString> Choose;
		const TCHAR* Command;
	};
	const FString PythonTools = TEXT("[Python Tools Menus]");
	const FCase Cases[] = {
		{ "selected assets", [] {
			ContentBrowser().Get().SetSelectedAssets({ FAssetData::FromObjectPath(TEXT("/Game/A.A")), FAssetData::FromObjectPath(TEXT("/Game/It's.It's")) });
			return ContentBrowser().MakeAssetViewContextMenu(); },
			{ TEXT("[Asset Actions]"), TEXT("[Python Assets Tools]"), TEXT("[Common]"), TEXT("[References]") }, { TEXT("Assets") },
			TEXT("print(['/Game/A.A', '/Game/It\\'s.It\\'s'])") },
		{ "one selected asset", [] {
			ContentBrowser().Get().SetSelectedAssets({ FAssetData::FromObjectPath(TEXT("/Game/A.A")) });
			return ContentBrowser().MakeAssetViewContextMenu(); },
			{ TEXT("[Asset Actions]"), TEXT("[Python Assets Tools]"), TEXT("[Common]"), TEXT("[References]") }, { TEXT("Sub"), TEXT("Deep") },
			TEXT("print('/Game/A.A')") },
		{ "asset view background", [] {
			ContentBrowser().Get().SetSelectedPathViewFolders({ TEXT("/Game/Props") });
			return ContentBrowser().MakeAssetViewBackgroundMenu(); },
			{ TEXT("[Get Content]"), TEXT("[Import Asset]"), PythonTools, TEXT("[Create Basic Asset]"), TEXT("[Create Advanced Asset]") },
			{ TEXT("Folders") }, TEXT("print(['/Game/Props'])") },
		{ "folder tree", [] {
			ContentBrowser().Get().SetSelectedPathViewFolders({ TEXT("/Game/Props"), TEXT("/Game/Maps") });
			return ContentBrowser().MakePathViewContextMenu(); },
			{ PythonTools, TEXT("[Folder Options]"), TEXT("[Bulk Operations]") }, { TEXT("Folders") }, TEXT("print(['/Game/Props', '/Game/Maps'])") },
		{ "viewport actors", [Cube] { return LevelEditor().MakeLevelViewportContextMenu({ Cube }); },
			{ TEXT("[Actor]"), TEXT("[Actor Type Tools]"), PythonTools, TEXT("[Transform]") }, { TEXT("Actors") },
			TEXT("print(['/Game/Maps/Level.Level:Cube'])") },
		{ "main menu", [] { return OpenPullDown(*LevelEditor().GetLevelEditorMainMenu(), TEXT("Tools")); },
			{ TEXT("[Programming]"), TEXT("[Instrumentation]"), PythonTools }, { TEXT("Main") }, TEXT("print('main')") },
		{ "material editor", [&EditedObjects] { return OpenPullDown(MaterialEditor().MakeMaterialEditorMenu(EditedObjects), TEXT("Tools")); },
			{ TEXT("[Programming]"), TEXT("[Instrumentation]"), PythonTools }, { TEXT("Materials") }, TEXT("print(['/Game/M/Mat', '/Game/M/Other'])") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Menu);
		FTestLogCapture Log;
		const FMenuBuilder Menu = Case.Open();
		EXPECT_EQ(Headings(Menu), Case.Headings);
		FString Error;
		EXPECT_TRUE(ChooseMenuEntry(Menu, Case.Choose, Error)) << Error.ToStd();
		EXPECT_EQ(LastCommand(), FString(Case.Command));
		EXPECT_EQ(Log.CountInCategory(TEXT("LogPython")), 1) << "the command ran";
	}
}

TEST_F(FEditorHooksTest, TheAssetMenuShowsTheFilesEntriesWithIconsAndSubMenusAndTheMaterialEditorLogsItsPackagesOnce)
{
	ContentBrowser().Get().SetSelectedAssets({ FAssetData::FromObjectPath(TEXT("/Game/A.A")) });
	EXPECT_EQ(DumpMenu(ContentBrowser().MakeAssetViewContextMenu()).ToStd(),
		"[Asset Actions]\nEdit...\nFind in Folder\n"
		"[Python Assets Tools]\nAssets (icon: MimicStyle/PythonAction)\nSub >\n  Deep\n"
		"[Common]\nRename\nDuplicate\nDelete\n[References]\nCopy Reference\n");

	const TArray<UObject*> EditedObjects = { MakeAsset<UBlueprint>(TEXT("/Game/N/B"), TEXT("B")), MakeAsset<UBlueprint>(TEXT("/Game/N/A"), TEXT("A")),
		MakeAsset<UBlueprint>(TEXT("/Game/N/B"), TEXT("B2")) };
	FTestLogCapture Log;
	DumpMenu(MaterialEditor().MakeMaterialEditorMenu(EditedObjects));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("OnCreateMateiralEditorMenu PackageName: /Game/N/B")), 1);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("OnCreateMateiralEditorMenu PackageName: /Game/N/A")), 1);
}

// The filler that no menu binds shows the material editor's entries with no paths and no log line.
TEST_F(FEditorHooksTest, TheUnboundMaterialEditorFillerShowsTheMaterialEntriesWithoutPaths)
{
	FMenuBuilder Menu(true, nullptr);
	FTestLogCapture Log;
	Module->OnCreateMaterialEditorMenu(Menu);
	EXPECT_EQ(DumpMenu(Menu).ToStd(), "[Python Tools Menus]\nMaterials\n");
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);
	FString Error;
	EXPECT_TRUE(ChooseMenuEntry(Menu, { TEXT("Materials") }, Error)) << Error.ToStd();
	EXPECT_EQ(LastCommand(), FString(TEXT("print(%asset_paths)"))) << "no paths leave the placeholder as written";
}

TEST_F(FEditorHooksTest, WithoutAMenuFileAtStartUpNoMenuGetsASectionButPythonIsStillToldItIsReady)
{
	IFileManager::Get().Delete(*FToolsSettings::GetMenuConfigFilePath());
	RestartKestrix();
	UMimicData::SetPythonFlag(false);
	LevelEditor().SummonLevelEditorUI();
	EXPECT_TRUE(UMimicData::GetPythonFlag());
	EXPECT_TRUE(SectionLabels(*LevelEditor().GetLevelEditorToolBar(), TEXT("Python Tools")).IsEmpty());

	// A menu file made while the editor runs adds nothing until the next start.
	WriteFixture(TEXT("MenuConfig.json"), "KX/Kestrix/UI/MenuConfig.json");
	ContentBrowser().Get().SetSelectedAssets({ FAssetData::FromObjectPath(TEXT("/Game/A.A")) });
	EXPECT_FALSE(Headings(ContentBrowser().MakeAssetViewContextMenu()).Contains(TEXT("[Python Assets Tools]")));
	EXPECT_FALSE(Headings(OpenPullDown(*LevelEditor().GetLevelEditorMainMenu(), TEXT("Tools"))).Contains(TEXT("[Python Tools Menus]")));
}

TEST_F(FEditorHooksTest, TheSettingsNameTheHooksOfTheMainMenuAtStartUpAndOfTheMaterialEditorAtEachOpening)
{
	struct FCase
	{
		const TCHAR* MainMenuHook;
		const TCHAR* MaterialEditorHook;
		const TCHAR* PullDownWithSection;
	};
	const FCase Cases[] = {
		{ TEXT(""), TEXT(""), nullptr },
		{ TEXT("FileLoadAndSave"), TEXT("FileLoadAndSave"), TEXT("File") },
		{ TEXT("NoSuchHook"), TEXT("NoSuchHook"), nullptr },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.MainMenuHook);
		GConfig->SetString(TEXT("Advanced"), TEXT("MainMenuExtensionHookName"), Case.MainMenuHook, FToolsSettings::Get().ProjectConfigIniPath);
		GConfig->SetString(TEXT("Advanced"), TEXT("MaterialEditorMenuExtensionHookName"), Case.MaterialEditorHook, FToolsSettings::Get().ProjectConfigIniPath);
		RestartKestrix();
		for (const FMenuBuilder& MenuBar : { *LevelEditor().GetLevelEditorMainMenu(), MaterialEditor().MakeMaterialEditorMenu({}) })
		{
			for (const TCHAR* PullDown : { TEXT("File"), TEXT("Tools") })
			{
				const bool bExpected = Case.PullDownWithSection && FString(PullDown) == Case.PullDownWithSection;
				EXPECT_EQ(Headings(OpenPullDown(MenuBar, PullDown)).Contains(TEXT("[Python Tools Menus]")), bExpected) << PullDown;
			}
		}
	}
}

TEST_F(FEditorHooksTest, TheToolbarSectionFollowsItsSwitchesAndTheOverrideAtEachBuild)
{
	struct FCase
	{
		const TCHAR* MenusOnToolbar;
		const TCHAR* ToolsTabOnToolbar;
		const TCHAR* SketchTools;
		int32 Override;
		TArray<FString> Labels;
	};
	const FCase Cases[] = {
		{ TEXT("True"), nullptr, TEXT("True"), -1, { TEXT("Python"), TEXT("UI Sketch"), TEXT("Mimic") } },
		{ TEXT("True"), TEXT("True"), TEXT("False"), -1, { TEXT("Python"), TEXT("PythonLegacy"), TEXT("Mimic") } },
		{ TEXT("False"), TEXT("False"), TEXT("False"), 1, { TEXT("Python"), TEXT("PythonLegacy"), TEXT("UI Sketch"), TEXT("Mimic") } },
		{ TEXT("True"), TEXT("True"), TEXT("True"), 0, { TEXT("Mimic") } },
	};
	IConsoleVariable* Override = IConsoleManager::Get().FindConsoleVariable(TEXT("Kestrix.OverrideEnabled"));
	ASSERT_NE(Override, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Override);
		GConfig->SetString(TEXT("Advanced"), TEXT("MenusOnToolbarEnabled"), Case.MenusOnToolbar, FToolsSettings::Get().ProjectConfigIniPath);
		GConfig->SetString(TEXT("Advanced"), TEXT("SketchToolsEnabled"), Case.SketchTools, FToolsSettings::Get().ProjectConfigIniPath);
		if (Case.ToolsTabOnToolbar)
		{
			GConfig->SetString(TEXT("Advanced"), TEXT("ToolsTabOnToolbarEnabled"), Case.ToolsTabOnToolbar, FToolsSettings::Get().ProjectConfigIniPath);
		}
		Override->Set(*FString::FromInt(Case.Override));
		LevelEditor().SummonLevelEditorUI();
		EXPECT_EQ(SectionLabels(*LevelEditor().GetLevelEditorToolBar(), TEXT("Python Tools")), Case.Labels);
	}
	Override->Set(TEXT("-1"));
}

TEST_F(FEditorHooksTest, ToolbarIconsTurnFromGreyOnceTheFlagIsSetAndTheDropDownsAnswerCanExecuteThroughPythonAndStayOpen)
{
	const FToolBarBuilder& ToolBar = *LevelEditor().GetLevelEditorToolBar();
	UMimicData::SetPythonFlag(false);
	const FString GreyDump = DumpToolBar(ToolBar);
	EXPECT_TRUE(GreyDump.Contains(TEXT("Python (menu) (icon: MimicStyle/PythonActionGrey)\n")));
	EXPECT_TRUE(GreyDump.Contains(TEXT("UI Sketch (button) (icon: MimicStyle/PythonSketchGrey)\n")));
	EXPECT_TRUE(GreyDump.Contains(TEXT("Mimic (menu) (icon: MimicStyle/PythonMimicToolsGrey)\n")));

	RunPythonCommand(TEXT("unreal.MimicData.set_python_flag(True)"));
	const FString Dump = DumpToolBar(ToolBar);
	EXPECT_TRUE(Dump.Contains(TEXT(
		"[Python Tools]\n"
		"Python (menu) (icon: MimicStyle/PythonAction)\n"
		"  [Python Tools]\n  Python Entry\n  Guarded\n  Refused [disabled]\n  Raising\n"
		"UI Sketch (button) (icon: MimicStyle/PythonSketch)\n"
		"Mimic (menu) (icon: MimicStyle/PythonMimicTools)\n"
		"  [Mimic Tools]\n  Mimic Entry\n"))) << Dump.ToStd();

	FString Error;
	EXPECT_TRUE(ChooseToolBarEntry(ToolBar, { TEXT("Python"), TEXT("Guarded") }, Error)) << Error.ToStd();
	EXPECT_EQ(LastCommand(), FString(TEXT("print('guarded')")));
	EXPECT_TRUE(ChooseToolBarEntry(ToolBar, { TEXT("Mimic"), TEXT("Mimic Entry") }, Error)) << Error.ToStd();
	EXPECT_EQ(LastCommand(), FString(TEXT("print('mimic')")));
	EXPECT_FALSE(ChooseToolBarEntry(ToolBar, { TEXT("Python"), TEXT("Refused") }, Error));
	EXPECT_EQ(Error, FString(TEXT("'Refused' is disabled")));

	const int32 ComboIndex = ToolBar.GetEntries().IndexOfByPredicate([](const FToolBarBuilder::FEntry& Entry) { return Entry.Label.Get(FText()).ToString() == TEXT("Python"); });
	const TSharedPtr<SWidget> MenuWidget = ToolBar.OpenComboMenu(ComboIndex);
	const FMenuBuilder* Menu = &StaticCastSharedPtr<SMultiBoxWidget>(MenuWidget)->GetMenu();
	EXPECT_FALSE(Menu->ShouldCloseWindowAfterMenuSelection()) << "the drop-down stays open after a choice";
	EXPECT_TRUE(Menu->IsSearchable());
	EXPECT_EQ(StaticCastSharedPtr<SMultiBoxWidget>(MenuWidget)->GetMaxHeight().Get(0.0f), 1000.0f);
}

TEST_F(FEditorHooksTest, ThePythonToolsTabHoldsAButtonThatOnlyReportsTheClickAboveAnEmptyReadOnlyBox)
{
	GConfig->SetString(TEXT("Advanced"), TEXT("ToolsTabOnToolbarEnabled"), TEXT("True"), FToolsSettings::Get().ProjectConfigIniPath);
	LevelEditor().SummonLevelEditorUI();
	FString Error;
	ASSERT_TRUE(ChooseToolBarEntry(*LevelEditor().GetLevelEditorToolBar(), { TEXT("PythonLegacy") }, Error)) << Error.ToStd();
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("PythonToolsTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Python Tools")));
	EXPECT_EQ(Tab->GetTabRole(), ETabRole::NomadTab);
	EXPECT_TRUE(Tab->ShouldAutosize());
	EXPECT_EQ(Tab->GetContent()->GetTypeAsString(), FString(TEXT("SToolsCompoundWidget")));

	const TSharedPtr<SWidget> TextBox = FindWidgetOfType(Tab->GetContent(), TEXT("SEditableTextBox"));
	ASSERT_TRUE(TextBox.IsValid());
	EXPECT_TRUE(StaticCastSharedPtr<SEditableTextBox>(TextBox)->IsReadOnly());
	EXPECT_TRUE(StaticCastSharedPtr<SEditableTextBox>(TextBox)->GetText().IsEmpty());
	const TSharedPtr<SWidget> Button = FindWidgetOfType(Tab->GetContent(), TEXT("SButton"));
	ASSERT_TRUE(Button.IsValid());
	FPythonScriptPlugin::ClearCommandHistory();
	FTestLogCapture Log;
	StaticCastSharedPtr<SButton>(Button)->SimulateClick();
	EXPECT_TRUE(Log.Lines.IsEmpty());
	EXPECT_TRUE(FPythonScriptPlugin::GetCommandHistory().IsEmpty());
}

TEST_F(FEditorHooksTest, ShutDownRemovesEveryRegistrationAndAStartUpInTheSameProcessRegistersAfresh)
{
	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	const TSharedRef<FUICommandList>& MainFrameCommands = IMainFrameModule::Get().GetMainFrameCommandBindings();
	const auto CountRegistrations = [&]()
	{
		FLevelEditorModule& Level = LevelEditor();
		return TArray<int32>{ ContentBrowser().GetAllAssetViewContextMenuExtenders().Num(), ContentBrowser().GetAllAssetContextMenuExtenders().Num(),
			ContentBrowser().GetAllPathViewContextMenuExtenders().Num(), Level.GetMenuExtensibilityManager()->GetAllExtenders()->GetExtensions().Num(),
			Level.GetToolBarExtensibilityManager()->GetAllExtenders()->GetExtensions().Num(), Level.GetAllLevelViewportContextMenuExtenders().Num(),
			MaterialEditor().GetMenuExtensibilityManager()->GetExtenderDelegates().Num(), TabManager->HasTabSpawner(TEXT("PythonToolsTab")),
			TabManager->HasTabSpawner(TEXT("PythonMimicTab")), FInputBindingManager::Get().GetContextByName(TEXT("Kestrix")).IsValid(),
			Level.OnMapChanged().NumBindings(), TabManager->NumActiveTabChangedSubscribers() };
	};
	const TArray<int32> Registered = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
	EXPECT_EQ(CountRegistrations(), Registered);
	const TSharedPtr<FUICommandInfo> HotKeyA = FInputBindingManager::Get().FindCommandInContext(TEXT("Kestrix"), TEXT("HotKeyA"));
	EXPECT_TRUE(MainFrameCommands->IsActionMapped(HotKeyA));

	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_EQ(CountRegistrations(), TArray<int32>({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
	EXPECT_FALSE(DumpToolBar(*LevelEditor().GetLevelEditorToolBar()).Contains(TEXT("Python"))) << "the open level editor dropped the section";
	EXPECT_FALSE(MainFrameCommands->IsActionMapped(HotKeyA));

	StartKestrix();
	EXPECT_EQ(CountRegistrations(), Registered);
	ContentBrowser().Get().SetSelectedPathViewFolders({ TEXT("/Game") });
	FString Error;
	EXPECT_TRUE(ChooseMenuEntry(ContentBrowser().MakePathViewContextMenu(), { TEXT("Folders") }, Error)) << Error.ToStd();
	EXPECT_EQ(LastCommand(), FString(TEXT("print(['/Game'])")));
}

TEST_F(FEditorHooksTest, ShutDownAfterTheContentBrowserIsGoneSkipsItsListsAndStillUnregistersTheTabs)
{
	FModuleManager::Get().UnloadModule(TEXT("ContentBrowser"));
	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(TEXT("PythonToolsTab")));
	EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(TEXT("PythonMimicTab")));
	EXPECT_TRUE(LevelEditor().GetAllLevelViewportContextMenuExtenders().IsEmpty());
}

TEST_F(FEditorHooksTest, TheActiveTabHandlerKeepsEachTabOnceMostRecentLastAndDropsClosedOnes)
{
	TArray<TWeakPtr<SDockTab>>& RecentTabs = FindToolTabRegistry()->RecentTabs;
	RecentTabs.Empty();
	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	const TSharedPtr<SDockTab> First = SNew(SDockTab);
	TSharedPtr<SDockTab> Second = SNew(SDockTab);
	TabManager->SetActiveTab(First);
	TabManager->SetActiveTab(Second);
	TabManager->SetActiveTab(First);
	ASSERT_EQ(RecentTabs.Num(), 2);
	EXPECT_EQ(RecentTabs[0].Pin(), Second);
	EXPECT_EQ(RecentTabs[1].Pin(), First);

	TabManager->SetActiveTab(nullptr);
	EXPECT_EQ(RecentTabs.Num(), 2) << "no tab activated changes nothing";
	Second.Reset();
	const TSharedPtr<SDockTab> Third = SNew(SDockTab);
	TabManager->SetActiveTab(Third);
	ASSERT_EQ(RecentTabs.Num(), 2);
	EXPECT_EQ(RecentTabs[0].Pin(), First);
	EXPECT_EQ(RecentTabs[1].Pin(), Third);
	TabManager->SetActiveTab(nullptr);
}

TEST(MapChangedCommand, TheChangeGoesInQuotedAndTheWorldsPathEscapedInOnePass)
{
	UWorld* World = NewObject<UWorld>(CreatePackage(TEXT("/Game/Maps/It's")), TEXT("It's"), RF_Public);
	struct FCase
	{
		const TCHAR* Command;
		const UWorld* World;
		EMapChangeType Type;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{ TEXT("f(%map_change_type)"), nullptr, EMapChangeType::LoadMap, TEXT("f(\"LoadMap\")") },
		{ TEXT("f(%MAP_CHANGE_TYPE, '%WORLD')"), World, EMapChangeType::SaveMap, TEXT("f(\"SaveMap\", '/Game/Maps/It\\'s.It\\'s')") },
		{ TEXT("f(%map_change_type, '%world')"), nullptr, EMapChangeType::NewMap, TEXT("f(\"NewMap\", '%world')") },
		{ TEXT("f(%map_change_type)"), World, EMapChangeType::TearDownWorld, TEXT("f(\"TearDownWorld\")") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FillMapChangedCommand(Case.Command, Case.World, Case.Type).ToStd(), FString(Case.Expected).ToStd());
	}
}

TEST_F(FEditorHooksTest, AMapChangeRunsTheCommandOfEachOpenToolInRegistrationOrderAndReportsToolsWithout)
{
	TestProject::WriteFile("KX/Kestrix/Python/Map/With.json",
		TEXT("{ \"InitPyCmd\": \"pass\", \"OnMapChangedCmd\": \"print(%MAP_CHANGE_TYPE, '%World')\", \"Root\": { \"STextBlock\": {} } }"));
	TestProject::WriteFile("KX/Kestrix/Python/Map/Without.json", TEXT("{ \"InitPyCmd\": \"pass\", \"Root\": { \"STextBlock\": {} } }"));
	TestProject::WriteFile("KX/Kestrix/Python/Map/Closed.json",
		TEXT("{ \"InitPyCmd\": \"pass\", \"OnMapChangedCmd\": \"print('closed')\", \"Root\": { \"STextBlock\": {} } }"));
	for (const TCHAR* Tool : { TEXT("Map/With.json"), TEXT("Map/Without.json"), TEXT("Map/Closed.json") })
	{
		FName TabId;
		FVector2D Size;
		FVector2D Position;
		ASSERT_TRUE(Module->RegisterToolTabSpawner(Tool, TabId, Size, Position));
		ASSERT_TRUE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId)).IsValid());
	}
	FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(FName(*FToolsSettings::GetPythonContentFullPath(TEXT("Map/Closed.json")))))->RequestCloseTab();
	UWorld* World = MakeAsset<UWorld>(TEXT("/Game/Maps/Harbour"), TEXT("Harbour"));

	FPythonScriptPlugin::ClearCommandHistory();
	FTestLogCapture Log;
	LevelEditor().BroadcastMapChanged(World, EMapChangeType::SaveMap);
	TArray<FString> Lines;
	for (const FTestLogCapture::FLine& Line : Log.Lines)
	{
		if (Line.Category == TEXT("VadadiDO"))
		{
			Lines.Add(Line.Text);
		}
	}
	EXPECT_EQ(Lines, TArray<FString>({ TEXT("OnMapChangedPyCmd: print(\"SaveMap\", '/Game/Maps/Harbour.Harbour')"),
		TEXT("Mimic Tool: Map/Without.json has no OnMapChangedCommand.") }));
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Num(), 1);
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("SaveMap /Game/Maps/Harbour.Harbour")));
}

// The asset-editor handlers and the asset-list diagnostics are bound to nothing; called directly
// they only log, the list of assets under a "Running" slow task that steps once per asset.
TEST_F(FEditorHooksTest, TheAssetEditorHandlersAndTheAssetListDiagnosticsOnlyLog)
{
	UBlueprint* Asset = MakeAsset<UBlueprint>(TEXT("/Game/Diag/Rock"), TEXT("Rock"));
	UTexture2D* Texture = MakeAsset<UTexture2D>(TEXT("/Game/Diag/T_Rock"), TEXT("T_Rock"));
	Texture->MaxTextureSize = 512;
	const FAssetData Missing(TEXT("/Game/Diag/T_Gone"), TEXT("/Game/Diag"), TEXT("T_Gone"), TEXT("Texture2D"));
	FNamedAssetEditor Editor;
	FRecordingFeedback Feedback;
	FTestLogCapture Log;
	Module->HandleAssetEditorOpened(Asset, &Editor);
	Module->HandleAssetEditorClosed(Asset, &Editor);
	Module->HandleAssetEditorClosed(nullptr, &Editor);
	Module->LogAssetInfo(TArray<FAssetData>{ FAssetData(Texture), FAssetData(Asset), Missing, FAssetData(Texture) });
	Module->LogAssetInfo(TArray<FString>{ TEXT("/Game/Diag") });
	TArray<FString> Lines;
	for (const FTestLogCapture::FLine& Line : Log.Lines)
	{
		// The failed load of the missing texture has lines of its own.
		if (Line.Category == TEXT("VadadiDO") || Line.Category == TEXT("LogTemp")) { Lines.Add(Line.Category + TEXT(": ") + Line.Text); }
	}
	EXPECT_EQ(Lines, TArray<FString>({ TEXT("VadadiDO: On Asset Open Rock for MaterialEditor"), TEXT("VadadiDO: On Asset Close Rock"),
		TEXT("VadadiDO: On Asset Close"), TEXT("VadadiDO: On Asset Close"), TEXT("LogTemp:  FKestrixModule::LogAssetInfo TArray<FAssetData>"),
		TEXT("LogTemp: MaxSize: 512"), TEXT("LogTemp: MaxSize: 512"), TEXT("LogTemp:  FKestrixModule::LogAssetInfo TArray<FString>") }));
	EXPECT_EQ(Feedback.Steps, TArray<FString>({ TEXT("start Running"), TEXT("0.00 Running"), TEXT("0.25 Running"), TEXT("0.50 Running"), TEXT("0.75 Running"), TEXT("end") }));
	EXPECT_TRUE(FPythonScriptPlugin::GetCommandHistory().IsEmpty());
}
