/*
 * Implements one material editor instance. The constructor builds a rooted transient material
 * graph over the asset, also makes a rooted working copy when the asset is a material, and then
 * opens the tabs. The edited-objects list holds the asset first, followed by the working copy when
 * one exists. CloseWindow undoes all of this and nulls Graph, so a second call, including the one
 * from the destructor, does nothing.
 */
#include "MaterialEditor.h"
#include "Framework/Docking/TabManager.h"
#include "GraphEditor.h"
#include "Toolkits/SStandaloneAssetEditorToolkitHost.h"
#include "Widgets/Docking/SDockTab.h"
#include "MaterialGraph/MaterialGraph.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "UObject/UnrealType.h"

FMaterialEditor::FMaterialEditor(UObject* InAsset, FMenuBuilder InMenu)
	: Menu(MoveTemp(InMenu))
{
	Graph = NewObject<UMaterialGraph>(GetTransientPackage());
	// This class is not a UObject, so its raw pointer does not keep the graph alive; rooting
	// protects the graph from garbage collection until CloseWindow unroots it.
	Graph->AddToRoot();
	EditedObjects.Add(InAsset);
	if (UMaterial* Material = Cast<UMaterial>(InAsset))
	{
		WorkingCopy = MakeWorkingCopy(Material);
		EditedObjects.Add(WorkingCopy);
		Graph->Material = Material;
	}
	else
	{
		Graph->MaterialFunction = Cast<UMaterialFunction>(InAsset);
	}
	// The rebuild comes after Material or MaterialFunction is set, so the graph builds its nodes
	// from that asset.
	Graph->RebuildGraph();
	OpenTabs(*InAsset);
}

void FMaterialEditor::OpenTabs(const UObject& Asset)
{
	MajorTab = SNew(SDockTab).TabRole(ETabRole::MajorTab).Label(FText::FromString(Asset.GetName()));
	// The editor gets a tab manager of its own under the major tab, and the graph tab is handled
	// by it rather than by the global manager.
	TabManager = FGlobalTabmanager::Get()->NewTabManager(MajorTab.ToSharedRef());
	GraphTab = SNew(SDockTab)
		.TabRole(ETabRole::DocumentTab)
		.Label(FText::FromString(Graph->GetName()))
		[
			SNew(SGraphEditor).GraphToEdit(Graph)
		];
	GraphTab->SetTabManager(TabManager);
	const TSharedRef<SStandaloneAssetEditorToolkitHost> Host = SNew(SStandaloneAssetEditorToolkitHost, TabManager, GetEditorName());
	Host->SetContent(GraphTab.ToSharedRef());
	MajorTab->SetContent(Host);
	FGlobalTabmanager::Get()->InsertNewDocumentTab(TEXT("StandaloneToolkit"), FTabManager::ESearchPreference::RequireClosedTab, MajorTab.ToSharedRef());
	GraphTab->ActivateInParent(ETabActivationCause::SetDirectly);
}

void FMaterialEditor::FocusWindow(UObject* ObjectToFocusOn)
{
	// The request is counted even when there is no graph tab left to activate.
	++NumFocusRequests;
	if (GraphTab.IsValid()) { GraphTab->ActivateInParent(ETabActivationCause::SetDirectly); }
}

FMaterialEditor::~FMaterialEditor()
{
	CloseWindow();
}

void FMaterialEditor::CloseWindow()
{
	// Graph is null after the first close, so later calls return here without touching the already
	// reset tabs.
	if (!Graph) { return; }
	Graph->ReleaseExpressions();
	Graph->RemoveFromRoot();
	if (WorkingCopy) { WorkingCopy->RemoveFromRoot(); }
	SelectedNodes.Reset();
	Graph = nullptr;
	// The tabs go with the editor, the inner one first.
	GraphTab->RequestCloseTab();
	MajorTab->RequestCloseTab();
	GraphTab.Reset();
	MajorTab.Reset();
	TabManager.Reset();
}

void FMaterialEditor::SetSelectedNodes(const TArray<UObject*>& Nodes)
{
	SelectedNodes.Reset();
	for (UObject* Node : Nodes)
	{
		// Objects that are not nodes of the current graph are dropped; with no graph, the
		// selection stays empty.
		if (Graph && Graph->Nodes.Contains(Cast<UEdGraphNode>(Node))) { SelectedNodes.Add(Node); }
	}
}

UMaterial* FMaterialEditor::MakeWorkingCopy(UMaterial* Material)
{
	UMaterial* Copy = NewObject<UMaterial>(GetTransientPackage(), MakeUniqueObjectName(GetTransientPackage(), UMaterial::StaticClass(), Material->GetFName()));
	for (TFieldIterator<FProperty> It(UMaterial::StaticClass()); It; ++It)
	{
		// Copies the value of every property UMaterial declares, inherited ones included, from the
		// asset into the copy.
		It->CopyCompleteValue_InContainer(Copy, Material);
	}
	Copy->AddToRoot();
	return Copy;
}
