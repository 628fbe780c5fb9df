/*
 * Drives FMenuBuilder and FToolBarBuilder with no screen. Entries are read back through GetEntries
 * and run by index with ClickEntry, and each OpenSubMenu call fills a sub-menu again. FExtender
 * hooks add entries before a section, at its start, or after a section or entry, in menus and
 * their sub-menus alike. DumpMenu and DumpToolBar render a builder as indented text, while
 * ChooseMenuEntry and ChooseToolBarEntry follow a path of labels to run one action or report why
 * they could not.
 */
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxDump.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include <gtest/gtest.h>

TEST(MenuBuilder, RecordsEntriesWithTheirSectionAndRunsOnlyEnabledActions)
{
	FMenuBuilder Menu(true, nullptr);
	int32 Runs = 0;
	bool bEnabled = false;
	Menu.BeginSection(TEXT("First"), FText::FromString(TEXT("Heading")));
	Menu.AddMenuEntry(FText::FromString(TEXT("Run")), FText::FromString(TEXT("Tip")), FSlateIcon(TEXT("Style"), TEXT("Icon")),
		FUIAction(FExecuteAction::CreateLambda([&Runs]() { ++Runs; }), FCanExecuteAction::CreateLambda([&bEnabled]() { return bEnabled; })));
	Menu.EndSection();
	// The separator comes after EndSection, so it belongs to no section.
	Menu.AddMenuSeparator();

	const TArray<FMenuBuilder::FEntry>& Entries = Menu.GetEntries();
	ASSERT_EQ(Entries.Num(), 2);
	EXPECT_EQ(Entries[0].SectionName, FName(TEXT("First")));
	EXPECT_EQ(Entries[0].SectionHeading.ToString(), FString(TEXT("Heading")));
	EXPECT_EQ(Entries[0].Label.ToString(), FString(TEXT("Run")));
	EXPECT_EQ(Entries[0].ToolTip.ToString(), FString(TEXT("Tip")));
	EXPECT_EQ(Entries[0].Icon.GetStyleName(), FName(TEXT("Icon")));
	EXPECT_EQ(Entries[1].Kind, FMenuBuilder::EEntryKind::Separator);
	EXPECT_EQ(Entries[1].SectionName, NAME_None);

	// ClickEntry returns false and runs nothing for a disabled entry, for a separator, and for an
	// index past the two entries.
	EXPECT_FALSE(Menu.ClickEntry(0));
	EXPECT_EQ(Runs, 0);
	bEnabled = true;
	EXPECT_TRUE(Menu.ClickEntry(0));
	EXPECT_EQ(Runs, 1);
	EXPECT_FALSE(Menu.ClickEntry(1));
	EXPECT_FALSE(Menu.ClickEntry(7));
}

TEST(MenuBuilder, ASubMenuIsFilledEachTimeItOpens)
{
	FMenuBuilder Menu(true, nullptr);
	int32 Opened = 0;
	// The fill delegate does not run when the sub-menu is added; each OpenSubMenu call runs it
	// again.
	Menu.AddSubMenu(FText::FromString(TEXT("More")), FText(), FNewMenuDelegate::CreateLambda([&Opened](FMenuBuilder& SubMenu)
	{
		++Opened;
		SubMenu.AddMenuEntry(FText::FromString(TEXT("Inner")), FText(), FSlateIcon(), FUIAction());
	}), false, FSlateIcon());
	ASSERT_EQ(Menu.GetEntries().Num(), 1);
	EXPECT_EQ(Menu.GetEntries()[0].Kind, FMenuBuilder::EEntryKind::SubMenu);
	EXPECT_EQ(Opened, 0);
	EXPECT_EQ(Menu.OpenSubMenu(0).GetEntries().Num(), 1);
	EXPECT_EQ(Menu.OpenSubMenu(0).GetEntries()[0].Label.ToString(), FString(TEXT("Inner")));
	EXPECT_EQ(Opened, 2);
	// Inner has an empty FUIAction, so clicking it returns false.
	EXPECT_FALSE(Menu.OpenSubMenu(0).ClickEntry(0));
}

namespace
{
	// Without bEnabled, the action has no can-execute delegate and counts as enabled. Otherwise
	// *bEnabled is read at each check, so the bool must outlive the action.
	FUIAction CountingAction(int32& Runs, const bool* bEnabled = nullptr)
	{
		return FUIAction(FExecuteAction::CreateLambda([&Runs]() { ++Runs; }),
			bEnabled ? FCanExecuteAction::CreateLambda([bEnabled]() { return *bEnabled; }) : FCanExecuteAction());
	}

	// An entry with a label and an empty action, used where only the order of labels matters.
	void AddLabel(FMenuBuilder& Menu, const TCHAR* Label)
	{
		Menu.AddMenuEntry(FText::FromString(Label), FText(), FSlateIcon(), FUIAction());
	}

	TArray<FString> Labels(const FMenuBuilder& Menu)
	{
		TArray<FString> Result;
		for (const FMenuBuilder::FEntry& Entry : Menu.GetEntries())
		{
			Result.Add(Entry.Label.ToString());
		}
		return Result;
	}
}

TEST(MenuExtender, ExtensionsRunAtTheirHooksBeforeFirstOrAfterInTheOrderAddedAndSubMenusGetThemToo)
{
	const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	const auto Adder = [](const TCHAR* Label) { return FMenuExtensionDelegate::CreateLambda([Label](FMenuBuilder& Menu) { AddLabel(Menu, Label); }); };
	Extender->AddMenuExtension(TEXT("Section"), EExtensionHook::After, nullptr, Adder(TEXT("after section")));
	Extender->AddMenuExtension(TEXT("Section"), EExtensionHook::Before, nullptr, Adder(TEXT("before section")));
	Extender->AddMenuExtension(TEXT("Section"), EExtensionHook::First, nullptr, Adder(TEXT("first in section")));
	Extender->AddMenuExtension(TEXT("Section"), EExtensionHook::Before, nullptr, Adder(TEXT("before section, added later")));
	Extender->AddMenuExtension(TEXT("Entry"), EExtensionHook::After, nullptr, Adder(TEXT("after entry")));
	Extender->AddMenuExtension(TEXT("Inner"), EExtensionHook::Before, nullptr, Adder(TEXT("before inner")));
	Extender->AddMenuExtension(TEXT("Elsewhere"), EExtensionHook::Before, nullptr, Adder(TEXT("never")));

	// Combine accepts a null extender alongside the real one.
	FMenuBuilder Menu(true, nullptr, FExtender::Combine({ nullptr, Extender }));
	Menu.BeginSection(TEXT("Section"), FText::FromString(TEXT("Heading")));
	Menu.AddMenuEntry(FText::FromString(TEXT("entry")), FText(), FSlateIcon(), FUIAction(), TEXT("Entry"));
	Menu.AddSubMenu(FText::FromString(TEXT("sub")), FText(), FNewMenuDelegate::CreateLambda([](FMenuBuilder& SubMenu)
	{
		SubMenu.BeginSection(TEXT("Inner"));
		AddLabel(SubMenu, TEXT("inner"));
		SubMenu.EndSection();
	}), false, FSlateIcon());
	Menu.EndSection();
	// Before hooks land ahead of the section, outside it, in the order they were added. First
	// opens the section's entries, the entry's After hook follows that entry, and the section's
	// After hook comes after EndSection. The Elsewhere hook matches nothing and adds nothing.
	EXPECT_EQ(Labels(Menu), TArray<FString>({ TEXT("before section"), TEXT("before section, added later"), TEXT("first in section"), TEXT("entry"),
		TEXT("after entry"), TEXT("sub"), TEXT("after section") }));
	EXPECT_EQ(Menu.GetEntries()[2].SectionName, FName(TEXT("Section")));
	EXPECT_EQ(Menu.GetEntries()[0].SectionName, NAME_None) << "an extension before a section is outside it";
	// The sub-menu at index 5 gets the same extensions, so its Inner section's Before hook runs
	// first.
	EXPECT_EQ(Labels(Menu.OpenSubMenu(5)), TArray<FString>({ TEXT("before inner"), TEXT("inner") }));
}

TEST(MenuExtender, AnExtensionThatOpensTheSectionOfItsOwnHookIsNotAppliedAgainFromInsideItself)
{
	const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	int32 Runs = 0;
	// This extension opens the Loop section it hangs on; Runs staying at 1 shows that this does
	// not set the hook off again.
	Extender->AddMenuExtension(TEXT("Loop"), EExtensionHook::After, nullptr, FMenuExtensionDelegate::CreateLambda([&Runs](FMenuBuilder& Menu)
	{
		++Runs;
		Menu.BeginSection(TEXT("Loop"));
		AddLabel(Menu, TEXT("inside"));
		Menu.EndSection();
	}));
	FMenuBuilder Menu(true, nullptr, Extender);
	Menu.BeginSection(TEXT("Loop"));
	Menu.EndSection();
	EXPECT_EQ(Runs, 1);
	// The outer Loop section has no entries of its own, so only the extension's label appears.
	EXPECT_EQ(Labels(Menu), TArray<FString>({ TEXT("inside") }));
}

TEST(MenuDump, ShowsSectionsSubMenusIconsAndDisabledEntriesAndChoosesByLabels)
{
	int32 Runs = 0;
	const bool bDisabled = false;
	FMenuBuilder Menu(true, nullptr);
	Menu.BeginSection(TEXT("First"), FText::FromString(TEXT("Heading")));
	Menu.AddMenuEntry(FText::FromString(TEXT("Run")), FText(), FSlateIcon(TEXT("Style"), TEXT("Brush")), CountingAction(Runs));
	Menu.AddMenuEntry(FText::FromString(TEXT("Off")), FText(), FSlateIcon(), CountingAction(Runs, &bDisabled));
	Menu.AddMenuEntry(FText::FromString(TEXT("Inert")), FText(), FSlateIcon(), FUIAction());
	Menu.AddSubMenu(FText::FromString(TEXT("More")), FText(), FNewMenuDelegate::CreateLambda([&Runs](FMenuBuilder& SubMenu)
	{
		SubMenu.BeginSection(TEXT("Inner"), FText::FromString(TEXT("Inner")));
		SubMenu.AddMenuEntry(FText::FromString(TEXT("Deep")), FText(), FSlateIcon(), CountingAction(Runs));
		SubMenu.EndSection();
	}), false, FSlateIcon());
	Menu.EndSection();
	Menu.BeginSection(TEXT("Second"));
	Menu.AddMenuSeparator();
	Menu.EndSection();

	// Headings appear in brackets and icons as style/name. Disabled entries are marked, and a
	// sub-menu shows '>' and then its own entries indented two spaces. Section Second has no
	// heading line, and two '---' lines follow Deep.
	EXPECT_EQ(DumpMenu(Menu).ToStd(), "[Heading]\nRun (icon: Style/Brush)\nOff [disabled]\nInert\nMore >\n  [Inner]\n  Deep\n---\n---\n");

	struct FCase
	{
		TArray<FString> Path;
		const TCHAR* Error;
	};
	// Labels match regardless of case, as 'run' finds 'Run'. A path walks sub-menus by label and
	// must end on an enabled entry with an action. Each failure names its reason and runs nothing.
	const FCase Cases[] = {
		{ { TEXT("run") }, nullptr },
		{ { TEXT("More"), TEXT("Deep") }, nullptr },
		{ { TEXT("Missing") }, TEXT("The menu has no entry 'Missing'") },
		{ { TEXT("More") }, TEXT("'More' is a sub-menu, not an entry") },
		{ { TEXT("Run"), TEXT("Deeper") }, TEXT("'Run' is an entry, not a sub-menu") },
		{ { TEXT("Off") }, TEXT("'Off' is disabled") },
		{ { TEXT("Inert") }, TEXT("'Inert' does nothing in the headless editor") },
		{ {}, TEXT("No entry to choose was given") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FString::Join(Case.Path, TEXT("/")).ToStd());
		FString Error;
		const int32 RunsBefore = Runs;
		EXPECT_EQ(ChooseMenuEntry(Menu, Case.Path, Error), Case.Error == nullptr);
		EXPECT_EQ(Error, FString(Case.Error ? Case.Error : TEXT("")));
		// A success runs exactly one action and leaves Error empty.
		EXPECT_EQ(Runs, RunsBefore + (Case.Error ? 0 : 1));
	}
}

TEST(ToolBarBuilder, ReadsLabelsAndIconsWhenShownOpensComboMenusAndAppliesSectionExtensions)
{
	int32 Runs = 0;
	FString IconName = TEXT("Grey");
	const TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	// The extension hangs after section Play and adds its own section holding a combo and a
	// button. [&] captures Runs and IconName, which outlive every use of the toolbar in this test.
	Extender->AddToolBarExtension(TEXT("Play"), EExtensionHook::After, nullptr, FToolBarExtensionDelegate::CreateLambda([&](FToolBarBuilder& ToolBar)
	{
		ToolBar.BeginSection(TEXT("Mine"));
		ToolBar.AddComboButton(FUIAction(), FOnGetContent::CreateLambda([&Runs]()
		{
			FMenuBuilder Menu(false, nullptr);
			Menu.AddMenuEntry(FText::FromString(TEXT("Entry")), FText(), FSlateIcon(), CountingAction(Runs));
			// The combo's content is a menu widget built on each request, with 500 as its height
			// limit.
			return Menu.MakeWidget(nullptr, 500);
		}), FText::FromString(TEXT("Combo")), FText(), TAttribute<FSlateIcon>::CreateLambda([&IconName]() { return FSlateIcon(TEXT("Style"), FName(*IconName)); }));
		ToolBar.AddToolBarButton(CountingAction(Runs), NAME_None, FText::FromString(TEXT("Button")));
		ToolBar.EndSection();
	}));
	FToolBarBuilder ToolBar(nullptr, FMultiBoxCustomization::None, Extender);
	AddStandInSections(ToolBar, { { TEXT("Play"), nullptr, { TEXT("Play") } } });

	// The dump opens the combo's menu to list Entry under it, and reads the icon attribute as it
	// renders.
	EXPECT_EQ(DumpToolBar(ToolBar).ToStd(), "[Play]\nPlay (button)\n[Mine]\nCombo (menu) (icon: Style/Grey)\n  Entry\nButton (button)\n");
	// The icon is an attribute, so the next dump picks up the new name.
	IconName = TEXT("Coloured");
	EXPECT_TRUE(DumpToolBar(ToolBar).Contains(TEXT("Combo (menu) (icon: Style/Coloured)")));

	FString Error;
	// A path through the combo opens its menu and runs the entry; the button adds the second run.
	EXPECT_TRUE(ChooseToolBarEntry(ToolBar, { TEXT("Combo"), TEXT("Entry") }, Error)) << Error.ToStd();
	EXPECT_TRUE(ChooseToolBarEntry(ToolBar, { TEXT("Button") }, Error)) << Error.ToStd();
	EXPECT_EQ(Runs, 2);
	EXPECT_FALSE(ChooseToolBarEntry(ToolBar, { TEXT("Button"), TEXT("Entry") }, Error));
	EXPECT_EQ(Error, FString(TEXT("'Button' is a button, not a menu")));
	// Choosing Play fails too; its error text is not checked here.
	EXPECT_FALSE(ChooseToolBarEntry(ToolBar, { TEXT("Play") }, Error));
	EXPECT_FALSE(ChooseToolBarEntry(ToolBar, { TEXT("Stop") }, Error));
	EXPECT_EQ(Error, FString(TEXT("The toolbar has no item 'Stop'")));
}

TEST(MenuBuilder, AMenuWidgetKeepsTheEntriesAndTheHeightLimitOfItsBuilder)
{
	// This builder is not searchable and is named Named, as the getters below show.
	FMenuBuilder Menu(true, nullptr, nullptr, false, nullptr, false, TEXT("Named"), true);
	int32 Runs = 0;
	Menu.AddMenuEntry(FText::FromString(TEXT("Run")), FText(), FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([&Runs]() { ++Runs; })));
	EXPECT_FALSE(Menu.IsSearchable());
	EXPECT_EQ(Menu.GetMenuName(), FName(TEXT("Named")));

	// 250 becomes the widget's height limit; the separator added afterwards does not reach the
	// widget.
	const TSharedRef<SWidget> Widget = Menu.MakeWidget(nullptr, 250.0f);
	Menu.AddMenuSeparator();
	ASSERT_EQ(Widget->GetTypeAsString(), FString(TEXT("SMultiBoxWidget")));
	// The static cast relies on the type check just above it.
	const SMultiBoxWidget& MenuWidget = static_cast<SMultiBoxWidget&>(*Widget);
	// The widget holds the entries as they were when it was made.
	ASSERT_EQ(MenuWidget.GetMenu().GetEntries().Num(), 1);
	EXPECT_EQ(MenuWidget.GetMaxHeight().Get(0.0f), 250.0f);
	EXPECT_TRUE(MenuWidget.GetMenu().ClickEntry(0));
	EXPECT_EQ(Runs, 1);
	// Without a height argument, the widget's height limit is left unset.
	EXPECT_FALSE(static_cast<SMultiBoxWidget&>(*Menu.MakeWidget()).GetMaxHeight().IsSet());
}
