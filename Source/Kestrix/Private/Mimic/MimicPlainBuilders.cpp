#include "Mimic/MimicWidgetBuilders.h"
#include "SDropTarget.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"

// The widgets whose own keys and events are read by builders still to come: each is created
// with its class's default arguments, under the type name its finished builder gives it.

TSharedRef<SWidget> ParseSImage(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host)
{
	return SNew(SImage);
}

TSharedRef<SWidget> ParseSDropTarget(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host)
{
	return SNew(SDropTarget);
}
