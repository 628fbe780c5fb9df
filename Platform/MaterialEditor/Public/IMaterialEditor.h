#pragma once
#include "CoreMinimal.h"
#include "Subsystems/AssetEditorSubsystem.h"

class FMenuBuilder;
class SDockTab;
class UMaterialGraph;

// The nodes selected in a graph editor.
using FGraphPanelSelectionSet = TSet<UObject*>;

// An open material editor: the graph of a material or material function and its selection.
class MATERIALEDITOR_API IMaterialEditor : public IAssetEditorInstance
{
public:
	virtual FGraphPanelSelectionSet GetSelectedNodes() const = 0;
	// The asset and the working copy the editor changes until it applies them.
	virtual const TArray<UObject*>* GetObjectsCurrentlyBeingEdited() const = 0;

	// Stand-in: the graph the editor shows.
	virtual UMaterialGraph* GetMaterialGraph() const = 0;
	// Stand-in: selects exactly these nodes of the graph, as the user's clicks do; nodes of
	// another graph are left out.
	virtual void SetSelectedNodes(const TArray<UObject*>& Nodes) = 0;
	// Stand-in: how often the editor was brought to the front.
	virtual int32 GetNumFocusRequests() const = 0;
	// Stand-in: the menu the editor built when it opened.
	virtual const FMenuBuilder& GetMenu() const = 0;
	// Stand-in: the editor's major tab, and the tab inside it that shows the graph; null once closed.
	virtual TSharedPtr<SDockTab> GetMajorTab() const = 0;
	virtual TSharedPtr<SDockTab> GetGraphTab() const = 0;
};
