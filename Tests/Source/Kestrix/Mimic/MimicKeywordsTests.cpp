/*
 * Checks the keyword tables and the lookups built on them. The decorate key list and the widget
 * type table must each hold every entry once. The key predicates, the single-child content test
 * and the per-type inborn key test are checked against table-driven cases. Each case table lists
 * one input per row with its expected answers, so one loop checks every predicate on the same
 * input. The inborn lookup runs under its own log capture per case, because it must stay silent
 * except for the deprecated list selection key, which warns on each accepted call.
 */
#include "Mimic/MimicKeywords.h"
#include "MimicParserTestSupport.h"

using namespace MimicParserTest;

TEST(MimicKeywords, TablesHoldTheirEntriesExactlyOnce)
{
	// Gathers only the Key of each widget type, so both tables can go through the same uniqueness
	// loop below.
	const TArray<FString> TypeKeys = []
	{
		TArray<FString> Keys;
		for (const FMimicWidgetType& Type : GetMimicWidgetTypes()) { Keys.Add(Type.Key); }
		return Keys;
	}();
	EXPECT_EQ(DecorateKeys.Num(), 71);
	EXPECT_EQ(TypeKeys.Num(), 42);
	// Pointers let one loop walk two tables of the same element type.
	for (const TArray<FString>* Table : { &DecorateKeys, &TypeKeys })
	{
		for (int32 Index = 0; Index < Table->Num(); ++Index)
		{
			// Find returns the first matching index, so an entry whose index differs from its own
			// position has an equal entry before it.
			EXPECT_EQ(Table->Find((*Table)[Index]), Index) << (*Table)[Index].ToStd();
		}
	}
	// The spellings that tool files depend on.
	EXPECT_TRUE(DecorateKeys.ContainsByPredicate([](const FString& Key) { return Key.Equals(TEXT("DelayChangeNotificationWhiteTyping"), ESearchCase::CaseSensitive); }));
	EXPECT_TRUE(DecorateKeys.ContainsByPredicate([](const FString& Key) { return Key.Equals(TEXT("HighlightText"), ESearchCase::CaseSensitive); }));
	// Equals with CaseSensitive pins the exact spelling, whatever case rule the lookup functions
	// apply.
	EXPECT_TRUE(TypeKeys.ContainsByPredicate([](const FString& Key) { return Key.Equals(TEXT("SListView<MultiColumn>"), ESearchCase::CaseSensitive); }));
}

namespace
{
	// One row per key, holding the expected answer of IsDecorateKey, IsID, IsSlots, IsBehavior and
	// IsSupportedWidget, in the order the loop checks them.
	struct FKeyCase
	{
		const char* Key;
		bool bDecorate;
		bool bID;
		bool bSlots;
		bool bBehavior;
		bool bWidget;
	};

	// Read across the rows: IsID, IsDecorateKey and IsSupportedWidget ignore case, while IsSlots
	// and IsBehavior do not. A trailing space never matches, and the empty key matches nothing.
	// SSpinBox<NumericType> is not a supported widget, though it has inborn keys below.
	const FKeyCase KeyCases[] = {
		// Key                                  Decorate ID     Slots  Content Widget
		{ "Aka",                                 false, true,  false, false, false },
		{ "aka",                                 false, true,  false, false, false },
		{ "AKA",                                 false, true,  false, false, false },
		{ "Aka ",                                false, false, false, false, false },
		{ "Slots",                               false, false, true,  false, false },
		{ "slots",                               false, false, false, false, false },
		{ "SLOTS",                               false, false, false, false, false },
		{ "Content",                             false, false, false, true,  false },
		{ "content",                             false, false, false, false, false },
		{ "SButton",                             false, false, false, false, true },
		{ "sbutton",                             false, false, false, false, true },
		{ "SButton ",                            false, false, false, false, false },
		{ "SListView<MultiColumn>",              false, false, false, false, true },
		{ "slistview<multicolumn>",              false, false, false, false, true },
		{ "SListViewMultiColumn",                false, false, false, false, false },
		{ "SDetailsView",                        false, false, false, false, true },
		{ "SSpinBox<NumericType>",               false, false, false, false, false },
		{ "HighlightText",                       true,  false, false, false, false },
		{ "HighLightText",                       true,  false, false, false, false },
		{ "highlighttext",                       true,  false, false, false, false },
		{ "DelayChangeNotificationWhiteTyping",  true,  false, false, false, false },
		{ "DelayChangeNotificationWhileTyping",  false, false, false, false, false },
		{ "Text",                                true,  false, false, false, false },
		{ "BodyContent",                         true,  false, false, false, false },
		{ "OnTick",                              true,  false, false, false, false },
		{ "Padding ",                            false, false, false, false, false },
		{ "OnClick",                             false, false, false, false, false },
		{ "",                                    false, false, false, false, false },
	};
}

TEST(MimicKeywords, KeyTestsFollowTheirCaseRules)
{
	for (const FKeyCase& Case : KeyCases)
	{
		// SCOPED_TRACE names the key on any failure of the five checks below, so they need not
		// stream it themselves.
		SCOPED_TRACE(Case.Key);
		EXPECT_EQ(IsDecorateKey(Case.Key), Case.bDecorate);
		EXPECT_EQ(IsID(Case.Key), Case.bID);
		EXPECT_EQ(IsSlots(Case.Key), Case.bSlots);
		EXPECT_EQ(IsBehavior(Case.Key), Case.bBehavior);
		EXPECT_EQ(IsSupportedWidget(Case.Key), Case.bWidget);
	}
}

TEST(MimicKeywords, ContentTypesAreTheFiveSingleChildWidgets)
{
	// Whole names match in any case, while a longer name or a trailing space does not (SBorderX,
	// "SBorder ").
	for (const char* Type : { "SBorder", "SCheckBox", "SBox", "SHeader", "SButton", "sbox", "SBUTTON" })
	{
		EXPECT_TRUE(IsSupportContent(Type)) << Type;
	}
	for (const char* Type : { "SScrollBox", "SBorderX", "SBorder ", "SVerticalBox", "" })
	{
		EXPECT_FALSE(IsSupportContent(Type)) << Type;
	}
}

namespace
{
	// The expected IsInbornDecorate answer for one widget type and key.
	struct FInbornCase
	{
		const char* Type;
		const char* Key;
		bool bExpected;
	};

	// Templated list and tree views match whatever their argument, but SSpinBox matches only as
	// SSpinBox<NumericType>. SComboBox and SHeaderRow accept any key, even an empty one. Some
	// keys, such as OnTick, hold for any type, including the empty one, while an empty key with
	// SBox is refused.
	const FInbornCase InbornCases[] = {
		{ "SButton", "OnClick", true },
		{ "SBUTTON", "ONCLICK", true },
		{ "sbutton", "onclick", true },
		{ "SButtonX", "OnClick", false },
		{ "SButton", "Style", false },
		{ "SListView<TSharedPtr<TArray<FString>>>", "RichText", true },
		{ "SListView<TSharedPtr<FString>>", "EnableAnimatedScrolling", true },
		{ "SSpinBox<NumericType>", "value", true },
		{ "SSpinBox<NumericType>", "OnValueChanged", true },
		{ "SSpinBox<float>", "Value", false },
		{ "SSpinBox", "Value", false },
		{ "SSpinBox", "MinValue", false },
		{ "SComboBox<TSharedPtr<FString>>", "", true },
		{ "SComboBox<TSharedPtr<FString>>", "Anything", true },
		{ "SHeaderRow", "Whatever", true },
		{ "SHeaderRow", "", true },
		{ "SBox", "OptionSource", true },
		{ "SBox", "OptionsSource", false },
		{ "SBox", "columns", true },
		{ "SBox", "OnTick", true },
		{ "", "OnTick", true },
		{ "SBox", "", false },
		{ "", "", false },
		{ "SEditableText", "OnContextMenuOpening", false },
		{ "SEditableTextBox", "OnContextMenuOpening", true },
		{ "SEditableTextBox", "Marshaller", true },
		{ "SColorPicker", "UseSRGB", false },
		{ "SColorBlockPlus", "UseSRGB", true },
		{ "SGridPanel", "Column_Row", true },
		{ "SGridPanel", "Column_Row ", false },
		{ "SUniformGridPanel", "column_row", true },
		{ "SSplitter", "ResizeMode", true },
		{ "SSplitter", "MinSizeValue", true },
		{ "STreeView<TSharedPtr<FString>>", "TreeItemsSource", true },
		{ "STreeView<TSharedPtr<FString>>", "TreeItemSource", true },
		{ "STreeView<TSharedPtr<FString>>", "TreeItemParentIndices", true },
		{ "SMultiLineEditableTextBox", "AlwaysShowScrollbars", true },
		{ "SMultiLineEditableTextBox", "Padding", true },
		{ "SMultiLineEditableText", "AlwaysShowScrollbars", false },
		{ "SRichTextBlock", "DecoratorStyleSet", true },
		{ "SRichTextBlock", "Margin", false },
		{ "SHeader", "FillWidth", true },
		{ "SHorizontalBox", "FillHeight", false },
		{ "SVerticalBox", "FillHeight", true },
		{ "SCheckBox", "IsChecked", true },
		{ "SCheckBox", "VAlign", false },
		{ "SSearchBox", "DelayChangeNotificationWhiteTyping", true },
		{ "SSearchBox", "DelayChangeNotificationWhileTyping", false },
		{ "SBreadcrumbTrail<ItemType>", "OnCrumbClick", true },
		{ "SBreadcrumbTrail<FString>", "ButtonContentPadding", true },
		{ "SImage", "DesiredSizeOverride", true },
		{ "SCanvas", "Size", true },
		{ "SDropTarget", "OnDrop", true },
		{ "SUniformWrapPanel", "EvenRowDistribution", true },
		{ "SProgressBar", "Percent", true },
		{ "SThrobber", "NumPieces", true },
		{ "SSlider", "Locked", true },
		{ "SHyperlink", "OnNavigate", true },
		{ "SExpandableArea", "OnAreaExpansionChanged", true },
		{ "SComboButton", "Foreground", true },
		{ "SSeparator", "Thickness", true },
		{ "SBorder", "BorderImage", true },
		{ "STextBlock", "Text", false },
		{ "SOverlay", "Padding", false },
	};
}

TEST(MimicKeywords, InbornKeysFollowTheTypeTable)
{
	for (const FInbornCase& Case : InbornCases)
	{
		// A fresh capture per case shows that none of these lookups writes a log line.
		FTestLogCapture Log;
		EXPECT_EQ(IsInbornDecorate(Case.Type, Case.Key), Case.bExpected) << Case.Type << " / " << Case.Key;
		EXPECT_TRUE(Lines(Log).empty()) << Case.Type << " / " << Case.Key;
	}
}

TEST(MimicKeywords, OldListSelectionKeyIsAcceptedWithADeprecationWarning)
{
	// The expected line carries the category and verbosity ahead of the message, so the whole
	// warning is compared.
	const std::vector<std::string> Warning = {
		"VadadiDO Warning: Key words \"OnSelectedChanged\" as been deprecated, Please use \"OnSelectionChanged\" instead." };
	{
		FTestLogCapture Log;
		EXPECT_TRUE(IsInbornDecorate(TEXT("SListView<TSharedPtr<FString>>"), TEXT("OnSelectedChanged")));
		EXPECT_EQ(Lines(Log), Warning);
	}
	{
		FTestLogCapture Log;
		// A lower-cased type and key are still accepted and warned about, and the repeat call
		// warns again, so two calls give two lines.
		EXPECT_TRUE(IsInbornDecorate(TEXT("slistview<TSharedPtr<FString>>"), TEXT("onselectedchanged")));
		EXPECT_TRUE(IsInbornDecorate(TEXT("SListView<TSharedPtr<FString>>"), TEXT("OnSelectedChanged")));
		EXPECT_EQ(Lines(Log).size(), 2u);
	}
	{
		FTestLogCapture Log;
		// The tree view does not take the old key, so it is refused and no deprecation warning is
		// written.
		EXPECT_FALSE(IsInbornDecorate(TEXT("STreeView<TSharedPtr<FString>>"), TEXT("OnSelectedChanged")));
		EXPECT_TRUE(Lines(Log).empty());
	}
}
