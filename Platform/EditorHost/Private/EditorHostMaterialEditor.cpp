/*
 * Drives asset editors from Python. It finds an asset by object path among objects already in
 * memory, then finds the editor the asset-editor subsystem has open on it. Only when that editor
 * names itself the material editor does it select graph nodes in it or read its menu as text. A
 * missing editor, subsystem, asset or node makes a helper return null, and the Python functions
 * turn that into False, None or a skipped path rather than an error.
 */
#include "EditorHostMaterialEditor.h"
#include "Editor.h"
#include "EdGraph/EdGraphNode.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "IMaterialEditor.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Comment.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "Materials/MaterialExpressionComment.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/UObjectGlobals.h"
#include <optional>

namespace
{
	UAssetEditorSubsystem* AssetEditors()
	{
		// Null when no editor is running, so every caller below treats a missing subsystem as
		// nothing being open.
		return GEditor ? GEditor->GetEditorSubsystem<UAssetEditorSubsystem>() : nullptr;
	}

	UObject* FindAsset(const std::string& Path)
	{
		return StaticFindObject(nullptr, nullptr, Path.c_str());
	}

	IMaterialEditor* MaterialEditorOf(const std::string& AssetPath)
	{
		UAssetEditorSubsystem* Subsystem = AssetEditors();
		IAssetEditorInstance* Editor = Subsystem ? Subsystem->FindEditorForAsset(FindAsset(AssetPath), false) : nullptr;
		// The cast to IMaterialEditor happens only after the editor reports the name
		// MaterialEditor; any other asset editor open on the same asset yields null.
		return Editor && Editor->GetEditorName() == FName(TEXT("MaterialEditor")) ? static_cast<IMaterialEditor*>(Editor) : nullptr;
	}

	// The node that shows the expression or comment box of that path.
	UEdGraphNode* NodeShowing(const IMaterialEditor& Editor, const std::string& ShownPath)
	{
		const UObject* Shown = FindAsset(ShownPath);
		// A linear scan over the graph's nodes; the first node whose expression or comment is the
		// found object wins.
		for (UEdGraphNode* Node : Editor.GetMaterialGraph()->Nodes)
		{
			const UMaterialGraphNode* ExpressionNode = Cast<UMaterialGraphNode>(Node);
			const UMaterialGraphNode_Comment* CommentNode = Cast<UMaterialGraphNode_Comment>(Node);
			// A path that finds no object leaves Shown null, and the Shown test then rejects every
			// node, so the result is null.
			if (Shown && ((ExpressionNode && ExpressionNode->MaterialExpression == Shown) || (CommentNode && CommentNode->MaterialExpressionComment == Shown))) { return Node; }
		}
		return nullptr;
	}

	std::optional<int> SelectNodes(const std::string& AssetPath, const std::vector<std::string>& ShownPaths, bool bRoot)
	{
		IMaterialEditor* Editor = MaterialEditorOf(AssetPath);
		if (!Editor) { return std::nullopt; }
		TArray<UObject*> Nodes;
		// The root node is added only when asked and only when the graph has one.
		if (bRoot && Editor->GetMaterialGraph()->RootNode) { Nodes.Add(Editor->GetMaterialGraph()->RootNode); }
		for (const std::string& Path : ShownPaths)
		{
			if (UEdGraphNode* Node = NodeShowing(*Editor, Path)) { Nodes.Add(Node); }
		}
		Editor->SetSelectedNodes(Nodes);
		// The count is read back from the editor, and paths that match no node are skipped
		// silently: with root true and two paths of which one finds nothing, two nodes are
		// selected.
		return Editor->GetSelectedNodes().Num();
	}
}

void RegisterEditorHostMaterialEditorDrivers(py::module_& Module)
{
	Module.def("open_asset_editor", [](const std::string& AssetPath)
	{
		UAssetEditorSubsystem* Subsystem = AssetEditors();
		return Subsystem && Subsystem->OpenEditorForAsset(FindAsset(AssetPath));
	}, py::arg("asset_path"), "Opens the editor of the asset of that object path; whether one opened.");
	Module.def("close_asset_editor", [](const std::string& AssetPath)
	{
		if (UAssetEditorSubsystem* Subsystem = AssetEditors()) { Subsystem->CloseAllEditorsForAsset(FindAsset(AssetPath)); }
	}, py::arg("asset_path"));
	Module.def("select_material_editor_nodes", &SelectNodes, py::arg("asset_path"), py::arg("shown_paths"), py::arg("root") = false,
		"Selects, in the material editor open on the asset, the nodes showing the expressions and comments of those paths "
		"(and the root node when asked); the number selected, or None when no material editor is open on it.");
	Module.def("material_editor_menu", [](const std::string& AssetPath) -> std::optional<std::string>
	{
		IMaterialEditor* Editor = MaterialEditorOf(AssetPath);
		if (!Editor) { return std::nullopt; }
		return DumpMenu(Editor->GetMenu()).ToStd();
	}, py::arg("asset_path"), "The text of the menu the material editor open on the asset shows; None when none is open.");
}
