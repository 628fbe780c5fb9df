#pragma once
#include "CoreMinimal.h"
#include "IMaterialEditor.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "EdGraph/EdGraphNode.h"

class UMaterial;

// The material editor of one material or material function.
class FMaterialEditor : public IMaterialEditor
{
public:
	FMaterialEditor(UObject* InAsset, FMenuBuilder InMenu);
	virtual ~FMaterialEditor() override;

	virtual FName GetEditorName() const override { return TEXT("MaterialEditor"); }
	virtual void FocusWindow(UObject* ObjectToFocusOn = nullptr) override { ++NumFocusRequests; }
	virtual void CloseWindow() override;

	virtual FGraphPanelSelectionSet GetSelectedNodes() const override { return SelectedNodes; }
	virtual const TArray<UObject*>* GetObjectsCurrentlyBeingEdited() const override { return &EditedObjects; }
	virtual UMaterialGraph* GetMaterialGraph() const override { return Graph; }
	virtual void SetSelectedNodes(const TArray<UObject*>& Nodes) override;
	virtual int32 GetNumFocusRequests() const override { return NumFocusRequests; }
	virtual const FMenuBuilder& GetMenu() const override { return Menu; }

private:
	// A transient copy of the material's properties, as the editor edits before applying.
	static UMaterial* MakeWorkingCopy(UMaterial* Material);

	TArray<UObject*> EditedObjects;
	UMaterialGraph* Graph = nullptr;
	UMaterial* WorkingCopy = nullptr;
	FGraphPanelSelectionSet SelectedNodes;
	int32 NumFocusRequests = 0;
	FMenuBuilder Menu;
};
