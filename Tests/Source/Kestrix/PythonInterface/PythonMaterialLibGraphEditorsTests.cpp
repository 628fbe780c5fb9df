// The material library's lookups in the editor's widget tree: the graph editors of a tab, the
// material graph tabs among the recently activated tabs, ancestors by type and widths in units of 16.
#include "PythonInterface/PythonMaterialLib.h"
#include "../EditorHooksTestSupport.h"
#include "Editor.h"
#include "IMaterialEditor.h"
#include "KestrixToolTabs.h"
#include "MaterialGraph/MaterialGraph.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "TestLogCapture.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// The editor of the hook tests with an editor engine, whose asset editors open material editors.
	class MaterialGraphEditorLookups : public FEditorHooksTest
	{
	protected:
		// Swaps in a fresh rooted UEditorEngine so asset editors open in this test's engine, loads
		// the material editor module so materials open material editors, and empties the
		// registry's recent tabs so tabs from earlier tests are not listed.
		virtual void SetUp() override
		{
			FEditorHooksTest::SetUp();
			SavedEditor = GEditor;
			GEditor = NewObject<UEditorEngine>();
			GEditor->AddToRoot();
			FModuleManager::Get().LoadModule(TEXT("MaterialEditor"));
			FindToolTabRegistry()->RecentTabs.Empty();
		}

		virtual void TearDown() override
		{
			// Editors are closed while the test's engine is still GEditor; only then is it
			// unrooted and the saved engine put back.
			GEditor->GetEditorSubsystem<UAssetEditorSubsystem>()->CloseAllAssetEditors();
			GEditor->RemoveFromRoot();
			GEditor = SavedEditor;
			FEditorHooksTest::TearDown();
		}

		// Opens the asset and returns its editor; the static_cast relies on materials and
		// functions opening in the material editor.
		static IMaterialEditor* Open(UObject* Asset)
		{
			UAssetEditorSubsystem* Subsystem = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>();
			EXPECT_TRUE(Subsystem->OpenEditorForAsset(Asset));
			return static_cast<IMaterialEditor*>(Subsystem->FindEditorForAsset(Asset, false));
		}

		// A labelled tab made active in the global tab manager, which is how these tests place
		// tabs among the recently activated ones.
		static TSharedPtr<SDockTab> ActivateTab(const TCHAR* Label)
		{
			const TSharedPtr<SDockTab> Tab = SNew(SDockTab).Label(FText::FromString(Label));
			FGlobalTabmanager::Get()->SetActiveTab(Tab);
			return Tab;
		}

		UEditorEngine* SavedEditor = nullptr;
	};
}

TEST_F(MaterialGraphEditorLookups, MaterialGraphTabsComeNewestFirstAndTheirGraphEditorsAreFoundBelowTheAssetEditorHost)
{
	UMaterial* Material = NewObject<UMaterial>(CreatePackage(TEXT("/Game/LookupTests/M_Lookup")), TEXT("M_Lookup"), RF_Public);
	UMaterialFunction* Function = NewObject<UMaterialFunction>(CreatePackage(TEXT("/Game/LookupTests/MF_Lookup")), TEXT("MF_Lookup"), RF_Public);
	IMaterialEditor* MaterialEditor = Open(Material);
	IMaterialEditor* FunctionEditor = Open(Function);
	ASSERT_TRUE(MaterialEditor && FunctionEditor);
	const TSharedRef<SDockTab> MaterialGraphTab = MaterialEditor->GetGraphTab().ToSharedRef();
	EXPECT_EQ(MaterialGraphTab->GetTabLabel().ToString(), MaterialEditor->GetMaterialGraph()->GetName());
	const TSharedPtr<SDockTab> ByHand = ActivateTab(TEXT("materialgraph by hand"));
	// Dropping the only reference closes this tab before the lookup, so the lookup must skip it.
	TSharedPtr<SDockTab> Closed = ActivateTab(TEXT("MaterialGraph_Closed"));
	const TSharedPtr<SDockTab> Details = ActivateTab(TEXT("Details"));
	Closed.Reset();
	// Focusing the material's editor again makes its graph tab the most recently activated, ahead
	// of the hand-made tabs.
	GEditor->GetEditorSubsystem<UAssetEditorSubsystem>()->FindEditorForAsset(Material, true);
	EXPECT_EQ(UPythonMaterialLib::GetMaterialGraphTabs(), TArray<TSharedRef<SDockTab>>({ MaterialGraphTab, ByHand.ToSharedRef(), FunctionEditor->GetGraphTab().ToSharedRef() }))
		<< "labels ignore case; closed tabs, other tabs and the major tabs are left out";

	FTestLogCapture Log;
	// The graph tab holds one graph editor, found below the asset editor host.
	const TArray<TSharedRef<SWidget>> GraphEditors = UPythonMaterialLib::GetGraphEditorsOfTab(MaterialGraphTab);
	ASSERT_EQ(GraphEditors.Num(), 1);
	EXPECT_EQ(GraphEditors[0]->GetTypeAsString(), TEXT("SGraphEditorImpl"));
	EXPECT_EQ(UPythonMaterialLib::GetAncestorOfType(GraphEditors[0], TEXT("sdocktab")), MaterialGraphTab);
	EXPECT_EQ(Log.Texts(TEXT("VadadiDO"), ELogVerbosity::Warning), TArray<FString>({ TEXT("ActiveTab->GetTabLabel: ") + MaterialGraphTab->GetTabLabel().ToString() }));
	EXPECT_TRUE(Log.Texts(TEXT("VadadiDO"), ELogVerbosity::Log).IsEmpty()) << "the editor's own tab manager keeps the graph tab";

	// The major tab lies above the host: no host is on its path.
	Log.Lines.Reset();
	// The warning names the tab asked for, and the Log line records that its tab manager is the
	// global one.
	EXPECT_TRUE(UPythonMaterialLib::GetGraphEditorsOfTab(MaterialEditor->GetMajorTab()).IsEmpty());
	EXPECT_EQ(Log.Texts(TEXT("VadadiDO"), ELogVerbosity::Warning), TArray<FString>({ TEXT("ActiveTab->GetTabLabel: M_Lookup") }));
	EXPECT_EQ(Log.Texts(TEXT("VadadiDO"), ELogVerbosity::Log), TArray<FString>({ TEXT("\tGetTabManager == GlobalTabManager") }));
	Log.Lines.Reset();
	// A null tab gives nothing and logs no warning, as the single Details warning below shows.
	EXPECT_TRUE(UPythonMaterialLib::GetGraphEditorsOfTab(nullptr).IsEmpty());
	EXPECT_TRUE(UPythonMaterialLib::GetGraphEditorsOfTab(Details).IsEmpty()) << "a tab in no window";
	EXPECT_EQ(Log.Texts(TEXT("VadadiDO"), ELogVerbosity::Warning), TArray<FString>({ TEXT("ActiveTab->GetTabLabel: Details") }));
}

TEST_F(MaterialGraphEditorLookups, AncestorsAreFoundByTypeIgnoringCaseAndWidthsCountInUnitsOf16)
{
	TSharedPtr<STextBlock> Leaf;
	// Border > Box > VerticalBox > TextBlock, so the leaf's ancestors are 1, 2 and 3 levels up.
	const TSharedRef<SBorder> Root = SNew(SBorder)
		[
			SNew(SBox)
			[
				SNew(SVerticalBox) + SVerticalBox::Slot()[SAssignNew(Leaf, STextBlock)]
			]
		];
	struct FCase
	{
		const TCHAR* TypeName;
		const TCHAR* Found;
		int32 Distance;
	};
	// Distance is the level of the match; when nothing matches it is the full depth, 3, and the
	// leaf's own type never matches because the search starts at its parent.
	const FCase Cases[] = {
		{ TEXT("SVerticalBox"), TEXT("SVerticalBox"), 1 },
		{ TEXT("sbox"), TEXT("SBox"), 2 },
		{ TEXT("SBORDER"), TEXT("SBorder"), 3 },
		{ TEXT("STextBlock"), nullptr, 3 },
		{ TEXT("SButton"), nullptr, 3 },
	};
	for (const FCase& Case : Cases)
	{
		const TSharedPtr<SWidget> Ancestor = UPythonMaterialLib::GetAncestorOfType(Leaf, Case.TypeName);
		EXPECT_EQ(Ancestor ? Ancestor->GetTypeAsString() : FString(), FString(Case.Found ? Case.Found : TEXT(""))) << Case.TypeName;
		EXPECT_EQ(UPythonMaterialLib::GetAncestorDistance(Leaf, Case.TypeName), Case.Distance) << Case.TypeName;
	}
	// The root has no parent, so no ancestor and distance 0; a null widget also gives 0.
	EXPECT_EQ(UPythonMaterialLib::GetAncestorOfType(Root, TEXT("SBorder")), nullptr);
	EXPECT_EQ(UPythonMaterialLib::GetAncestorDistance(Root, TEXT("SBorder")), 0);
	EXPECT_EQ(UPythonMaterialLib::GetAncestorDistance(nullptr, TEXT("SBorder")), 0);

	// One sixteenth of the desired width, halves rounded up.
	const TPair<float, int32> Widths[] = { { 0.0f, 0 }, { 7.9f, 0 }, { 8.0f, 1 }, { 24.0f, 2 }, { 40.0f, 3 }, { 100.0f, 6 } };
	// Width / 16 rounded half up: 7.9 gives 0.49, so 0; 8 gives 0.5, so 1; 40 gives 2.5, so 3; 100
	// gives 6.25, so 6.
	for (const TPair<float, int32>& Width : Widths)
	{
		EXPECT_EQ(UPythonMaterialLib::GetDesiredWidthIn16Units(SNew(SBox).WidthOverride(Width.Key)), Width.Value) << Width.Key;
	}
	EXPECT_EQ(UPythonMaterialLib::GetDesiredWidthIn16Units(nullptr), 0);
}
