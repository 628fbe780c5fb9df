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

namespace
{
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

	// Widget type to the keys consumed for it; KeyIndex files them under their keys once.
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

	// Every key of the tables with what it is, and what the inborn rows say apart from their keys:
	// the type name beginnings under which any key counts, and the old list selection key.
	struct FKeyIndex
	{
		TMap<FString, FMimicKey> Keys;
		TArray<FString> AnyKeyPrefixes;
		FString DeprecatedPrefix;
		FString DeprecatedKey;

		FKeyIndex()
		{
			for (const FString& Key : DecorateKeys)
			{
				Keys.FindOrAdd(Key).bDecorate = true;
			}
			Keys.FindOrAdd(TEXT("Aka")).bID = true;
			for (const FMimicWidgetType& Type : GetMimicWidgetTypes())
			{
				Keys.FindOrAdd(Type.Key).WidgetType = &Type;
			}
			Keys.FindOrAdd(AnyTypeKey).bInbornForAnyType = true;
			for (const FInbornRow& Row : InbornRows)
			{
				AddRow(Row);
			}
		}

		void AddRow(const FInbornRow& Row)
		{
			switch (Row.Kind)
			{
			case EInbornRowKind::Equals:
				for (const FString& Key : Row.Keys)
				{
					for (const FString& Type : Row.Types)
					{
						Keys.FindOrAdd(Key).InbornTypes.AddUnique(FName(Type));
					}
				}
				break;
			case EInbornRowKind::Prefix:
				for (const FString& Key : Row.Keys)
				{
					Keys.FindOrAdd(Key).InbornTypePrefixes.Append(Row.Types);
				}
				break;
			case EInbornRowKind::PrefixOrKey:
				AnyKeyPrefixes.Append(Row.Types);
				for (const FString& Key : Row.Keys)
				{
					Keys.FindOrAdd(Key).bInbornForAnyType = true;
				}
				break;
			case EInbornRowKind::DeprecatedSelectionKey:
				DeprecatedPrefix = Row.Types[0];
				DeprecatedKey = Row.Keys[0];
				break;
			}
		}

		// The type name as text only for the beginnings, after the tests by name.
		bool Holds(FName WidgetTypeName, const FMimicKey* Entry) const
		{
			if (Entry && (Entry->bInbornForAnyType || Entry->InbornTypes.Contains(WidgetTypeName)))
			{
				return true;
			}
			const FString TypeText = WidgetTypeName.ToString();
			for (const FString& Prefix : AnyKeyPrefixes)
			{
				if (TypeText.StartsWith(Prefix, ESearchCase::IgnoreCase))
				{
					return true;
				}
			}
			if (Entry)
			{
				for (const FString& Prefix : Entry->InbornTypePrefixes)
				{
					if (TypeText.StartsWith(Prefix, ESearchCase::IgnoreCase))
					{
						return true;
					}
				}
			}
			return false;
		}
	};

	const FKeyIndex& KeyIndex()
	{
		static const FKeyIndex Index;
		return Index;
	}
}

const FMimicKey* FindMimicKey(const FString& Key)
{
	return KeyIndex().Keys.Find(Key);
}

TArray<FString> GetMimicKeyNames()
{
	TArray<FString> Names;
	KeyIndex().Keys.GetKeys(Names);
	return Names;
}

bool IsDecorateKey(const FString& Key)
{
	const FMimicKey* Entry = FindMimicKey(Key);
	return Entry && Entry->bDecorate;
}

bool IsID(const FString& Key)
{
	static const FString IDKey(TEXT("Aka"));
	return Key.Equals(IDKey, ESearchCase::IgnoreCase);
}

bool IsSlots(const FString& Key)
{
	static const FString SlotsKey(TEXT("Slots"));
	return Key.Equals(SlotsKey, ESearchCase::CaseSensitive);
}

bool IsBehavior(const FString& Key)
{
	static const FString ContentKey(TEXT("Content"));
	return Key.Equals(ContentKey, ESearchCase::CaseSensitive);
}

bool IsInbornDecorate(const FString& WidgetTypeName, const FString& Key)
{
	return IsInbornDecorate(FName(WidgetTypeName), Key, FindMimicKey(Key));
}

bool IsInbornDecorate(FName WidgetTypeName, const FString& Key, const FMimicKey* KeyEntry)
{
	const FKeyIndex& Index = KeyIndex();
	// A list view given the old selection key is told so, and the key still counts.
	if (Key == Index.DeprecatedKey && WidgetTypeName.ToString().StartsWith(Index.DeprecatedPrefix, ESearchCase::IgnoreCase))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Key words \"OnSelectedChanged\" as been deprecated, Please use \"OnSelectionChanged\" instead."));
	}
	return Index.Holds(WidgetTypeName, KeyEntry);
}
