#pragma once
#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

class UEdGraph;

// The graph editor's implementation: the panel of the edited graph. Headless, it draws nothing.
class SGraphEditorImpl : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SGraphEditorImpl)
		: _GraphToEdit(nullptr)
		{}
		SLATE_ARGUMENT(UEdGraph*, GraphToEdit)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { EdGraphObj = InArgs._GraphToEdit; }

	UEdGraph* GetCurrentGraph() const { return EdGraphObj; }

private:
	UEdGraph* EdGraphObj = nullptr;
};
