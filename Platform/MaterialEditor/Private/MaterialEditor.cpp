#include "MaterialEditor.h"
#include "MaterialGraph/MaterialGraph.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "UObject/UnrealType.h"

FMaterialEditor::FMaterialEditor(UObject* InAsset, FMenuBuilder InMenu)
	: Menu(MoveTemp(InMenu))
{
	Graph = NewObject<UMaterialGraph>(GetTransientPackage());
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
	Graph->RebuildGraph();
}

FMaterialEditor::~FMaterialEditor()
{
	CloseWindow();
}

void FMaterialEditor::CloseWindow()
{
	if (!Graph) { return; }
	Graph->ReleaseExpressions();
	Graph->RemoveFromRoot();
	if (WorkingCopy) { WorkingCopy->RemoveFromRoot(); }
	SelectedNodes.Reset();
	Graph = nullptr;
}

void FMaterialEditor::SetSelectedNodes(const TArray<UObject*>& Nodes)
{
	SelectedNodes.Reset();
	for (UObject* Node : Nodes)
	{
		if (Graph && Graph->Nodes.Contains(Cast<UEdGraphNode>(Node))) { SelectedNodes.Add(Node); }
	}
}

UMaterial* FMaterialEditor::MakeWorkingCopy(UMaterial* Material)
{
	UMaterial* Copy = NewObject<UMaterial>(GetTransientPackage(), MakeUniqueObjectName(GetTransientPackage(), UMaterial::StaticClass(), Material->GetFName()));
	for (TFieldIterator<FProperty> It(UMaterial::StaticClass()); It; ++It)
	{
		It->CopyCompleteValue_InContainer(Copy, Material);
	}
	Copy->AddToRoot();
	return Copy;
}
