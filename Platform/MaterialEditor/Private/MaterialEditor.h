#pragma once
#include "CoreMinimal.h"
#include "IMaterialEditor.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "EdGraph/EdGraphNode.h"

class FTabManager;
class SDockTab;
class UMaterial;

// The material editor of one material or material function. It opens as a major tab, labelled with
// the asset's name, whose toolkit host shows the graph tab, labelled with the graph's name and kept
// by the editor's own tab manager; the graph tab holds the graph editor of the material graph.
class FMaterialEditor : public IMaterialEditor
{
public:
	FMaterialEditor(UObject* InAsset, FMenuBuilder InMenu);
	virtual ~FMaterialEditor() override;

	virtual FName GetEditorName() const override { return TEXT("MaterialEditor"); }
	virtual void FocusWindow(UObject* ObjectToFocusOn = nullptr) override;
	virtual void CloseWindow() override;

	virtual FGraphPanelSelectionSet GetSelectedNodes() const override { return SelectedNodes; }
	virtual const TArray<UObject*>* GetObjectsCurrentlyBeingEdited() const override { return &EditedObjects; }
	virtual UMaterialGraph* GetMaterialGraph() const override { return Graph; }
	virtual void SetSelectedNodes(const TArray<UObject*>& Nodes) override;
	virtual int32 GetNumFocusRequests() const override { return NumFocusRequests; }
	virtual const FMenuBuilder& GetMenu() const override { return Menu; }
	virtual TSharedPtr<SDockTab> GetMajorTab() const override { return MajorTab; }
	virtual TSharedPtr<SDockTab> GetGraphTab() const override { return GraphTab; }

private:
	// A transient copy of the material's properties, as the editor edits before applying.
	static UMaterial* MakeWorkingCopy(UMaterial* Material);
	// Opens the major tab with the toolkit host and the graph tab, the graph tab active.
	void OpenTabs(const UObject& Asset);

	TArray<UObject*> EditedObjects;
	UMaterialGraph* Graph = nullptr;
	UMaterial* WorkingCopy = nullptr;
	FGraphPanelSelectionSet SelectedNodes;
	int32 NumFocusRequests = 0;
	FMenuBuilder Menu;
	TSharedPtr<SDockTab> MajorTab;
	TSharedPtr<SDockTab> GraphTab;
	TSharedPtr<FTabManager> TabManager;
};
