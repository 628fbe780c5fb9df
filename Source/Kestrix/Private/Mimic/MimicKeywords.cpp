#include "Mimic/MimicKeywords.h"
#include "Kestrix.h"

const TArray<FString> DecorateKeys = {
	TEXT("Text"), TEXT("HAlign"), TEXT("VAlign"), TEXT("FillColumn"), TEXT("Padding"), TEXT("ColorAndOpacity"),
	TEXT("WidthOverride"), TEXT("HeightOverride"), TEXT("MinDesiredWidth"), TEXT("MaxDesiredWidth"),
	TEXT("MinDesiredHeight"), TEXT("MaxDesiredHeight"), TEXT("AutoHeight"), TEXT("AutoWidth"), TEXT("ContentPadding"),
	TEXT("Orientation"), TEXT("Thickness"), TEXT("Font"), TEXT("Justification"), TEXT("ShadowOffset"),
	TEXT("ShadowColorAndOpacity"), TEXT("TextStyle"), TEXT("HintText"), TEXT("IsReadOnly"),
	TEXT("SelectAllTextWhenFocused"), TEXT("AutoWrapText"), TEXT("CheckBoxStyle"), TEXT("FillWidth"), TEXT("FillHeight"),
	TEXT("ItemHeight"), TEXT("Margin"), TEXT("IsChecked"), TEXT("ToolTipText"), TEXT("OnTextChanged"),
	TEXT("OnTextCommitted"), TEXT("DelayChangeNotificationWhiteTyping"), TEXT("Visibility"), TEXT("Size"),
	TEXT("ButtonColorAndOpacity"), TEXT("ForegroundColor"), TEXT("MinDesiredSlotWidth"), TEXT("MinDesiredSlotHeight"),
	TEXT("MaxDesiredSlotWidth"), TEXT("MaxDesiredSlotHeight"), TEXT("SlotPadding"), TEXT("ImagePath"),
	TEXT("ImagePathInPlugin"), TEXT("ButtonContent"),
	TEXT("OnGetMenuContent"), TEXT("HasDownArrow"), TEXT("HighlightText"), TEXT("WrapTextAt"), TEXT("WrappingPolicy"),
	TEXT("LineHeightPercentage"), TEXT("Marshaller"), TEXT("RichText"), TEXT("DecoratorStyleSet"), TEXT("ButtonStyle"),
	TEXT("Style"), TEXT("Position"), TEXT("EnableAnimatedScrolling"), TEXT("OnTick"), TEXT("BorderBackgroundColor"),
	TEXT("BorderImage"), TEXT("BodyBorderImage"), TEXT("HeaderPadding"), TEXT("AllowAnimatedTransition"),
	TEXT("InitiallyCollapsed"), TEXT("MinWidth"), TEXT("HeaderContent"), TEXT("BodyContent"),
};

const TArray<FString> SupportedWidgetTypes = {
	TEXT("SMultiLineEditableText"), TEXT("SRichTextBlock"), TEXT("SColorBlock"), TEXT("SColorWheel"), TEXT("SImage"),
	TEXT("SProgressBar"), TEXT("SSpacer"), TEXT("SSlider"), TEXT("STextBlock"), TEXT("SBox"), TEXT("SCanvas"),
	TEXT("SGridPanel"), TEXT("SUniformGridPanel"), TEXT("SOverlay"), TEXT("SUniformWrapPanel"), TEXT("SSplitter"),
	TEXT("SHorizontalBox"), TEXT("SVerticalBox"), TEXT("SComboButton"), TEXT("SComboBox"), TEXT("SEditableText"),
	TEXT("SHeader"), TEXT("SBreadcrumbTrail"), TEXT("SCheckBox"), TEXT("SColorPicker"), TEXT("SDropTarget"),
	TEXT("SScrollBox"), TEXT("SSpinBox"), TEXT("SThrobber"), TEXT("SExpandableArea"), TEXT("SBorder"), TEXT("SHeaderRow"),
	TEXT("SSeparator"), TEXT("SButton"), TEXT("SHyperlink"), TEXT("SMultiLineEditableTextBox"), TEXT("SEditableTextBox"),
	TEXT("SSearchBox"), TEXT("SListView"), TEXT("SListView<MultiColumn>"), TEXT("STreeView"), TEXT("SDetailsView"),
};

namespace
{
	const TCHAR* const ContentWidgetTypes[] = { TEXT("SBorder"), TEXT("SCheckBox"), TEXT("SBox"), TEXT("SHeader"), TEXT("SButton") };

	enum class EInbornRowKind
	{
		// The type name equals one of the row's types and the key one of its keys.
		Equals,
		// The type name begins with the row's type and the key equals one of its keys.
		Prefix,
		// The type name begins with the row's type, or the key equals the row's key.
		PrefixOrKey,
		// Not a test: a list view given the old selection key gets a deprecation warning.
		DeprecatedSelectionKey,
	};

	struct FInbornRow
	{
		EInbornRowKind Kind;
		TArray<FString> Types;
		TArray<FString> Keys;
	};

	// Widget type to the keys consumed for it, tested in this order.
	const TArray<FInbornRow> InbornRows = {
		{ EInbornRowKind::Equals, { TEXT("SGridPanel") }, { TEXT("Column_Row") } },
		{ EInbornRowKind::Equals, { TEXT("SUniformGridPanel") }, { TEXT("Column_Row") } },
		{ EInbornRowKind::Equals, { TEXT("SSpinBox<NumericType>") },
			{ TEXT("Type"), TEXT("MinValue"), TEXT("MaxValue"), TEXT("MinSliderValue"), TEXT("MaxSliderValue"), TEXT("Delta"), TEXT("Value"), TEXT("OnValueChanged") } },
		{ EInbornRowKind::Equals, { TEXT("SButton") }, { TEXT("OnClick"), TEXT("ButtonColorAndOpacity"), TEXT("ButtonStyle"), TEXT("TextStyle") } },
		{ EInbornRowKind::Equals, { TEXT("SComboButton") },
			{ TEXT("ButtonColorAndOpacity"), TEXT("ButtonContent"), TEXT("HAlign"), TEXT("VAlign"), TEXT("Foreground"), TEXT("OnGetMenuContent"),
				TEXT("HasDownArrow"), TEXT("ContentPadding"), TEXT("ButtonStyle"), TEXT("ForegroundColor") } },
		{ EInbornRowKind::Equals, { TEXT("SExpandableArea") },
			{ TEXT("BorderImage"), TEXT("BodyBorderImage"), TEXT("Padding"), TEXT("HeaderPadding"), TEXT("AllowAnimatedTransition"),
				TEXT("InitiallyCollapsed"), TEXT("MinWidth"), TEXT("HeaderContent"), TEXT("BodyContent"), TEXT("OnAreaExpansionChanged") } },
		{ EInbornRowKind::Equals, { TEXT("SSplitter") }, { TEXT("ResizeMode"), TEXT("PhysicalSplitterHandleSize") } },
		{ EInbornRowKind::Equals, { TEXT("SBorder") }, { TEXT("BorderImage") } },
		{ EInbornRowKind::Equals, { TEXT("SSeparator") }, { TEXT("Orientation"), TEXT("Thickness") } },
		{ EInbornRowKind::Equals, { TEXT("SVerticalBox") }, { TEXT("AutoHeight"), TEXT("VAlign"), TEXT("HAlign"), TEXT("FillHeight") } },
		{ EInbornRowKind::Equals, { TEXT("SHorizontalBox"), TEXT("SHeader") }, { TEXT("AutoWidth"), TEXT("VAlign"), TEXT("HAlign"), TEXT("FillWidth") } },
		{ EInbornRowKind::Equals, { TEXT("SSplitter") }, { TEXT("Value"), TEXT("MinSizeValue") } },
		{ EInbornRowKind::Equals, { TEXT("SCheckBox") }, { TEXT("HAlign"), TEXT("Padding"), TEXT("OnCheckStateChanged"), TEXT("CheckBoxStyle"), TEXT("IsChecked") } },
		{ EInbornRowKind::PrefixOrKey, { TEXT("SComboBox") }, { TEXT("OptionSource") } },
		{ EInbornRowKind::PrefixOrKey, { TEXT("SHeaderRow") }, { TEXT("Columns") } },
		{ EInbornRowKind::DeprecatedSelectionKey, { TEXT("SListView") }, { TEXT("OnSelectedChanged") } },
		{ EInbornRowKind::Prefix, { TEXT("SListView") },
			{ TEXT("ItemHeight"), TEXT("ListItemsSource"), TEXT("OnSelectedChanged"), TEXT("OnSelectionChanged"), TEXT("OnContextMenuOpening"),
				TEXT("OnMouseButtonDoubleClick"), TEXT("RichText"), TEXT("EnableAnimatedScrolling") } },
		{ EInbornRowKind::Prefix, { TEXT("STreeView") },
			{ TEXT("ItemHeight"), TEXT("TreeItemsSource"), TEXT("OnSelectionChanged"), TEXT("OnContextMenuOpening"), TEXT("OnMouseButtonDoubleClick") } },
		{ EInbornRowKind::Equals, { TEXT("SEditableTextBox"), TEXT("SEditableText"), TEXT("SMultiLineEditableText"), TEXT("SMultiLineEditableTextBox") },
			{ TEXT("OnTextCommitted"), TEXT("OnTextChanged"), TEXT("Marshaller") } },
		{ EInbornRowKind::Equals, { TEXT("SEditableTextBox") }, { TEXT("OnContextMenuOpening") } },
		{ EInbornRowKind::Equals, { TEXT("SRichTextBlock"), TEXT("SMultiLineEditableText"), TEXT("SMultiLineEditableTextBox") }, { TEXT("Marshaller") } },
		{ EInbornRowKind::Equals, { TEXT("SRichTextBlock") }, { TEXT("DecoratorStyleSet") } },
		{ EInbornRowKind::Equals, { TEXT("SMultiLineEditableText"), TEXT("SMultiLineEditableTextBox") }, { TEXT("Margin"), TEXT("Padding") } },
		{ EInbornRowKind::Equals, { TEXT("SMultiLineEditableTextBox") }, { TEXT("AlwaysShowScrollbars") } },
		{ EInbornRowKind::Prefix, { TEXT("SBreadcrumbTrail") }, { TEXT("Type"), TEXT("OnCrumbClick"), TEXT("ButtonContentPadding") } },
		{ EInbornRowKind::Equals, { TEXT("SSearchBox") }, { TEXT("OnTextChanged"), TEXT("OnTextCommitted"), TEXT("DelayChangeNotificationWhiteTyping") } },
		{ EInbornRowKind::Equals, { TEXT("SHyperlink") }, { TEXT("Style"), TEXT("Text"), TEXT("ToolTipText"), TEXT("OnNavigate") } },
		{ EInbornRowKind::Equals, { TEXT("SThrobber") }, { TEXT("Animate"), TEXT("NumPieces") } },
		{ EInbornRowKind::Equals, { TEXT("SSlider") }, { TEXT("Value"), TEXT("Locked"), TEXT("OnValueChanged") } },
		{ EInbornRowKind::Equals, { TEXT("SProgressBar") }, { TEXT("FillType"), TEXT("Percent") } },
		{ EInbornRowKind::Equals, { TEXT("SImage") },
			{ TEXT("ImagePath"), TEXT("ImagePathInPlugin"), TEXT("Image"), TEXT("OnMouseButtonDown"), TEXT("DesiredSizeOverride"),
				TEXT("OnMouseEnter"), TEXT("OnMouseMove"), TEXT("OnMouseLeave") } },
		{ EInbornRowKind::Prefix, { TEXT("STreeView") }, { TEXT("TreeItemSource"), TEXT("TreeItemParentIndices") } },
		{ EInbornRowKind::Prefix, { TEXT("SColorBlock") },
			{ TEXT("Color"), TEXT("UseSRGB"), TEXT("ColorIsHSV"), TEXT("ShowBackgroundForAlpha"), TEXT("Size"), TEXT("OnMouseButtonDown") } },
		{ EInbornRowKind::Equals, { TEXT("SCanvas") }, { TEXT("Position"), TEXT("Size") } },
		{ EInbornRowKind::Equals, { TEXT("SDropTarget") }, { TEXT("OnDrop") } },
		{ EInbornRowKind::Equals, { TEXT("SUniformWrapPanel") }, { TEXT("EvenRowDistribution") } },
	};

	// The key accepted for every widget type when no row holds.
	const TCHAR* const AnyTypeKey = TEXT("OnTick");

	bool TypeBeginsWithAny(const FString& WidgetTypeName, const TArray<FString>& Prefixes)
	{
		return Prefixes.ContainsByPredicate([&WidgetTypeName](const FString& Prefix) { return WidgetTypeName.StartsWith(Prefix, ESearchCase::IgnoreCase); });
	}

	bool RowHolds(const FInbornRow& Row, const FString& WidgetTypeName, const FString& Key)
	{
		switch (Row.Kind)
		{
		case EInbornRowKind::Equals:
			return Row.Types.Contains(WidgetTypeName) && Row.Keys.Contains(Key);
		case EInbornRowKind::Prefix:
			return TypeBeginsWithAny(WidgetTypeName, Row.Types) && Row.Keys.Contains(Key);
		case EInbornRowKind::PrefixOrKey:
			return TypeBeginsWithAny(WidgetTypeName, Row.Types) || Row.Keys.Contains(Key);
		case EInbornRowKind::DeprecatedSelectionKey:
			if (TypeBeginsWithAny(WidgetTypeName, Row.Types) && Row.Keys.Contains(Key))
			{
				UE_LOG(VadadiDO, Warning, TEXT("Key words \"OnSelectedChanged\" as been deprecated, Please use \"OnSelectionChanged\" instead."));
			}
			return false;
		}
		return false;
	}
}

bool IsDecorateKey(const FString& Key)
{
	return DecorateKeys.Contains(Key);
}

bool IsID(const FString& Key)
{
	return Key == TEXT("Aka");
}

bool IsSlots(const FString& Key)
{
	return Key.Equals(TEXT("Slots"), ESearchCase::CaseSensitive);
}

bool IsBehavior(const FString& Key)
{
	return Key.Equals(TEXT("Content"), ESearchCase::CaseSensitive);
}

bool IsSupportedWidget(const FString& Key)
{
	return SupportedWidgetTypes.Contains(Key);
}

bool IsSupportContent(FString WidgetTypeName)
{
	for (const TCHAR* ContentType : ContentWidgetTypes)
	{
		if (WidgetTypeName == ContentType)
		{
			return true;
		}
	}
	return false;
}

bool IsInbornDecorate(const FString& WidgetTypeName, const FString& Key)
{
	for (const FInbornRow& Row : InbornRows)
	{
		if (RowHolds(Row, WidgetTypeName, Key))
		{
			return true;
		}
	}
	return Key == AnyTypeKey;
}
