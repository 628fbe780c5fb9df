// The "Python Tools" section of the level editor's toolbar: the "Python" and "Mimic" drop-down
// menus, the button of the "Python Tools" tab and the sketch button. Three items follow switches
// of the settings (and the override console variable); three icons turn from grey to coloured
// once Python has said it is ready.
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "ContextMenu.h"
#include "ToolsSettings.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicStyle.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Styling/AppStyle.h"

namespace
{
	// The icon attributes call this through lambdas, so each icon switches to its ready brush once
	// UMimicData::GetPythonFlag turns true, with no toolbar rebuild.
	FSlateIcon MimicStyleIcon(const TCHAR* ReadyBrush, const TCHAR* GreyBrush)
	{
		return FSlateIcon(FMimicStyle::GetStyleSetName(), UMimicData::GetPythonFlag() ? ReadyBrush : GreyBrush);
	}

	FSlateIcon GetPythonActionIcon()
	{
		return MimicStyleIcon(TEXT("PythonAction"), TEXT("PythonActionGrey"));
	}

	FSlateIcon GetSketchIcon()
	{
		return MimicStyleIcon(TEXT("PythonSketch"), TEXT("PythonSketchGrey"));
	}

	FSlateIcon GetMimicToolsIcon()
	{
		return MimicStyleIcon(TEXT("PythonMimicTools"), TEXT("PythonMimicToolsGrey"));
	}

	void OpenPythonToolsTab()
	{
		FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("PythonToolsTab")));
	}

	// A drop-down menu of one section of the menu file, read anew at every opening. It stays open
	// when an entry is chosen.
	TSharedRef<SWidget> MakeToolBarMenu(FName SectionName, const FText& Heading, const TCHAR* MenuFileKey)
	{
		// The builder has no command list, so each entry carries its own action. It uses the
		// application style and is searchable, recursively into sub-menus.
		FMenuBuilder MenuBuilder(false, nullptr, nullptr, false, &FAppStyle::Get(), true, NAME_None, true);
		MenuBuilder.BeginSection(SectionName, Heading);
		TSharedPtr<FMenuItem> Root;
		// An empty path list leaves the path placeholders of each command unfilled.
		if (LoadMenuItems(FToolsSettings::GetMenuConfigFilePath(), MenuFileKey, Root))
		{
			for (const TSharedPtr<FMenuItem>& Child : Root->Children)
			{
				BuildMenuItem(Child, MenuBuilder, TArray<FString>());
			}
		}
		MenuBuilder.EndSection();
		// Caps the drop-down's height at 1000.
		return MenuBuilder.MakeWidget(nullptr, 1000);
	}
}

// The flag command is sent before the file check, so Python can report ready even when the section
// is left out.
void FKestrixModule::OnCreateToolBar(FToolBarBuilder& ToolBarBuilder)
{
	RunPythonCommand(TEXT("unreal.MimicData.set_python_flag(True)"));
	// Without the menu file the whole section is skipped, including the tab and sketch buttons,
	// which do not read the file.
	if (!FToolsSettings::Get().bMenuConfigFileExists)
	{
		return;
	}
	ToolBarBuilder.BeginSection(TEXT("Python Tools"));
	if (FToolsSettings::IsMenusOnToolbarEnabled())
	{
		// The combo has no action of its own. MakePythonToolsMenu builds its content at every
		// opening through a raw pointer to the module.
		ToolBarBuilder.AddComboButton(FUIAction(), FOnGetContent::CreateRaw(this, &FKestrixModule::MakePythonToolsMenu),
			NSLOCTEXT("FKestrixModule", "Python", "Python"), NSLOCTEXT("FKestrixModule", "PythonTips", "Python commands"),
			TAttribute<FSlateIcon>::CreateLambda([]() { return GetPythonActionIcon(); }), false);
	}
	if (FToolsSettings::IsToolsTabOnToolbarEnabled())
	{
		ToolBarBuilder.AddToolBarButton(FUIAction(FExecuteAction::CreateLambda([]() { OpenPythonToolsTab(); }), FCanExecuteAction::CreateLambda([]() { return true; })),
			NAME_None, NSLOCTEXT("FKestrixModule", "PythonLegacy", "PythonLegacy"),
			NSLOCTEXT("FKestrixModule", "PythonLegacy_ToolTip", "Python Legacy Tools Entry"),
			FSlateIcon(FMimicStyle::GetStyleSetName(), TEXT("PythonTools")), EUserInterfaceActionType::Button);
	}
	if (FToolsSettings::IsSketchToolsEnabled())
	{
		ToolBarBuilder.AddToolBarButton(FUIAction(FExecuteAction::CreateLambda([this]() { OpenSketchAndWatch(); }), FCanExecuteAction::CreateLambda([]() { return true; })),
			NAME_None, NSLOCTEXT("FKestrixModule", "PythonMimicTab", "UI Sketch"),
			NSLOCTEXT("FKestrixModule", "PythonMimicSketchTip", "Dynamic Slate UI Sketch Tool. Auto Refresh when MimicSketch.json changed."),
			TAttribute<FSlateIcon>::CreateLambda([]() { return GetSketchIcon(); }), EUserInterfaceActionType::Button);
	}
	// The "Mimic" drop-down is added whenever the menu file exists, regardless of the three
	// switches.
	ToolBarBuilder.AddComboButton(FUIAction(), FOnGetContent::CreateRaw(this, &FKestrixModule::MakeMimicToolsMenu),
		NSLOCTEXT("FKestrixModule", "Mimic", "Mimic"), NSLOCTEXT("FKestrixModule", "PythonMimicToolTip", "Python Mimic Tools"),
		TAttribute<FSlateIcon>::CreateLambda([]() { return GetMimicToolsIcon(); }), false);
	ToolBarBuilder.EndSection();
}

TSharedRef<SWidget> FKestrixModule::MakePythonToolsMenu()
{
	return MakeToolBarMenu(TEXT("Python"), NSLOCTEXT("FKestrixModule", "PythonTools", "Python Tools"), TEXT("OnToolBar"));
}

TSharedRef<SWidget> FKestrixModule::MakeMimicToolsMenu()
{
	return MakeToolBarMenu(TEXT("Mimic"), NSLOCTEXT("FKestrixModule", "MimicTools", "Mimic Tools"), TEXT("OnToolBarMimic"));
}
