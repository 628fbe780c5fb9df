/*
 * Two tests of the material editor module. The first builds the material editor menu from the main
 * menu, the fixed extenders registered with the module, and the extenders that its delegates
 * return for the edited objects. It checks that the delegates get a different command list on each
 * build. The second swaps in a new editor engine and opens a material through the asset editor
 * subsystem. It walks from the major tab to the toolkit host, graph tab and graph editor, then
 * closes the editor and restores the engine and the Slate application.
 */
#include "MaterialEditorModule.h"
#include "Editor.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "GraphEditor.h"
#include "IMaterialEditor.h"
#include "Layout/Children.h"
#include "MaterialGraph/MaterialGraph.h"
#include "Materials/Material.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "Toolkits/SStandaloneAssetEditorToolkitHost.h"
#include "Widgets/Docking/SDockTab.h"
#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "Engine/Blueprint.h"
#include <gtest/gtest.h>

TEST(MaterialEditor, ItsMenuIsTheMainMenuWithTheFixedExtendersAndThoseItsDelegatesMakeForTheEditedObjects)
{
	IMaterialEditorModule& Module = FModuleManager::LoadModuleChecked<IMaterialEditorModule>(TEXT("MaterialEditor"));
	// Builds an extender that adds one labelled entry after the Instrumentation section; it is
	// used both as the fixed extender and by the delegate.
	const auto AddEntry = [](const FString& Label)
	{
		const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
		Extender->AddMenuExtension(TEXT("Instrumentation"), EExtensionHook::After, nullptr, FMenuExtensionDelegate::CreateLambda([Label](FMenuBuilder& Menu)
		{
			Menu.AddMenuEntry(FText::FromString(Label), FText(), FSlateIcon(), FUIAction());
		}));
		return Extender;
	};
	Module.GetMenuExtensibilityManager()->AddExtender(AddEntry(TEXT("fixed")));
	TArray<TSharedPtr<FUICommandList>> SeenCommands;
	Module.GetMenuExtensibilityManager()->GetExtenderDelegates().Add(FAssetEditorExtender::CreateLambda(
		[&](const TSharedRef<FUICommandList> Commands, const TArray<UObject*> Objects)
	{
		SeenCommands.Add(Commands);
		// Objects[0] needs a non-empty selection; with one object named Marble the label is "1
		// edited: Marble".
		return AddEntry(FString::Printf(TEXT("%d edited: %s"), Objects.Num(), *Objects[0]->GetName()));
	}));
	// An unbound delegate is registered as well; the menu still builds, and only the bound
	// delegate adds to SeenCommands.
	Module.GetMenuExtensibilityManager()->GetExtenderDelegates().Add(FAssetEditorExtender());

	// The delegate only reads the object's name, so a UBlueprint works as the edited object.
	UObject* Material = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/MaterialEditorTest")), TEXT("Marble"), RF_Public);
	const FMenuBuilder Menu = Module.MakeMaterialEditorMenu({ Material });
	// The fixed entry comes first and the delegate's entry second, both after a separator under
	// Instrumentation.
	EXPECT_TRUE(DumpMenu(Menu).Contains(TEXT("  [Instrumentation]\n  Session Frontend\n  ---\n  fixed\n  1 edited: Marble\n")));
	Module.MakeMaterialEditorMenu({ Material });
	// Building the menu twice calls the delegate once per build.
	ASSERT_EQ(SeenCommands.Num(), 2);
	EXPECT_NE(SeenCommands[0], SeenCommands[1]) << "each opened editor has commands of its own";
	FModuleManager::Get().UnloadModule(TEXT("MaterialEditor"));
	FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
}

TEST(MaterialEditor, OpensAsAMajorTabWhoseToolkitHostShowsTheGraphTabWithTheGraphEditor)
{
	// The tab and window lookups below need a Slate application, which is shut down at the end.
	FSlateApplication::Create();
	UEditorEngine* SavedEditor = GEditor;
	// A fresh engine replaces GEditor and is added to the root set so garbage collection keeps it;
	// both steps are undone at the end.
	GEditor = NewObject<UEditorEngine>();
	GEditor->AddToRoot();
	FModuleManager::Get().LoadModule(TEXT("MaterialEditor"));
	UAssetEditorSubsystem* Subsystem = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>();
	UMaterial* Material = NewObject<UMaterial>(CreatePackage(TEXT("/Game/MaterialEditorTest/M_Tabs")), TEXT("M_Tabs"), RF_Public);
	ASSERT_TRUE(Subsystem->OpenEditorForAsset(Material));
	// The static_cast relies on the editor found for a UMaterial being an IMaterialEditor.
	IMaterialEditor* Editor = static_cast<IMaterialEditor*>(Subsystem->FindEditorForAsset(Material, false));

	const TSharedRef<SDockTab> MajorTab = Editor->GetMajorTab().ToSharedRef();
	EXPECT_EQ(MajorTab->GetTabLabel().ToString(), TEXT("M_Tabs"));
	EXPECT_EQ(MajorTab->GetTabRole(), ETabRole::MajorTab);
	EXPECT_EQ(MajorTab->GetTabManagerPtr(), FGlobalTabmanager::Get());
	EXPECT_TRUE(FSlateApplication::Get().FindWidgetWindow(MajorTab).IsValid());
	const TSharedRef<SWidget> Host = MajorTab->GetContent();
	ASSERT_EQ(Host->GetTypeAsString(), TEXT("SStandaloneAssetEditorToolkitHost"));

	const TSharedRef<SDockTab> GraphTab = Editor->GetGraphTab().ToSharedRef();
	// The graph tab sits directly inside the host and is kept by the host's own tab manager, whose
	// owner tab is the major tab.
	EXPECT_EQ(GraphTab->GetParentWidget(), Host);
	EXPECT_EQ(GraphTab->GetTabLabel().ToString(), Editor->GetMaterialGraph()->GetName());
	EXPECT_EQ(GraphTab->GetTabManagerPtr(), StaticCastSharedRef<SStandaloneAssetEditorToolkitHost>(Host)->GetTabManager());
	EXPECT_EQ(GraphTab->GetTabManagerPtr()->GetOwnerTab(), MajorTab) << "kept by the editor's own tab manager";
	EXPECT_TRUE(GraphTab->IsActive());
	const TSharedRef<SWidget> GraphEditor = GraphTab->GetContent();
	ASSERT_EQ(GraphEditor->GetTypeAsString(), TEXT("SGraphEditor"));
	EXPECT_EQ(StaticCastSharedRef<SGraphEditor>(GraphEditor)->GetCurrentGraph(), Editor->GetMaterialGraph());
	// SGraphEditor holds its implementation widget as its first child.
	EXPECT_EQ(GraphEditor->GetChildren()->GetChildAt(0)->GetTypeAsString(), TEXT("SGraphEditorImpl"));

	Subsystem->CloseAllEditorsForAsset(Material);
	// Closing the asset's editors removes the standalone toolkit tab and deactivates the graph
	// tab.
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("StandaloneToolkit"))).IsValid());
	EXPECT_FALSE(GraphTab->IsActive());
	GEditor->RemoveFromRoot();
	GEditor = SavedEditor;
	FModuleManager::Get().UnloadModule(TEXT("MaterialEditor"));
	FModuleManager::Get().UnloadModule(TEXT("MainFrame"));
	FSlateApplication::Shutdown();
}
