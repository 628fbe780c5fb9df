/*
 * Wraps SGraphEditorImpl as the only child and forwards GetCurrentGraph to it.
 */
#include "GraphEditor.h"
#include "SGraphEditorImpl.h"

void SGraphEditor::Construct(const FArguments& InArgs)
{
	// SAssignNew stores the child in Implementation, which GetCurrentGraph dereferences, so
	// Construct must run first.
	ChildSlot
	[
		SAssignNew(Implementation, SGraphEditorImpl).GraphToEdit(InArgs._GraphToEdit)
	];
}

UEdGraph* SGraphEditor::GetCurrentGraph() const
{
	return Implementation->GetCurrentGraph();
}
