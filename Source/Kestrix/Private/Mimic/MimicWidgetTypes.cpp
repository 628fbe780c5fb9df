/*
 * Maps the JSON widget type keys to their builders, and maps a built widget's reported type name
 * back to the same row. TypeTable is one static array of FMimicWidgetType rows. Each row gives a
 * key, a builder adapter, traits, an optional content setter, the classes the row creates, and the
 * keys and events its builder reads. FWidgetTypeIndex indexes those rows by reported name, once,
 * on first use. BuildWidgetOfType finds a row from a key through FindMimicKey and calls the row's
 * builder with an FMimicBuildCall; the query functions start from a widget's GetType and answer
 * through the index.
 */
#include "Mimic/MimicWidgetTypes.h"
#include "CommandPlaceholders.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "IDetailsView.h"
#include "SDropTarget.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCanvas.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Colors/SColorBlock.h"
#include "Widgets/Colors/SColorPicker.h"
#include "Widgets/Colors/SColorWheel.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SComboBox.h"
#include "Widgets/Input/SComboButton.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Input/SSlider.h"
#include "Widgets/Input/SSpinBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Layout/SHeader.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"
#include "Widgets/Navigation/SBreadcrumbTrail.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Text/SMultiLineEditableText.h"
#include "Widgets/Text/SRichTextBlock.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Views/SHeaderRow.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"
#include <type_traits>

namespace
{
	// The builders by the inputs they take: the widget object alone, with the path and host, with
	// the host, or with the path, depth and host.
	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>)>
	TSharedPtr<SWidget> WithObject(const FMimicBuildCall& Call)
	{
		// Each adapter is instantiated once per builder as a template argument, so every row's
		// Builder is a plain function pointer with one signature; the TSharedRef result widens to
		// TSharedPtr.
		return Builder(Call.WidgetObject);
	}

	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>, FString, SMimicWidget*)>
	TSharedPtr<SWidget> WithObjectPathHost(const FMimicBuildCall& Call)
	{
		// Parent and Depth are dropped; only the builders that take Depth are passed it.
		return Builder(Call.WidgetObject, Call.ParentPath, Call.Host);
	}

	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>, SMimicWidget*)>
	TSharedPtr<SWidget> WithObjectHost(const FMimicBuildCall& Call)
	{
		return Builder(Call.WidgetObject, Call.Host);
	}

	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>, FString, int32, SMimicWidget*)>
	TSharedPtr<SWidget> WithObjectPathDepthHost(const FMimicBuildCall& Call)
	{
		return Builder(Call.WidgetObject, Call.ParentPath, Call.Depth, Call.Host);
	}

	void WarnUnsupportedType(const FMimicBuildCall& Call, const FString& TypeText)
	{
		// Depth sets the indentation of the log line, as in the other build messages.
		UE_LOG(Mimic, Warning, TEXT("%sSpinBox of type: %s not implement"), *TabIndent(Call.Depth), *TypeText);
	}

	// "Type" "float" builds the float spin box, "int" or "integer" the integer one, ignoring case.
	// Without "Type" nothing is built, silently.
	TSharedPtr<SWidget> BuildSpinBoxOfType(const FMimicBuildCall& Call)
	{
		// Presence is checked before GetStringField, so an absent "Type" returns null without a
		// log line.
		if (!Call.WidgetObject->HasField(TEXT("Type")))
		{
			return nullptr;
		}
		const FString TypeText = Call.WidgetObject->GetStringField(TEXT("Type"));
		// Example: "Float" and "FLOAT" both match here; "double" matches neither branch and is
		// warned about below.
		if (TypeText.Equals(TEXT("float"), ESearchCase::IgnoreCase))
		{
			return ParseSSpinBox<float>(Call.WidgetObject, Call.Host);
		}
		if (TypeText.Equals(TEXT("int"), ESearchCase::IgnoreCase) || TypeText.Equals(TEXT("integer"), ESearchCase::IgnoreCase))
		{
			return ParseSSpinBox<int32>(Call.WidgetObject, Call.Host);
		}
		WarnUnsupportedType(Call, TypeText);
		return nullptr;
	}

	// "Type" in small letters: "string" or "str" builds string crumbs, "integer" or "int"
	// integer crumbs. Without "Type" nothing is built, silently.
	TSharedPtr<SWidget> BuildBreadcrumbTrailOfType(const FMimicBuildCall& Call)
	{
		if (!Call.WidgetObject->HasField(TEXT("Type")))
		{
			return nullptr;
		}
		// Lower-casing once and then comparing exactly matches in the same case-insensitive way as
		// the spin box, e.g. "STR" becomes "str".
		const FString TypeText = Call.WidgetObject->GetStringField(TEXT("Type")).ToLower();
		if (TypeText.Equals(TEXT("string")) || TypeText.Equals(TEXT("str")))
		{
			return ParseSBreadcrumbTrail<FString>(Call.WidgetObject, Call.Host);
		}
		if (TypeText.Equals(TEXT("integer")) || TypeText.Equals(TEXT("int")))
		{
			// The table registers this class under the reported name "SBreadcrumbTrail<ItemType>",
			// not under its template argument.
			return ParseSBreadcrumbTrail<int32>(Call.WidgetObject, Call.Host);
		}
		WarnUnsupportedType(Call, TypeText);
		return nullptr;
	}

	// A header row belongs to a list or tree view, whose builder builds it with the shared null
	// widget as parent; written anywhere else it builds nothing, silently.
	TSharedPtr<SWidget> BuildHeaderRowOfView(const FMimicBuildCall& Call)
	{
		// The test is identity with the shared null widget: a view's builder passes
		// SNullWidget::NullWidget as Parent, while a header row written in ordinary JSON arrives
		// with its real parent and gets null here.
		if (Call.Parent != SNullWidget::NullWidget)
		{
			return nullptr;
		}
		return ParseSHeaderRow(Call.WidgetObject);
	}

	template <typename WidgetType>
	bool SetSingleContent(SWidget& Parent, const TSharedRef<SWidget>& Child)
	{
		// Returns whether the parent is of WidgetType; SetContent replaces any earlier child, so
		// only the last child given stays.
		WidgetType* Typed = CastWidget<WidgetType>(Parent);
		if (Typed)
		{
			Typed->SetContent(Child);
		}
		return Typed != nullptr;
	}

	// The middle of a header (between its two separator lines) holds its content.
	bool SetHeaderContent(SWidget& Parent, const TSharedRef<SWidget>& Child)
	{
		SHeader* Header = CastWidget<SHeader>(Parent);
		if (!Header)
		{
			return false;
		}
		// Slot 1 is the middle of the header's line, content, line arrangement; it is removed and
		// a new slot inserted at the same index, so a second call replaces the earlier content.
		Header->RemoveSlot(Header->GetChildren()->GetChildAt(1));
		Header->InsertSlot(1)
			.AutoWidth()
			.Padding(4.0f)
			[
				Child
			];
		return true;
	}

	template <typename NumericType>
	bool IsSpinBoxOfKind(const SWidget& Widget)
	{
		// ParseSSpinBox attaches this metadata. Both spin box classes report one type name, so
		// only the metadata tells them apart; a spin box without it matches neither kind.
		const TSharedPtr<FMimicSpinBoxKind> Kind = Widget.GetMetaData<FMimicSpinBoxKind>();
		return Kind && Kind->bIsFloat == std::is_same_v<NumericType, float>;
	}

	constexpr EMimicWidgetTraits Compound = EMimicWidgetTraits::Compound;

	using FTypeKeys = TArray<FString>;
	using FTypeEvents = TArray<FMimicEventKey>;

	// A widget's JSON menu ("OnContextMenuOpening", "OnGetMenuContent"): its entries run with the
	// placeholders of a menu entry that has no selection.
	FMimicEventKey TypeMenuEvent(const TCHAR* Key)
	{
		// One placeholder list, integer, float and string arguments, serves every menu key.
		return FMimicEventKey{ Key, { CommandPlaceholder::IntArgs, CommandPlaceholder::FloatArgs, CommandPlaceholder::StrArgs } };
	}

	// The text events of the editable texts and the search box: "%" is the text.
	FTypeEvents TypeTextEvents()
	{
		return { { TEXT("OnTextChanged"), { CommandPlaceholder::Value } }, { TEXT("OnTextCommitted"), { CommandPlaceholder::Value } } };
	}

	FTypeEvents TypeEditableTextEvents()
	{
		FTypeEvents Events = TypeTextEvents();
		Events.Add(TypeMenuEvent(TEXT("OnContextMenuOpening")));
		return Events;
	}

	// The keys of the list views, which are one of each other but the item type.
	FTypeKeys TypeListKeys()
	{
		// "Aka" is read because the items are stored under the view's WidgetPath together with its
		// Aka name.
		return { TEXT("ListItemsSource"), TEXT("ItemHeight"), TEXT("EnableAnimatedScrolling"), TEXT("RichText"), TEXT("SHeaderRow"), TEXT("Aka") };
	}

	FTypeEvents TypeItemEvents(const TArray<FString>& Placeholders, bool bOldSelectionKey)
	{
		// bOldSelectionKey adds "OnSelectedChanged" as a second spelling of the selection event;
		// only the string list row passes true.
		FTypeEvents Events = { { TEXT("OnSelectionChanged"), Placeholders } };
		if (bOldSelectionKey)
		{
			Events.Add({ TEXT("OnSelectedChanged"), Placeholders });
		}
		Events.Add({ TEXT("OnMouseButtonDoubleClick"), Placeholders });
		Events.Add(TypeMenuEvent(TEXT("OnContextMenuOpening")));
		return Events;
	}

	// A row whose widgets are of one class. The reported name is the key unless given.
	template <typename WidgetType, EMimicWidgetTraits Traits = EMimicWidgetTraits::None>
	FMimicWidgetType TypeRow(const TCHAR* Key, FMimicTypeBuilder Builder, FTypeKeys OwnKeys, FTypeEvents Events, FMimicContentSetter SetContent = nullptr,
		const TCHAR* ReportedName = nullptr)
	{
		// A row marked Compound must name an SCompoundWidget subclass, because IsWidgetOfClass
		// answers a query for SCompoundWidget from this trait alone.
		static_assert(!EnumHasAnyFlags(Traits, Compound) || std::is_base_of_v<SCompoundWidget, WidgetType>, "a compound type is a compound widget");
		// One class per row here; the spin box and breadcrumb rows list two classes and are
		// written out directly. ReportedName falls back to the key, e.g. "SBox", while template
		// classes pass the name their GetType reports, e.g. "SListView<TSharedPtr<FString>>".
		return FMimicWidgetType{ Key, Builder, Traits, SetContent, { MimicWidgetClass<WidgetType>(ReportedName ? ReportedName : Key) },
			MoveTemp(OwnKeys), MoveTemp(Events) };
	}

	// The rows: the type key, its builder, the keys its builder reads and its events. Add a type
	// by adding its row.
	const TArray<FMimicWidgetType>& TypeTable()
	{
		const TCHAR* const Value = CommandPlaceholder::Value;
		// A function-local static, built once on first call; GetMimicWidgetTypes hands out the
		// rows in this order. Only the SBox, SHeader, SCheckBox, SBorder and SButton rows give a
		// content setter; the rest pass none.
		static const TArray<FMimicWidgetType> Table = {
			TypeRow<SMultiLineEditableText>(TEXT("SMultiLineEditableText"), &WithObject<ParseSMultiLineEditableText>,
				{ TEXT("Margin"), TEXT("Marshaller") }, TypeEditableTextEvents()),
			TypeRow<SRichTextBlock>(TEXT("SRichTextBlock"), &WithObject<ParseSRichTextBlock>, { TEXT("DecoratorStyleSet"), TEXT("Marshaller") }, {}),
			TypeRow<SColorBlock>(TEXT("SColorBlock"), &WithObject<ParseSColorBlock>,
				{ TEXT("UseSRGB"), TEXT("ColorIsHSV"), TEXT("ShowBackgroundForAlpha"), TEXT("Color"), TEXT("Size") }, { { TEXT("OnMouseButtonDown"), {} } }),
			TypeRow<SColorWheel>(TEXT("SColorWheel"), &WithObject<ParseSColorWheel>, {}, {}),
			TypeRow<SImage>(TEXT("SImage"), &WithObjectHost<ParseSImage>,
				{ TEXT("ImagePath"), TEXT("ImagePathInPlugin"), TEXT("Image"), TEXT("DesiredSizeOverride"), TEXT("Aka") },
				{ { TEXT("OnMouseButtonDown"), {} }, { TEXT("OnMouseMove"), { CommandPlaceholder::Uv, CommandPlaceholder::MouseFlags } },
					{ TEXT("OnMouseEnter"), { CommandPlaceholder::Uv, CommandPlaceholder::MouseFlags } }, { TEXT("OnMouseLeave"), { CommandPlaceholder::MouseFlags } } }),
			TypeRow<SProgressBar>(TEXT("SProgressBar"), &WithObject<ParseSProgressBar>, { TEXT("FillType"), TEXT("Percent") }, {}),
			TypeRow<SSpacer>(TEXT("SSpacer"), &WithObject<ParseSSpacer>, {}, {}),
			TypeRow<SSlider>(TEXT("SSlider"), &WithObject<ParseSSlider>, { TEXT("Locked"), TEXT("Value") }, { { TEXT("OnValueChanged"), { Value } } }),
			TypeRow<STextBlock>(TEXT("STextBlock"), &WithObject<ParseSTextBlock>, {}, {}),
			TypeRow<SBox>(TEXT("SBox"), &WithObject<ParseSBox>, {}, {}, &SetSingleContent<SBox>),
			TypeRow<SCanvas>(TEXT("SCanvas"), &WithObject<ParseSCanvas>, {}, {}),
			TypeRow<SGridPanel>(TEXT("SGridPanel"), &WithObject<ParseSGridPanel>, { TEXT("FillColumn") }, {}),
			TypeRow<SUniformGridPanel>(TEXT("SUniformGridPanel"), &WithObject<ParseSUniformGridPanel>, {}, {}),
			TypeRow<SOverlay>(TEXT("SOverlay"), &WithObject<ParseSOverlay>, {}, {}),
			TypeRow<SUniformWrapPanel>(TEXT("SUniformWrapPanel"), &WithObject<ParseSUniformWrapPanel>, { TEXT("EvenRowDistribution") }, {}),
			TypeRow<SSplitter>(TEXT("SSplitter"), &WithObject<ParseSSplitter>, { TEXT("ResizeMode"), TEXT("PhysicalSplitterHandleSize") }, {}),
			TypeRow<SHorizontalBox>(TEXT("SHorizontalBox"), &WithObject<ParseSHorizontalBox>, {}, {}),
			TypeRow<SVerticalBox>(TEXT("SVerticalBox"), &WithObject<ParseSVerticalBox>, {}, {}),
			TypeRow<SComboButton>(TEXT("SComboButton"), &WithObjectPathDepthHost<ParseSComboButton>,
				{ TEXT("ButtonContent"), TEXT("HAlign"), TEXT("VAlign"), TEXT("ContentPadding"), TEXT("ForegroundColor"), TEXT("HasDownArrow"),
					TEXT("ButtonStyle"), TEXT("ButtonColorAndOpacity") },
				{ TypeMenuEvent(TEXT("OnGetMenuContent")) }),
			TypeRow<SComboBox<TSharedPtr<FString>>>(TEXT("SComboBox"), &WithObjectPathHost<ParseSComboBox>, { TEXT("OptionsSource") },
				{ { TEXT("OnSelectionChanged"), { Value } } }, nullptr, TEXT("SComboBox<TSharedPtr<FString>>")),
			TypeRow<SEditableText>(TEXT("SEditableText"), &WithObject<ParseSEditableText>, {}, TypeEditableTextEvents()),
			TypeRow<SHeader>(TEXT("SHeader"), &WithObject<ParseSHeader>, {}, {}, &SetHeaderContent),
			FMimicWidgetType{ TEXT("SBreadcrumbTrail"), &BuildBreadcrumbTrailOfType, EMimicWidgetTraits::None, nullptr, {
				MimicWidgetClass<SBreadcrumbTrail<FString>>(TEXT("SBreadcrumbTrail<FString>")),
				MimicWidgetClass<SBreadcrumbTrail<int32>>(TEXT("SBreadcrumbTrail<ItemType>")) },
				{ TEXT("Type"), TEXT("ButtonContentPadding") }, { { TEXT("OnCrumbClick"), { Value } } } },
			TypeRow<SCheckBox, Compound>(TEXT("SCheckBox"), &WithObject<ParseSCheckBox>, { TEXT("Padding"), TEXT("HAlign"), TEXT("IsChecked"), TEXT("CheckBoxStyle") },
				{ { TEXT("OnCheckStateChanged"), { Value } } }, &SetSingleContent<SCheckBox>),
			TypeRow<SColorPicker, Compound>(TEXT("SColorPicker"), &WithObject<ParseSColorPicker>, {}, {}),
			TypeRow<SDropTarget, Compound>(TEXT("SDropTarget"), &WithObjectPathDepthHost<ParseSDropTarget>, { TEXT("Content") },
				{ { TEXT("OnDrop"), { CommandPlaceholder::DropKeywordArguments, CommandPlaceholder::DroppedAssetFolders, CommandPlaceholder::DroppedAssets,
					CommandPlaceholder::DroppedFolders, CommandPlaceholder::DroppedActors } } }),
			TypeRow<SScrollBox, Compound>(TEXT("SScrollBox"), &WithObject<ParseSScrollBox>, {}, {}),
			FMimicWidgetType{ TEXT("SSpinBox"), &BuildSpinBoxOfType, EMimicWidgetTraits::None, nullptr, {
				MimicWidgetClass<SSpinBox<float>>(TEXT("SSpinBox<NumericType>"), &IsSpinBoxOfKind<float>),
				MimicWidgetClass<SSpinBox<int32>>(TEXT("SSpinBox<NumericType>"), &IsSpinBoxOfKind<int32>) },
				{ TEXT("Type"), TEXT("Value"), TEXT("MinValue"), TEXT("MaxValue"), TEXT("MinSliderValue"), TEXT("MaxSliderValue"), TEXT("Delta") },
				{ { TEXT("OnValueChanged"), { Value } } } },
			TypeRow<SThrobber, Compound>(TEXT("SThrobber"), &WithObject<ParseSThrobber>, { TEXT("NumPieces"), TEXT("Animate") }, {}),
			TypeRow<SExpandableArea>(TEXT("SExpandableArea"), &WithObjectPathDepthHost<ParseSExpandableArea>,
				{ TEXT("BorderImage"), TEXT("BodyBorderImage"), TEXT("Padding"), TEXT("HeaderPadding"), TEXT("AllowAnimatedTransition"), TEXT("InitiallyCollapsed"),
					TEXT("MinWidth"), TEXT("MaxHeight"), TEXT("BorderBackgroundColor"), TEXT("BodyBorderBackgroundColor"), TEXT("HeaderContent"), TEXT("BodyContent") },
				{ { TEXT("OnAreaExpansionChanged"), { Value } } }),
			TypeRow<SBorder, Compound>(TEXT("SBorder"), &WithObject<ParseSBorder>, { TEXT("BorderImage") }, {}, &SetSingleContent<SBorder>),
			TypeRow<SHeaderRow, Compound>(TEXT("SHeaderRow"), &BuildHeaderRowOfView, { TEXT("Columns") }, {}),
			TypeRow<SSeparator, Compound>(TEXT("SSeparator"), &WithObject<ParseSSeparator>, { TEXT("Orientation"), TEXT("Thickness") }, {}),
			TypeRow<SButton, Compound>(TEXT("SButton"), &WithObjectPathHost<ParseSButton>, { TEXT("ButtonColorAndOpacity"), TEXT("TextStyle"), TEXT("ButtonStyle") },
				{ { TEXT("OnClick"), { CommandPlaceholder::WidgetPath } } }, &SetSingleContent<SButton>),
			TypeRow<SHyperlink, Compound>(TEXT("SHyperlink"), &WithObject<ParseSHyperlink>, { TEXT("Style"), TEXT("Padding"), TEXT("Text") },
				{ { TEXT("OnNavigate"), {} } }),
			TypeRow<SMultiLineEditableTextBox, Compound>(TEXT("SMultiLineEditableTextBox"), &WithObject<ParseSMultiLineEditableTextBox>,
				{ TEXT("Padding"), TEXT("Margin"), TEXT("AlwaysShowScrollbars"), TEXT("Marshaller") }, TypeEditableTextEvents()),
			TypeRow<SEditableTextBox, Compound>(TEXT("SEditableTextBox"), &WithObject<ParseSEditableTextBox>, {}, TypeEditableTextEvents()),
			TypeRow<SSearchBox, Compound>(TEXT("SSearchBox"), &WithObject<ParseSSearchBox>, { TEXT("HintText"), TEXT("DelayChangeNotificationWhileTyping") },
				TypeTextEvents()),
			TypeRow<SListView<TSharedPtr<FString>>>(TEXT("SListView"), &WithObjectPathDepthHost<ParseSListView>, TypeListKeys(),
				TypeItemEvents({ CommandPlaceholder::Item, CommandPlaceholder::Index }, true), nullptr, TEXT("SListView<TSharedPtr<FString>>")),
			TypeRow<SListView<TSharedPtr<TArray<FString>>>>(TEXT("SListView<MultiColumn>"), &WithObjectPathDepthHost<ParseSListViewMultiColumn>, TypeListKeys(),
				TypeItemEvents({ CommandPlaceholder::Index }, false), nullptr, TEXT("SListView<TSharedPtr<TArray<FString>>>")),
			TypeRow<STreeView<TSharedPtr<FString>>>(TEXT("STreeView"), &WithObjectPathDepthHost<ParseSTreeView>,
				{ TEXT("TreeItemSource"), TEXT("TreeItemParentIndices"), TEXT("ItemHeight"), TEXT("SHeaderRow"), TEXT("Aka") },
				TypeItemEvents({ CommandPlaceholder::Item, CommandPlaceholder::Index }, false), nullptr, TEXT("STreeView<TSharedPtr<FString>>")),
			TypeRow<IDetailsView>(TEXT("SDetailsView"), &WithObject<ParseSDetailsView>,
				{ TEXT("bLockable"), TEXT("bUpdatesFromSelection"), TEXT("bAllowSearch"), TEXT("NameAreaSettings"), TEXT("bHideSelectionTip"),
					TEXT("bSearchInitialKeyFocus") }, {}),
		};
		// The reference points into the static array, and FWidgetTypeIndex keeps pointers to its
		// rows, so the rows must never be copied or moved after this.
		return Table;
	}

	// The rows by reported type name, as text and as a name; the text ignores case, as do names.
	struct FWidgetTypeIndex
	{
		// The two spin box classes share one reported name, so the second Add overwrites the first
		// with the same row pointer, and the name still maps to its one row.
		TMap<FName, const FMimicWidgetType*> ByReportedName;
		// TMap with FString keys hashes and compares ignoring case, so "sbox" finds the SBox row;
		// FName comparison ignores case too.
		TMap<FString, const FMimicWidgetType*> ByReportedText;

		FWidgetTypeIndex()
		{
			for (const FMimicWidgetType& Type : TypeTable())
			{
				for (const FMimicWidgetClass& Class : Type.Classes)
				{
					// The index is keyed by reported name, not by type key: the combo box is found
					// as "SComboBox<TSharedPtr<FString>>", and "SListView<MultiColumn>" is not an
					// entry at all.
					ByReportedName.Add(Class.ReportedName, &Type);
					ByReportedText.Add(Class.ReportedName.ToString(), &Type);
				}
			}
		}

		const FMimicWidgetType* Find(FName Name) const
		{
			const FMimicWidgetType* const* Found = ByReportedName.Find(Name);
			return Found ? *Found : nullptr;
		}
	};

	const FWidgetTypeIndex& TypeIndex()
	{
		// Built once, on first call, from the static table it reads.
		static const FWidgetTypeIndex Index;
		return Index;
	}

	const FMimicWidgetType* FindIn(const TMap<FString, const FMimicWidgetType*>& Map, const FString& Text)
	{
		const FMimicWidgetType* const* Found = Map.Find(Text);
		return Found ? *Found : nullptr;
	}
}

const TArray<FMimicWidgetType>& GetMimicWidgetTypes()
{
	return TypeTable();
}

const FMimicWidgetType* FindWidgetTypeByKey(const FString& Key)
{
	// The key goes through FindMimicKey's keyword table, not through TypeTable, so a key resolves
	// only when that table links it to a row.
	const FMimicKey* Found = FindMimicKey(Key);
	return Found ? Found->WidgetType : nullptr;
}

const FMimicWidgetType* FindWidgetTypeByReportedName(FName TypeName)
{
	return TypeIndex().Find(TypeName);
}

const FMimicWidgetType* FindWidgetType(const SWidget& Widget)
{
	// GetType gives the reported name: an SSpinBox<float> reports "SSpinBox<NumericType>", so both
	// spin box kinds find the one spin box row.
	return TypeIndex().Find(Widget.GetType());
}

const FMimicWidgetType* FindWidgetTypeByReportedName(const FString& TypeName)
{
	return FindIn(TypeIndex().ByReportedText, TypeName);
}

bool IsSupportedWidget(const FString& Key)
{
	return FindWidgetTypeByKey(Key) != nullptr;
}

bool IsSupportContent(const FString& WidgetTypeName)
{
	const FMimicWidgetType* Type = FindWidgetTypeByReportedName(WidgetTypeName);
	// True only for the five rows that have a content setter.
	return Type && Type->SetContent;
}

bool IsCompoundWidgetType(const FString& TypeName)
{
	const FMimicWidgetType* Type = FindWidgetTypeByReportedName(TypeName);
	// The lookup by text ignores case, so any spelling of the reported name finds the row.
	return Type && Type->IsCompound();
}

bool IsWidgetOfClass(const SWidget& Widget, const FMimicWidgetClassId& Class)
{
	return IsWidgetOfClass(Widget, FindWidgetType(Widget), Class);
}

bool IsWidgetOfClass(const SWidget& Widget, const FMimicWidgetType* Type, const FMimicWidgetClassId& Class)
{
	// Example: an integer spin box queried with SSpinBox<float>'s class id finds its row and
	// matches the reported name, but fails IsSpinBoxOfKind<float>, so the answer is false.
	const FName ReportedName = Widget.GetType();
	if (!Type)
	{
		return false;
	}
	// A query for SCompoundWidget is answered by the row's trait, because a row lists only its
	// concrete classes.
	if (Class == MimicWidgetClassId<SCompoundWidget>())
	{
		return Type->IsCompound();
	}
	for (const FMimicWidgetClass& Candidate : Type->Classes)
	{
		// All three must hold: the class id, this widget's reported name, and the creation test
		// where the row gives one; a class with no test accepts any widget that reports its name.
		if (Candidate.Class == Class && Candidate.ReportedName == ReportedName && (!Candidate.IsCreatedAs || Candidate.IsCreatedAs(Widget)))
		{
			return true;
		}
	}
	return false;
}

TSharedPtr<SWidget> BuildWidgetOfType(const FString& Key, const TSharedPtr<FJsonObject>& WidgetObject, const TSharedRef<SWidget>& Parent,
	int32 Depth, const FString& ParentPath, SMimicWidget* Host)
{
	const FMimicWidgetType* Type = FindWidgetTypeByKey(Key);
	if (!Type)
	{
		// An unknown key is logged, indented by depth, and gives null.
		UE_LOG(Mimic, Error, TEXT("%sSlate %s 's Value Type not implement"), *TabIndent(Depth), *Key);
		return nullptr;
	}
	return BuildWidgetOfType(*Type, WidgetObject, Parent, Depth, ParentPath, Host);
}

TSharedPtr<SWidget> BuildWidgetOfType(const FMimicWidgetType& Type, const TSharedPtr<FJsonObject>& WidgetObject, const TSharedRef<SWidget>& Parent,
	int32 Depth, const FString& ParentPath, SMimicWidget* Host)
{
	// The call bundles the object, parent, depth, path and host; each adapter passes on only what
	// its builder takes.
	return Type.Builder(FMimicBuildCall{ WidgetObject, Parent, Depth, ParentPath, Host });
}
