#pragma once
#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

class UEdGraph;
class SGraphEditorImpl;

// The widget that editors place to show and edit a graph. It holds the graph editor's
// implementation widget (SGraphEditorImpl), which does the work.
class GRAPHEDITOR_API SGraphEditor : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SGraphEditor)
		: _GraphToEdit(nullptr)
		{}
		SLATE_ARGUMENT(UEdGraph*, GraphToEdit)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	UEdGraph* GetCurrentGraph() const;

private:
	TSharedPtr<SGraphEditorImpl> Implementation;
};
