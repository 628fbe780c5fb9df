/*
 * Builds the content of the Python tools tab: a bordered vertical box holding a button and a
 * read-only text box. The module's spawner wraps a new instance in an auto-sized nomad dock tab.
 */
#include "SToolsCompoundWidget.h"
#include "Kestrix.h"
#include "Styling/AppStyle.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"

SToolsCompoundWidget::~SToolsCompoundWidget() = default;

void SToolsCompoundWidget::Construct(const FArguments& InArgs)
{
	// SAssignNew keeps the text box in TextBox, so other members can reach it after construction.
	ChildSlot
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.Padding(2.0f)
			[
				SNew(SButton)
				.Text(NSLOCTEXT("FKestrixModule", "SToolsCompoundWidget_ClickMe", "Click Me"))
				.HAlign(HAlign_Center)
				.VAlign(VAlign_Center)
				.OnClicked(this, &SToolsCompoundWidget::OnClickMeClicked)
			]
			+ SVerticalBox::Slot()
			.Padding(2.0f)
			[
				SAssignNew(TextBox, SEditableTextBox)
				.Text(NSLOCTEXT("FKestrixModule", "SToolsCompoundWidget_Empy", ""))
				.IsReadOnly(true)
			]
		]
	];
}

// Marks the click handled, so it goes no further, and changes nothing else.
FReply SToolsCompoundWidget::OnClickMeClicked()
{
	return FReply::Handled();
}

// Each spawn builds a fresh widget; no state is shared between tabs.
TSharedRef<SDockTab> FKestrixModule::SpawnPythonToolsTab(const FSpawnTabArgs& Args)
{
	return SNew(SDockTab)
		.TabRole(ETabRole::NomadTab)
		.ShouldAutosize(true)
		[
			SNew(SToolsCompoundWidget)
		];
}
