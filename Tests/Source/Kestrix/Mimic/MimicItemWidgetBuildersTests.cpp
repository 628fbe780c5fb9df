/*
 * Tests the builders for text widgets, hyperlinks, combo boxes and buttons, list and tree views,
 * images and drop targets. Each case builds a small tool file and looks up widgets by Aka name. It
 * then drives them through Simulate calls, selection setters, or raw pointer and drag events.
 * Finally it checks three things: the Python command history, what the data object stores, and the
 * captured Mimic lines. The fixture gives each test a cleared history and a registered rich-text
 * style set, which the marshaller and decorator cases look up by name.
 */
#include "MimicBuilderTestSupport.h"
#include "Kestrix.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "Mimic/SStringListRow.h"
#include "Mimic/MimicRichTextStyle.h"
#include "PythonScriptPlugin.h"
#include "DragAndDrop/ActorDragDropOp.h"
#include "DragAndDrop/AssetDragDropOp.h"
#include "DragAndDrop/ClassDragDropOp.h"
#include "DragAndDrop/CompositeDragDropOp.h"
#include "DragAndDrop/FolderDragDropOp.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include "Modules/ModuleManager.h"
#include "HAL/PlatformProcess.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Debugging/WidgetTreeDump.h"
#include "SDropTarget.h"
#include "Styling/AppStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"

using namespace MimicBuilderTest;
using namespace MimicParserTest;

// The builders of text widgets, combo boxes and buttons, lists, trees, images and drop targets:
// what each makes of its keys, what it stores in the data object, and the commands its events run.

namespace
{
	class MimicItemWidgetBuildersTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Commands are recorded through the Python plugin, so the test stops if the module
			// does not load. Clearing the history first means each test sees only its own
			// commands.
			ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
			FPythonScriptPlugin::ClearCommandHistory();
			FMimicRichTextStyle::Initialize();
		}
		void TearDown() override
		{
			// Teardown runs in the reverse order of SetUp: the style set is shut down before the
			// plugin module is unloaded.
			FMimicRichTextStyle::Shutdown();
			FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
		}

		static std::vector<std::string> History()
		{
			// Copies the commands that were sent to the Python plugin, in order, so each event can
			// be checked by the exact text it produced.
			std::vector<std::string> Result;
			for (const FString& Command : FPythonScriptPlugin::GetCommandHistory()) { Result.push_back(Command.ToStd()); }
			return Result;
		}

		FToolFiles Files;
	};

	template <typename ItemType>
	std::vector<std::string> ItemTexts(const TArray<ItemType>* Items)
	{
		// Turns each item of a view's source into a std::string for comparison. Items and every
		// item in it must be non-null.
		std::vector<std::string> Texts;
		for (const ItemType& Item : *Items) { Texts.push_back(Item->ToStd()); }
		return Texts;
	}

	// A left-button event at the origin with the left button held, used to double-click list rows.
	const FPointerEvent LeftClick(0, FVector2D(), FVector2D(), TSet<FKey>{ EKeys::LeftMouseButton }, EKeys::LeftMouseButton, 0.0f);

	TSharedRef<SWidget> RowOf(STableViewBase& View, int32 Index)
	{
		// The header row, when there is one, comes before the rows.
		const int32 First = View.GetHeaderRow().IsValid() ? 1 : 0;
		return View.GetChildren()->GetChildAt(First + Index);
	}
}

TEST_F(MimicItemWidgetBuildersTest, TextWidgetsBindTheirEventsMenusAndMarshallers)
{
	struct FCase
	{
		const char* Widget;
		bool bMarshaller;
		bool bJsonMenu;
		std::vector<std::string> Lines;
	};
	const std::string MarshallerError = "Mimic Error: Marshaller Name: Other is not support yet.  Supperted Marshalle: \"MimicRichText\"";
	// bJsonMenu says whether the widget ends up with a custom context menu, and bMarshaller
	// whether it has a marshaller. An object without items gives no menu. Marshaller names match
	// in any case. A multi-line text that gets the rich-text marshaller has no JSON menu even when
	// one is given. An unknown marshaller logs an error and the menu is used.
	const std::vector<FCase> Cases = {
		{ R"J("SEditableText": {"Aka": "T", "OnContextMenuOpening": {"items": []}})J", false, true, {} },
		{ R"J("SEditableText": {"Aka": "T", "OnContextMenuOpening": {}})J", false, false, {} },
		{ R"J("SEditableTextBox": {"Aka": "T", "OnContextMenuOpening": {"items": [{"name": "a", "command": "x"}]}})J", false, true, {} },
		{ R"J("SMultiLineEditableText": {"Aka": "T", "Marshaller": "mimicRICHtext", "OnContextMenuOpening": {"items": []}})J", true, false, {} },
		{ R"J("SMultiLineEditableText": {"Aka": "T", "Marshaller": "Other", "OnContextMenuOpening": {"items": []}})J", false, true, { MarshallerError } },
		{ R"J("SMultiLineEditableTextBox": {"Aka": "T", "Marshaller": "MimicRichText"})J", true, false, {} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Widget);
		FTestLogCapture Log;
		const FBuiltTool Tool = Files.Build(Case.Widget);
		const TSharedPtr<SWidget> Widget = Tool.Named(TEXT("T"));
		ASSERT_TRUE(Widget.IsValid());
		bool bHasMenu = false;
		bool bHasMarshaller = false;
		const FString Type = Widget->GetTypeAsString();
		// The box types hold an editable text inside, so their menu and marshaller are read from
		// that inner widget.
		if (Type == TEXT("SEditableText")) { bHasMenu = static_cast<SEditableText&>(*Widget).HasCustomContextMenu(); }
		else if (Type == TEXT("SEditableTextBox")) { bHasMenu = static_cast<SEditableTextBox&>(*Widget).GetEditableText()->HasCustomContextMenu(); }
		else if (Type == TEXT("SMultiLineEditableText"))
		{
			bHasMenu = static_cast<SMultiLineEditableText&>(*Widget).HasCustomContextMenu();
			bHasMarshaller = static_cast<SMultiLineEditableText&>(*Widget).GetMarshaller().IsValid();
		}
		else
		{
			const SMultiLineEditableText& Inner = *static_cast<SMultiLineEditableTextBox&>(*Widget).GetEditableText();
			bHasMenu = Inner.HasCustomContextMenu();
			bHasMarshaller = Inner.GetMarshaller().IsValid();
		}
		EXPECT_EQ(bHasMenu, Case.bJsonMenu);
		EXPECT_EQ(bHasMarshaller, Case.bMarshaller);
		// The builder's key check knows the menu key of the single-line text box only, and warns
		// about it on the other text widgets; that is its table's business, not the builder's.
		std::vector<std::string> Lines = BuilderLines(Log);
		// Warnings about the menu key are removed before comparing, so each case checks only its
		// marshaller lines.
		std::erase_if(Lines, [](const std::string& Line) { return Line.find("Not Supported KeyName: OnContextMenuOpening") != std::string::npos; });
		EXPECT_EQ(Lines, Case.Lines);
	}
}

TEST_F(MimicItemWidgetBuildersTest, EditableTextsAndSearchBoxesRunTheirCommandsWithTheTextAsOneLiteral)
{
	// Each % is replaced by the text as one triple-quoted literal, with its quotes escaped. For
	// example, x'''y becomes '''x\'\'\'y'''.
	const FBuiltTool Tool = Files.Build(R"J("SVerticalBox": {"Slots": [
		{"SEditableText": {"Aka": "Edit", "OnTextChanged": "a(%)", "OnTextCommitted": "c(%)"}},
		{"SSearchBox": {"Aka": "Search", "OnTextChanged": "s(%)"}},
		{"SSearchBox": {"Aka": "Quiet"}}]})J");
	SEditableText& Edit = Tool.As<SEditableText>(TEXT("Edit"));
	Edit.SimulateTextChange(FText::FromString(TEXT("x'''y")));
	Edit.SimulateCommit();
	Edit.SimulateTextChange(FText::GetEmpty());
	SSearchBox& Search = Tool.As<SSearchBox>(TEXT("Search"));
	Search.SimulateTextChange(FText::FromString(TEXT("q")));
	Search.SimulateTextChange(FText::GetEmpty());
	Tool.As<SSearchBox>(TEXT("Quiet")).SimulateTextChange(FText::FromString(TEXT("z")));
	// Clearing the editable text adds no command, while clearing the search box runs s with an
	// empty literal. The search box without OnTextChanged runs nothing.
	EXPECT_EQ(History(), (std::vector<std::string>{ "a('''x\\'\\'\\'y''')", "c('''x\\'\\'\\'y''')", "s('''q''')", "s('''''')" }));
	EXPECT_EQ(Search.GetHintText().ToString(), FString());
}

TEST_F(MimicItemWidgetBuildersTest, AHyperlinkTakesItsStyleAndPaddingAndRunsItsCommandOrOpensItsText)
{
	FPlatformProcess::ClearLaunchedURLs();
	// With OnNavigate, a click runs the command. Without OnNavigate, the text is launched as a
	// URL. The Bad link's text is not launched, and an empty OnNavigate runs and launches nothing.
	const FBuiltTool Tool = Files.Build(R"J("SVerticalBox": {"Slots": [
		{"SHyperlink": {"Aka": "Run", "Text": "https://a.example", "OnNavigate": "go()"}},
		{"SHyperlink": {"Aka": "Open", "Text": "https://b.example", "Padding": [4, 2]}},
		{"SHyperlink": {"Aka": "Bad", "Text": "file:///etc", "Padding": [1, 2, 3]}},
		{"SHyperlink": {"Aka": "Empty", "Text": "https://c.example", "OnNavigate": ""}}]})J");
	Tool.As<SHyperlink>(TEXT("Run")).SimulateClick();
	Tool.As<SHyperlink>(TEXT("Open")).SimulateClick();
	Tool.As<SHyperlink>(TEXT("Bad")).SimulateClick();
	Tool.As<SHyperlink>(TEXT("Empty")).SimulateClick();
	EXPECT_EQ(History(), std::vector<std::string>{ "go()" });
	ASSERT_EQ(FPlatformProcess::GetLaunchedURLs().Num(), 1);
	EXPECT_EQ(FPlatformProcess::GetLaunchedURLs()[0].ToStd(), "https://b.example");
	// Two numbers give horizontal and vertical padding. The three-number Padding on Bad is not
	// applied, which leaves zero.
	EXPECT_EQ(Tool.As<SHyperlink>(TEXT("Open")).GetContentPadding(), FMargin(4.0f, 2.0f));
	EXPECT_EQ(Tool.As<SHyperlink>(TEXT("Bad")).GetContentPadding(), FMargin(0.0f));
	EXPECT_EQ(Tool.As<SHyperlink>(TEXT("Run")).GetHyperlinkStyle(), &FAppStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink")));
	FPlatformProcess::ClearLaunchedURLs();
}

TEST_F(MimicItemWidgetBuildersTest, ARichTextBlockTakesTheMimicStyleSetAndMarshallerByName)
{
	FTestLogCapture Log;
	const FBuiltTool Tool = Files.Build(R"J("SVerticalBox": {"Slots": [
		{"SRichTextBlock": {"Aka": "Mimic", "DecoratorStyleSet": "mimicrichtextstyle", "Marshaller": "MimicRichText"}},
		{"SRichTextBlock": {"Aka": "Plain", "DecoratorStyleSet": "Other"}}]})J");
	// The style set name matches in any case. An unknown name falls back to the app style without
	// logging anything.
	EXPECT_EQ(Tool.As<SRichTextBlock>(TEXT("Mimic")).GetDecoratorStyleSet()->GetStyleSetName(), FName(TEXT("MimicRichTextStyle")));
	EXPECT_EQ(Tool.As<SRichTextBlock>(TEXT("Plain")).GetDecoratorStyleSet(), &FAppStyle::Get());
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>());
}

TEST_F(MimicItemWidgetBuildersTest, JsonMenusAreParsedAtEveryOpeningAndEmptyObjectsOpenNone)
{
	const TSharedPtr<FJsonObject> Menu = MakeShared<FJsonObject>();
	// An object without items gives no menu at all: a null pointer, or the null widget as menu
	// content.
	EXPECT_FALSE(BuildJsonContextMenu(Menu).IsValid());
	EXPECT_EQ(BuildJsonMenuContent(Menu), SNullWidget::NullWidget);

	Menu->SetArrayField(TEXT("items"), {});
	const TSharedPtr<SWidget> Empty = BuildJsonContextMenu(Menu);
	ASSERT_TRUE(Empty.IsValid());
	EXPECT_EQ(static_cast<SMultiBoxWidget&>(*Empty).GetMenu().GetEntries().Num(), 0);
	// An empty items array still opens a menu, with no entries and a maximum height of 1000.
	EXPECT_EQ(static_cast<SMultiBoxWidget&>(*Empty).GetMaxHeight().Get(0.0f), 1000.0f);

	TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
	Entry->SetStringField(TEXT("name"), TEXT("One"));
	Entry->SetStringField(TEXT("command"), TEXT("one(%intArgs)"));
	// The items are read again from the same object each time the menu opens, so the new array
	// shows up in the next menu.
	Menu->SetArrayField(TEXT("items"), { MakeShared<FJsonValueObject>(Entry) });
	const TSharedPtr<SWidget> Opened = BuildJsonContextMenu(Menu);
	const FMenuBuilder& Builder = static_cast<SMultiBoxWidget&>(*Opened).GetMenu();
	ASSERT_EQ(Builder.GetEntries().Num(), 1);
	EXPECT_TRUE(Builder.ShouldCloseWindowAfterMenuSelection());
	EXPECT_TRUE(Builder.IsSearchable());
	EXPECT_EQ(Builder.GetStyleSet(), &FAppStyle::Get());
	EXPECT_TRUE(Builder.ClickEntry(0));
	// A clicked entry runs its command exactly as written; %intArgs is not filled in.
	EXPECT_EQ(History(), std::vector<std::string>{ "one(%intArgs)" });
}

TEST_F(MimicItemWidgetBuildersTest, AComboBoxStoresItsOptionsAndSelectionAndRunsItsCommandWithTheOptionEscaped)
{
	FTestLogCapture Log;
	const FString Path = Files.Write(R"J({"Root": {"SComboBox": {"Aka": "Combo", "OptionsSource": ["a", "b\"c"], "OnSelectionChanged": "pick(%, %)"}}})J");
	FBuiltTool Tool = BuildToolFile(Path);
	const FString ComboID = TEXT("/SComboBox<TSharedPtr<FString>>");
	// The options and selection are kept in the data object under the combo's path, which includes
	// the template argument.
	EXPECT_EQ(Tool.PathOf(TEXT("Combo")), ComboID);
	SComboBox<TSharedPtr<FString>>& Combo = Tool.As<SComboBox<TSharedPtr<FString>>>(TEXT("Combo"));
	EXPECT_EQ(Combo.GetOptionsSource(), Tool.Data->FindComboBoxItems(ComboID));
	EXPECT_EQ(GetComboDisplayText(ComboID, Tool.Host).ToString(), FString(TEXT("a")));

	// A mouse selection runs the command, with each % replaced by the option as a double-quoted
	// literal and its inner quote escaped.
	Combo.SetSelectedItem((*Combo.GetOptionsSource())[1], ESelectInfo::OnMouseClick);
	EXPECT_EQ(History(), std::vector<std::string>{ "pick(\"b\\\"c\", \"b\\\"c\")" });
	EXPECT_EQ(GetComboDisplayText(ComboID, Tool.Host).ToString(), FString(TEXT("b\"c")));
	Combo.ClearSelection();
	// Clearing the selection adds no command.
	EXPECT_EQ(History().size(), 1u);

	// A rebuilt window keeps the selection while its option is still offered, and drops it once it is gone.
	const TSharedRef<SMimicWidget> SameOptions = SNew(SMimicWidget).JsonPath(Path).DataObj(Tool.Data);
	EXPECT_EQ(GetComboDisplayText(ComboID, SameOptions).ToString(), FString(TEXT("b\"c")));
	Files.Write(R"J({"Root": {"SComboBox": {"Aka": "Combo", "OptionsSource": ["x"]}}})J");
	const TSharedRef<SMimicWidget> NewOptions = SNew(SMimicWidget).JsonPath(Path).DataObj(Tool.Data);
	EXPECT_EQ(GetComboDisplayText(ComboID, NewOptions).ToString(), FString(TEXT("x")));
	// The selection that is dropped is also removed from the data object.
	EXPECT_FALSE(Tool.Data->FindComboBoxSelection(ComboID).IsValid());
	// Without a host, the display text is this fixed line. None of these calls logs anything in
	// the Mimic category.
	EXPECT_EQ(GetComboDisplayText(ComboID, TWeakPtr<SWidget>()).ToString(), FString(TEXT("LordWidget.DataObj Not Valid!")));
	EXPECT_EQ(Log.CountInCategory(TEXT("Mimic")), 0);
}

TEST_F(MimicItemWidgetBuildersTest, AComboButtonBuildsItsContentAndReadsItsKeysWithTheirDefaults)
{
	struct FCase
	{
		const char* Keys;
		const char* ContentDump;
		FLinearColor Color;
		EHorizontalAlignment HAlign;
		bool bArrow;
		std::vector<std::string> Lines;
	};
	// Without ButtonContent, the button shows its own type name as text. An empty ButtonContent
	// object gives the null widget. With several fields, only the first widget is used. An
	// unparsable HAlign or ForegroundColor logs a warning and keeps the default.
	const std::vector<FCase> Cases = {
		{ "", "STextBlock Text=\"SComboButton\"", FLinearColor::White, HAlign_Fill, true, {} },
		{ R"J(, "ButtonContent": {})J", nullptr, FLinearColor::White, HAlign_Fill, true, {} },
		{ R"J(, "ButtonContent": {"STextBlock": {"Text": "first"}, "SButton": {}}, "HasDownArrow": false)J", "STextBlock Text=\"first\"",
			FLinearColor::White, HAlign_Fill, false, {} },
		{ R"J(, "ButtonColorAndOpacity": "red", "HAlign": "Middle")J", "STextBlock Text=\"SComboButton\"", FLinearColor(1, 0, 1, 1), HAlign_Fill, true,
			{ "Mimic Warning: Parse HAlign Failed when ParseSComboButton()" } },
		{ R"J(, "HAlign": "Right", "ForegroundColor": 3)J", "STextBlock Text=\"SComboButton\"", FLinearColor::White, HAlign_Right, true,
			{ "Mimic Warning: Parse ForegroundColor Failed when ParseSComboButton()" } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Keys);
		FTestLogCapture Log;
		const FBuiltTool Tool = Files.Build(std::string(R"J("SComboButton": {"Aka": "Button")J") + Case.Keys + "}");
		SComboButton& Button = Tool.As<SComboButton>(TEXT("Button"));
		if (Case.ContentDump)
		{
			EXPECT_EQ(FWidgetTreeDump::DumpLines(Button.GetButtonContent())[0].ToStd(), Case.ContentDump);
		}
		else
		{
			EXPECT_EQ(Button.GetButtonContent(), SNullWidget::NullWidget);
		}
		EXPECT_EQ(Button.GetButtonColorAndOpacity(), FSlateColor(Case.Color));
		EXPECT_EQ(Button.HasDownArrow(), Case.bArrow);
		// Every case expects zero content padding, and the menu stays the null widget even when
		// opened.
		EXPECT_EQ(Button.GetContentPadding(), FMargin(0.0f));
		Button.SetIsOpen(true);
		EXPECT_EQ(Button.GetMenuContent(), SNullWidget::NullWidget);
		const std::vector<std::string> Lines = BuilderLines(Log);
		// Lines are checked only for presence, so other builder lines may also appear.
		for (const std::string& Line : Case.Lines)
		{
			EXPECT_NE(std::find(Lines.begin(), Lines.end(), Line), Lines.end()) << Line;
		}
	}
}

TEST_F(MimicItemWidgetBuildersTest, ListsStoreTheirItemsAndRunTheirCommandsWithTheEventItemAndItsOwnPosition)
{
	// ItemHeight 20.9 is stored as 20. %Item is the item as an escaped, quoted literal, and both
	// %Index and %index give its position. The second dup selects as 2, not as the first match.
	// The double-click gives dbl("dup"1), with nothing between the two placeholders.
	const FBuiltTool Tool = Files.Build(R"J("SListView": {"Aka": "L", "ListItemsSource": ["x", "dup", "dup", "q\"uote"], "ItemHeight": 20.9,
		"OnSelectedChanged": "sel(%Item, %Index, %index)", "OnMouseButtonDoubleClick": "dbl(%Item%Index)"})J");
	SListView<TSharedPtr<FString>>& List = Tool.As<SListView<TSharedPtr<FString>>>(TEXT("L"));
	EXPECT_EQ(Tool.PathOf(TEXT("L")), FString(TEXT("/SListView<TSharedPtr<FString>>")));
	// The data object stores the items under /SListView, without the template suffix that the Aka
	// path carries.
	EXPECT_EQ(List.GetItems(), Tool.Data->FindListViewItems(TEXT("/SListView")));
	EXPECT_EQ(ItemTexts(List.GetItems()), (std::vector<std::string>{ "x", "dup", "dup", "q\"uote" }));
	EXPECT_EQ(List.GetItemHeight(), 20.0f);

	const TArray<TSharedPtr<FString>>& Items = *List.GetItems();
	List.SetSelection(Items[2], ESelectInfo::OnMouseClick);
	List.SetSelection(Items[3], ESelectInfo::OnMouseClick);
	// The double-click is sent straight to the row widget for item 1.
	EXPECT_TRUE(StaticCastSharedRef<STableRow<TSharedPtr<FString>>>(RowOf(List, 1))->OnMouseButtonDoubleClick(FGeometry(), LeftClick).IsEventHandled());
	EXPECT_EQ(History(), (std::vector<std::string>{ "sel(\"dup\", 2, 2)", "sel(\"q\\\"uote\", 3, 3)", "dbl(\"dup\"1)" }));
}

TEST_F(MimicItemWidgetBuildersTest, ACleredSelectionRunsOnlyACommandWithoutPlaceholders)
{
	// When the selection is cleared, a command without placeholders runs again, while one with
	// placeholders does not. A list without an Aka still runs its command, but %Index is -1.
	const FBuiltTool Tool = Files.Build(R"J("SVerticalBox": {"Slots": [
		{"SListView": {"Aka": "Plain", "ListItemsSource": ["a"], "OnSelectionChanged": "cleared()"}},
		{"SListView": {"Aka": "Placeholder", "ListItemsSource": ["a"], "OnSelectionChanged": "sel(%Index)"}},
		{"SListView": {"ListItemsSource": ["a"], "OnSelectionChanged": "anon(%Item, %Index)"}}]})J");
	for (const TCHAR* Name : { TEXT("Plain"), TEXT("Placeholder") })
	{
		SListView<TSharedPtr<FString>>& List = Tool.As<SListView<TSharedPtr<FString>>>(Name);
		List.SetSelection((*List.GetItems())[0]);
		List.ClearSelection();
	}
	SListView<TSharedPtr<FString>>& Anonymous = static_cast<SListView<TSharedPtr<FString>>&>(*StaticCastSharedRef<SVerticalBox>(Tool.Content())->GetSlot(2).GetWidget());
	Anonymous.SetSelection((*Anonymous.GetItems())[0]);
	EXPECT_EQ(History(), (std::vector<std::string>{ "cleared()", "cleared()", "sel(0)", "anon(\"a\", -1)" }));
}

TEST_F(MimicItemWidgetBuildersTest, MultiColumnRowsShowTheCellOfEachColumnsNumber)
{
	FTestLogCapture Log;
	// Sources that are not arrays are skipped, so skipped leaves two rows. A column object without
	// DefaultLabel shows Label. The non-object 7 still makes a column, with width 0.1. FillWidth 2
	// gives width 2.
	const FBuiltTool Tool = Files.Build(R"J("SListView<MultiColumn>": {"Aka": "M", "ListItemsSource": [["a", "b"], "skipped", ["c"]],
		"SHeaderRow": {"Aka": "H", "Columns": [{"DefaultLabel": "One", "FillWidth": 2}, {}, 7]},
		"OnSelectionChanged": "row(%Index, '%Item')"})J");
	SListView<TSharedPtr<TArray<FString>>>& List = Tool.As<SListView<TSharedPtr<TArray<FString>>>>(TEXT("M"));
	// The angle brackets of the type are dropped from this path.
	EXPECT_EQ(Tool.PathOf(TEXT("H")), FString(TEXT("/SListViewMultiColumn/SHeaderRow")));
	const TArray<SHeaderRow::FColumn>& Columns = Tool.As<SHeaderRow>(TEXT("H")).GetColumns();
	ASSERT_EQ(Columns.Num(), 3);
	EXPECT_EQ(Columns[0].ColumnId, FName(TEXT("HeadRowColumns_0")));
	EXPECT_EQ(Columns[0].DefaultText.Get().ToString(), FString(TEXT("One")));
	EXPECT_EQ(Columns[0].GetWidth(), 2.0f);
	EXPECT_EQ(Columns[1].DefaultText.Get().ToString(), FString(TEXT("Label")));
	EXPECT_EQ(Columns[2].GetWidth(), 0.1f);
	EXPECT_EQ(List.GetItems()->Num(), 2);

	const TArray<FString> Row0 = FWidgetTreeDump::DumpLines(RowOf(List, 0));
	const TArray<FString> Row1 = FWidgetTreeDump::DumpLines(RowOf(List, 1));
	EXPECT_NE(FString::Join(Row0, TEXT("\n")).Find(TEXT("Text=\"b\"")), INDEX_NONE);
	// Row 0 shows b in column 1. Row 1 holds only c, so it has no b cell.
	EXPECT_EQ(FString::Join(Row1, TEXT("\n")).Find(TEXT("Text=\"b\"")), INDEX_NONE);
	List.SetSelection((*List.GetItems())[1]);
	// In multi-column lists, %Index is filled in but %Item stays as written.
	EXPECT_EQ(History(), std::vector<std::string>{ "row(1, '%Item')" });
	EXPECT_EQ(BuilderLines(Log), std::vector<std::string>());
}

TEST(MimicColumnCells, AColumnIdNamesTheCellOfTheNumberAfterItsFirstUnderscore)
{
	const std::vector<std::pair<const char*, int32>> Cases = {
		{ "HeadRowColumns_0", 0 }, { "HeadRowColumns_12", 12 }, { "x_3_4", 3 }, { "x_", 0 }, { "x_abc", 0 }, { "x_7up", 7 },
		{ "NoUnderscore", INDEX_NONE }, { "x_-1", INDEX_NONE }, { "x_99999999999", INDEX_NONE },
	};
	for (const auto& [Name, Index] : Cases)
	{
		// The decimal digits right after the first underscore give the cell index. So x_3_4 gives
		// 3 and x_7up gives 7, and no digits give 0. No underscore, a minus sign, or a number as
		// long as 99999999999 give INDEX_NONE.
		EXPECT_EQ(ColumnCellIndex(FName(Name)), Index) << Name;
	}
}

TEST_F(MimicItemWidgetBuildersTest, ATreeShowsItsFirstRootExpandedAndAsksTheDataObjectForChildren)
{
	FTestLogCapture Log;
	// TreeItemParentIndices gives each item's parent by index, with -1 for a root. So r and r2 are
	// roots and both a items sit under r. The Mismatch tree has one index for two items.
	const FBuiltTool Tool = Files.Build(R"J("SVerticalBox": {"Slots": [
		{"STreeView": {"Aka": "T", "TreeItemSource": ["r", "a", "a", "r2"], "TreeItemParentIndices": [-1, 0, 0, -1],
			"OnSelectionChanged": "sel(%Item, %Index)"}},
		{"STreeView": {"Aka": "Mismatch", "TreeItemSource": ["x", "y"], "TreeItemParentIndices": [-1]}}]})J");
	STreeView<TSharedPtr<FString>>& Tree = Tool.As<STreeView<TSharedPtr<FString>>>(TEXT("T"));
	EXPECT_EQ(Tree.GetItemHeight(), 18.0f);
	EXPECT_EQ(ItemTexts(&Tree.GetLinearizedItems()), (std::vector<std::string>{ "r", "a", "a", "r2" }));
	TSet<TSharedPtr<FString>> Expanded;
	// Only one item, the first root, is expanded. The default item height is 18.
	EXPECT_EQ(Tree.GetExpandedItems(Expanded), 1);
	Tree.SetSelection(Tree.GetLinearizedItems()[2]);
	EXPECT_EQ(History(), std::vector<std::string>{ "sel(\"a\", 2)" });

	TArray<TSharedPtr<FString>> Children;
	// /NoTree has no entry in the data object's parent-to-children map, so Children stays empty
	// and an error is logged.
	GetTreeItemChildren(Tree.GetLinearizedItems()[0], Children, TEXT("/NoTree"), Tool.Host);
	EXPECT_TRUE(Children.IsEmpty());
	const std::vector<std::string> Lines = BuilderLines(Log);
	const std::vector<std::string> Expected = {
		"Mimic Error: TreeItemParentIndices count 1 not equal TreeItemSource  count 2, Reset ParentIndices.",
		"VadadiDO Error: StrArray.Num() 2 != ParentIndices.Num() 0",
		"VadadiDO Error: Can't find Root Item, need ParentIndices, and the root parenIndice is -1.",
		"Mimic Error: Can't find: /NoTree not in TreeViewParentToChildren",
	};
	// The first three lines come from the Mismatch tree: its indices are reset, and then no root
	// can be found.
	EXPECT_EQ(Lines, Expected);
}

TEST_F(MimicItemWidgetBuildersTest, ViewsWithoutADataObjectAreBuiltEmptyWithAnError)
{
	struct FCase
	{
		const char* Key;
		const char* Object;
		const char* Line;
	};
	// A view or an image stores its items or brush in the data object. With DataObj(nullptr), each
	// one is still built rather than left as the null widget, and it logs one error, which names
	// the path for views.
	const std::vector<FCase> Cases = {
		{ "SListView", R"J({"ListItemsSource": ["a"]})J", "Mimic Error: ParseSListView failed, WidgetData == null @ /SListView" },
		{ "SListView<MultiColumn>", R"J({"ListItemsSource": [["a"]]})J", "Mimic Error: ParseSListView failed, WidgetData == null @ /SListViewMultiColumn" },
		{ "STreeView", R"J({"TreeItemSource": ["a"], "TreeItemParentIndices": [-1]})J",
			"Mimic Error: ParseSTreeView failed, WidgetData == null @ /STreeView<TSharedPtr<FString>>" },
		{ "SImage", R"J({"ImagePath": "a.png"})J", "Mimic Error: ParseSImage failed, WidgetData == null" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Key);
		FTestLogCapture Log;
		const FString Path = Files.Write(std::string(R"J({"Root": {")J") + Case.Key + "\": " + Case.Object + "}}");
		const TSharedRef<SMimicWidget> Host = SNew(SMimicWidget).JsonPath(Path).DataObj(nullptr);
		EXPECT_NE(Host->GetChildren()->GetChildAt(0), SNullWidget::NullWidget);
		EXPECT_EQ(BuilderLines(Log), std::vector<std::string>{ Case.Line });
	}
}

TEST_F(MimicItemWidgetBuildersTest, AnImageShowsTheBrushOfItsNameAndResolvesItsFile)
{
	Files.Write("not really a picture", "near.png");
	struct FCase
	{
		std::string Keys;
		bool bStored;
		FVector2D Size;
		std::vector<std::string> Lines;
	};
	const FString Absolute = Files / "near.png";
	// A relative ImagePath resolves against the tool file's folder, and an absolute one is used as
	// given, which makes ImagePathInPlugin ignored with a warning. A found image stores a brush
	// under the Aka name, with desired size 150 by 150. A missing file stores nothing, and the
	// size comes from the override or is 16 by 16. Without an Aka, nothing is stored and an error
	// is logged.
	const std::vector<FCase> Cases = {
		{ R"J("Aka": "I", "ImagePath": "near.png")J", true, FVector2D(150.0, 150.0), {} },
		{ std::string(R"J("Aka": "I", "ImagePath": ")J") + Absolute.ToStd() + R"J(", "ImagePathInPlugin": "x.png")J", true, FVector2D(150.0, 150.0),
			{ "Mimic Warning: Item: \"ImagePathInPlugin\" will be ignored, as \"ImagePath\" also exists." } },
		{ R"J("Aka": "I", "ImagePath": "far.png", "DesiredSizeOverride": [3, 4])J", false, FVector2D(3.0, 4.0),
			{ "Mimic Warning: Can't find Image, \"ImagePath\": far.png. It's a relative path to current Mimic Tools json file, or a absolute path" } },
		{ R"J("Aka": "I", "ImagePathInPlugin": "nothing.png")J", false, FVector2D(16.0, 16.0),
			{ "Mimic Warning: Can't find Image, \"ImagePathInPlugin\": nothing.png. It's a relative path to Kestrix Plugin Folder" } },
		{ R"J("ImagePath": "near.png")J", false, FVector2D(), { "Mimic Error: \"Aka\" name is required to distinguish different SImage widget, please add one in json file." } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Keys);
		FTestLogCapture Log;
		const FBuiltTool Tool = Files.Build(R"J("SBox": {"Content": {"SImage": {)J" + Case.Keys + "}}}");
		EXPECT_EQ(Tool.Data->FindImageBrush(TEXT("I")) != nullptr, Case.bStored);
		const SImage& Image = static_cast<SImage&>(*StaticCastSharedRef<SBox>(Tool.Content())->GetChildren()->GetChildAt(0));
		// A zero Size marks a case whose desired size is not checked.
		if (Case.Size != FVector2D())
		{
			EXPECT_EQ(Image.GetDesiredSize(), Case.Size);
		}
		if (Case.bStored)
		{
			EXPECT_EQ(Image.GetImage(), Tool.Data->FindImageBrush(TEXT("I")));
			// The stored brush's resource name is the resolved absolute file path.
			EXPECT_EQ(Image.GetImage()->GetResourceName(), FName(*(Files / "near.png")));
		}
		EXPECT_EQ(BuilderLines(Log), Case.Lines);
	}
}

TEST_F(MimicItemWidgetBuildersTest, ImageMouseCommandsGetThePositionAndTheHeldButtons)
{
	// %uv is the pointer position local to the geometry, divided by its size. Here (110, 70) minus
	// the offset (10, 20) is (100, 50), and over 200 by 100 that gives (0.5, 0.5). Placeholder
	// names match in any case. The held buttons are given as flags: left with right gives 5, and
	// middle gives 2.
	const FBuiltTool Tool = Files.Build(R"J("SImage": {"Aka": "I", "OnMouseButtonDown": "down()", "OnMouseMove": "move(%uv, %MOUSE_FLAGS)",
		"OnMouseEnter": "enter(%uv)", "OnMouseLeave": "leave(%uv, %mouse_flags)"})J");
	SImage& Image = Tool.As<SImage>(TEXT("I"));
	const FGeometry Geometry = FGeometry::MakeRoot(FVector2D(200.0, 100.0), FSlateLayoutTransform(FVector2D(10.0, 20.0)));
	auto Event = [](FVector2D Position, FVector2D Last, TSet<FKey> Buttons) { return FPointerEvent(0, Position, Last, Buttons, EKeys::LeftMouseButton, 0.0f); };
	EXPECT_FALSE(Image.OnMouseMove(Geometry, Event(FVector2D(110.0, 70.0), FVector2D(0.0, 0.0), { EKeys::LeftMouseButton, EKeys::RightMouseButton })).IsEventHandled());
	// A move with no change from the last position runs nothing. Both moves leave the event
	// unhandled.
	EXPECT_FALSE(Image.OnMouseMove(Geometry, Event(FVector2D(110.0, 70.0), FVector2D(110.0, 70.0), {})).IsEventHandled());
	Image.OnMouseEnter(Geometry, Event(FVector2D(10.0, 20.0), FVector2D(), {}));
	// OnMouseLeave has no geometry, so %uv stays as written.
	Image.OnMouseLeave(Event(FVector2D(), FVector2D(), { EKeys::MiddleMouseButton }));
	EXPECT_TRUE(Image.OnMouseButtonDown(Geometry, Event(FVector2D(), FVector2D(), { EKeys::RightMouseButton })).IsEventHandled());
	EXPECT_EQ(History(), (std::vector<std::string>{ "move((0.5, 0.5), 5)", "enter((0.0, 0.0))", "leave(%uv, 2)", "down()" }));
	// An image without an Image key shows the Checkerboard brush.
	EXPECT_EQ(Image.GetImage(), FAppStyle::Get().GetBrush(TEXT("Checkerboard")));
}

TEST(MimicDrops, EachKindOfDragFillsItsValues)
{
	auto Folders = [](std::initializer_list<const TCHAR*> Names)
	{
		TSharedRef<FFolderDragDropOp> Operation = MakeShared<FFolderDragDropOp>();
		TArray<FName> FolderNames;
		for (const TCHAR* Name : Names) { FolderNames.Add(FName(Name)); }
		Operation->Init(FolderNames);
		return Operation;
	};
	TSharedRef<FExternalDragOperation> External = FExternalDragOperation::NewText(TEXT("t"));
	External->SetFiles({ TEXT("C:\\a\\b.txt"), TEXT("/c") });
	TSharedRef<FCompositeDragDropOp> Composite = MakeShared<FCompositeDragDropOp>();
	Composite->AddSubOp(MakeShared<FActorDragDropOp>());
	Composite->AddSubOp(Folders({ TEXT("Lights"), TEXT("Props/Big") }));
	const FString AllKinds = TEXT("f(%assets_folders|%assets|%folders|%actors)");
	const FString Keywords = TEXT("f(%**kwargs, %assets)");
	struct FCase
	{
		const char* Name;
		TSharedRef<FDragDropOperation> Operation;
		const char* Named;
		const char* Keyword;
	};
	// Asset drags give assets and their folders. Folder drags, and the folder sub-op of a
	// composite, give folders. External drags give text and files, with backslashes turned into
	// slashes. Class and unknown drags give nothing. %assets_folders is matched as a whole and not
	// read as %assets. In the %**kwargs form, every value becomes name = value and the later
	// %assets stays as written.
	const std::vector<FCase> Cases = {
		{ "assets", FAssetDragDropOp::New({ FAssetData(TEXT("/Game/A/Rock"), TEXT("/Game/A"), TEXT("Rock"), TEXT("StaticMesh")) }, { TEXT("/Game/B") }),
			"f([\"/Game/B\"]|[\"/Game/A/Rock\"]|[]|[])",
			"f(assets = [\"/Game/A/Rock\"], assets_folders = [\"/Game/B\"], folders = [], actors = [], text = \"\", files = [], %assets)" },
		{ "classes", FClassDragDropOp::New(nullptr), "f([]|[]|[]|[])", nullptr },
		{ "outliner folders", Folders({ TEXT("Lights") }), "f([]|[]|[\"Lights\"]|[])", nullptr },
		{ "outliner selection", Composite, "f([]|[]|[\"Lights\", \"Props/Big\"]|[])", nullptr },
		{ "text and files", External, "f([]|[]|[]|[])",
			"f(assets = [], assets_folders = [], folders = [], actors = [], text = \"t\", files = [\"C:/a/b.txt\", \"/c\"], %assets)" },
		{ "something else", MakeShared<FDragDropOperation>(), "f([]|[]|[]|[])", nullptr },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FDroppedValues Values = ReadDroppedValues(*Case.Operation);
		EXPECT_EQ(FillDropCommand(AllKinds, Values).ToStd(), Case.Named);
		if (Case.Keyword)
		{
			EXPECT_EQ(FillDropCommand(Keywords, Values).ToStd(), Case.Keyword);
		}
	}
}

TEST(MimicDrops, DroppedValuesStayOneLiteralEachAndAreNotSearchedAgain)
{
	FDroppedValues Values;
	Values.Assets = { TEXT("/Game/%folders\"x") };
	Values.Text = TEXT("a\"b\\c\nd");
	Values.bHasText = true;
	// %ASSETS matches in any case. A filled-in value is not searched for placeholders again, so
	// %folders inside an asset name stays as text.
	EXPECT_EQ(FillDropCommand(TEXT("f(%ASSETS, %folders)"), Values).ToStd(), "f([\"/Game/%folders\\\"x\"], [])");
	// The text is escaped for quote, backslash and newline inside its single literal.
	EXPECT_EQ(FillDropCommand(TEXT("%**kwargs"), Values).ToStd(),
		"assets = [\"/Game/%folders\\\"x\"], assets_folders = [], folders = [], actors = [], text = \"a\\\"b\\\\c\\nd\", files = []");
}

TEST_F(MimicItemWidgetBuildersTest, ADropTargetWrapsItsContentAndRunsItsCommandOnADrop)
{
	FTestLogCapture Log;
	const FBuiltTool Tool = Files.Build(R"J("SDropTarget": {"Aka": "D", "OnDrop": "drop(%folders)", "Content": {"STextBlock": {"Aka": "Inside", "Text": "in"}}})J");
	SDropTarget& Target = Tool.As<SDropTarget>(TEXT("D"));
	EXPECT_EQ(Tool.PathOf(TEXT("Inside")), FString(TEXT("/SDropTarget/STextBlock")));
	const TSharedPtr<SWidget> Inside = Tool.Named(TEXT("Inside"));
	// The target's only child is the content widget, and it allows any drag.
	EXPECT_EQ(Target.GetChildren()->GetChildAt(0), Inside.ToSharedRef());
	EXPECT_TRUE(Target.AllowDrop(MakeShared<FDragDropOperation>()));

	TSharedRef<FFolderDragDropOp> Operation = MakeShared<FFolderDragDropOp>();
	Operation->Init({ FName(TEXT("F")) });
	// A drop on the content goes on to the target.
	FSlateApplication::Create();
	EXPECT_TRUE(FSlateApplication::Get().RouteDragAndDrop(Inside.ToSharedRef(), FGeometry(), FDragDropEvent(FPointerEvent(), Operation)).IsEventHandled());
	FSlateApplication::Shutdown();
	// A drop without an operation is still handled but runs no command, so the history holds one
	// entry.
	EXPECT_TRUE(HandleDrop(FGeometry(), FDragDropEvent(FPointerEvent(), nullptr), TEXT("drop(%folders)")).IsEventHandled());
	EXPECT_EQ(History(), std::vector<std::string>{ "drop([\"F\"])" });
	EXPECT_TRUE(Log.Contains(TEXT("Mimic"), ELogVerbosity::Log, TEXT("cmd: drop([\"F\"])")));
}

TEST_F(MimicItemWidgetBuildersTest, KeysOfTheWrongKindLeaveEmptyWidgetsAndNeverStopTheBuild)
{
	// Every key here has the wrong JSON type. The widget is still built and named, views hold no
	// rows, and no command runs.
	const std::vector<const char*> Objects = {
		R"J("SListView": {"Aka": "W", "ListItemsSource": 5, "ItemHeight": "tall", "SHeaderRow": 3, "OnContextMenuOpening": [1]})J",
		R"J("SListView<MultiColumn>": {"Aka": "W", "ListItemsSource": "rows", "SHeaderRow": {"Columns": {"a": 1}}})J",
		R"J("STreeView": {"Aka": "W", "TreeItemSource": {"a": 1}, "TreeItemParentIndices": ["x", 0.5]})J",
		R"J("SComboBox": {"Aka": "W", "OptionsSource": "a"})J",
		R"J("SComboButton": {"Aka": "W", "ButtonContent": 7, "OnGetMenuContent": "menu", "ContentPadding": [1, 2, 3]})J",
		R"J("SImage": {"Aka": "W", "ImagePath": 5, "Image": 5, "DesiredSizeOverride": "big"})J",
		R"J("SDropTarget": {"Aka": "W", "Content": [1], "OnDrop": 5})J",
	};
	for (const char* Object : Objects)
	{
		SCOPED_TRACE(Object);
		const FBuiltTool Tool = Files.Build(Object);
		const TSharedPtr<SWidget> Widget = Tool.Named(TEXT("W"));
		ASSERT_TRUE(Widget.IsValid());
		// Whatever the views hold is what the data object stores for them: nothing here.
		if (STableViewBase* View = dynamic_cast<STableViewBase*>(Widget.Get()))
		{
			// A view's only child can be its header row.
			EXPECT_EQ(View->GetChildren()->Num(), View->GetHeaderRow().IsValid() ? 1 : 0);
		}
		// The whole widget is dumped; the test needs only that the dump completes.
		FWidgetTreeDump::Dump(Widget.ToSharedRef());
	}
	EXPECT_TRUE(History().empty());
}
