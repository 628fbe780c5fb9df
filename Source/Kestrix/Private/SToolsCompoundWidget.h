#pragma once
#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

class SEditableTextBox;

// The content of the "Python Tools" tab: a bordered box with a "Click Me" button that only
// reports the click as handled, above an empty read-only text box.
class SToolsCompoundWidget : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SToolsCompoundWidget)
		{}
	SLATE_END_ARGS()

	virtual ~SToolsCompoundWidget() override;

	void Construct(const FArguments& InArgs);

private:
	FReply OnClickMeClicked();

	TSharedPtr<SEditableTextBox> TextBox;
};
