#include "Mimic/MimicWidgetBuilders.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicLog.h"
#include "Widgets/SNullWidget.h"

namespace
{
	// What Build knows when it meets a widget type key; each row hands on what its builder takes.
	struct FTypeBuilderCall
	{
		const TSharedPtr<FJsonObject>& WidgetObject;
		const TSharedRef<SWidget>& Parent;
		int32 Depth;
		const FString& ParentPath;
		SMimicWidget* Host;
	};

	typedef TSharedPtr<SWidget> (*FTypeBuilderRow)(const FTypeBuilderCall& Call);

	// The rows by the inputs their builders take: the widget object alone (O), with the path
	// and host (OPH), with the host (OH), or with the path, depth and host (OPDH).
	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>)>
	TSharedPtr<SWidget> WithObject(const FTypeBuilderCall& Call)
	{
		return Builder(Call.WidgetObject);
	}

	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>, FString, SMimicWidget*)>
	TSharedPtr<SWidget> WithObjectPathHost(const FTypeBuilderCall& Call)
	{
		return Builder(Call.WidgetObject, Call.ParentPath, Call.Host);
	}

	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>, SMimicWidget*)>
	TSharedPtr<SWidget> WithObjectHost(const FTypeBuilderCall& Call)
	{
		return Builder(Call.WidgetObject, Call.Host);
	}

	template <TSharedRef<SWidget> (*Builder)(TSharedPtr<FJsonObject>, FString, int32, SMimicWidget*)>
	TSharedPtr<SWidget> WithObjectPathDepthHost(const FTypeBuilderCall& Call)
	{
		return Builder(Call.WidgetObject, Call.ParentPath, Call.Depth, Call.Host);
	}

	void WarnUnsupportedType(const FTypeBuilderCall& Call, const FString& TypeText)
	{
		UE_LOG(Mimic, Warning, TEXT("%sSpinBox of type: %s not implement"), *TabIndent(Call.Depth), *TypeText);
	}

	// "Type" "float" builds the float spin box, "int" or "integer" the integer one, ignoring case.
	// Without "Type" nothing is built, silently.
	TSharedPtr<SWidget> BuildSpinBoxOfType(const FTypeBuilderCall& Call)
	{
		if (!Call.WidgetObject->HasField(TEXT("Type")))
		{
			return nullptr;
		}
		const FString TypeText = Call.WidgetObject->GetStringField(TEXT("Type"));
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
	TSharedPtr<SWidget> BuildBreadcrumbTrailOfType(const FTypeBuilderCall& Call)
	{
		if (!Call.WidgetObject->HasField(TEXT("Type")))
		{
			return nullptr;
		}
		const FString TypeText = Call.WidgetObject->GetStringField(TEXT("Type")).ToLower();
		if (TypeText.Equals(TEXT("string")) || TypeText.Equals(TEXT("str")))
		{
			return ParseSBreadcrumbTrail<FString>(Call.WidgetObject, Call.Host);
		}
		if (TypeText.Equals(TEXT("integer")) || TypeText.Equals(TEXT("int")))
		{
			return ParseSBreadcrumbTrail<int32>(Call.WidgetObject, Call.Host);
		}
		WarnUnsupportedType(Call, TypeText);
		return nullptr;
	}

	// A header row belongs to a list or tree view, whose builder builds it with the shared null
	// widget as parent; written anywhere else it builds nothing, silently.
	TSharedPtr<SWidget> BuildHeaderRowOfView(const FTypeBuilderCall& Call)
	{
		if (Call.Parent != SNullWidget::NullWidget)
		{
			return nullptr;
		}
		return ParseSHeaderRow(Call.WidgetObject);
	}

	// Widget type key to its builder; the map's keys ignore case.
	const TMap<FString, FTypeBuilderRow>& TypeBuilderTable()
	{
		static const TMap<FString, FTypeBuilderRow> Table = {
			{ TEXT("SBox"), &WithObject<ParseSBox> },
			{ TEXT("SBorder"), &WithObject<ParseSBorder> },
			{ TEXT("SButton"), &WithObjectPathHost<ParseSButton> },
			{ TEXT("SScrollBox"), &WithObject<ParseSScrollBox> },
			{ TEXT("SVerticalBox"), &WithObject<ParseSVerticalBox> },
			{ TEXT("SHorizontalBox"), &WithObject<ParseSHorizontalBox> },
			{ TEXT("SCheckBox"), &WithObject<ParseSCheckBox> },
			{ TEXT("SGridPanel"), &WithObject<ParseSGridPanel> },
			{ TEXT("SUniformGridPanel"), &WithObject<ParseSUniformGridPanel> },
			{ TEXT("SUniformWrapPanel"), &WithObject<ParseSUniformWrapPanel> },
			{ TEXT("STextBlock"), &WithObject<ParseSTextBlock> },
			{ TEXT("SSpinBox"), &BuildSpinBoxOfType },
			{ TEXT("SSeparator"), &WithObject<ParseSSeparator> },
			{ TEXT("SHeader"), &WithObject<ParseSHeader> },
			{ TEXT("SEditableText"), &WithObject<ParseSEditableText> },
			{ TEXT("SMultiLineEditableText"), &WithObject<ParseSMultiLineEditableText> },
			{ TEXT("SEditableTextBox"), &WithObject<ParseSEditableTextBox> },
			{ TEXT("SMultiLineEditableTextBox"), &WithObject<ParseSMultiLineEditableTextBox> },
			{ TEXT("SComboBox"), &WithObjectPathHost<ParseSComboBox> },
			{ TEXT("SListView"), &WithObjectPathDepthHost<ParseSListView> },
			{ TEXT("SListView<MultiColumn>"), &WithObjectPathDepthHost<ParseSListViewMultiColumn> },
			{ TEXT("STreeView"), &WithObjectPathDepthHost<ParseSTreeView> },
			{ TEXT("SHeaderRow"), &BuildHeaderRowOfView },
			{ TEXT("SImage"), &WithObjectHost<ParseSImage> },
			{ TEXT("SSpacer"), &WithObject<ParseSSpacer> },
			{ TEXT("SBreadcrumbTrail"), &BuildBreadcrumbTrailOfType },
			{ TEXT("SSearchBox"), &WithObject<ParseSSearchBox> },
			{ TEXT("SHyperlink"), &WithObject<ParseSHyperlink> },
			{ TEXT("SSlider"), &WithObject<ParseSSlider> },
			{ TEXT("SThrobber"), &WithObject<ParseSThrobber> },
			{ TEXT("SProgressBar"), &WithObject<ParseSProgressBar> },
			{ TEXT("SOverlay"), &WithObject<ParseSOverlay> },
			{ TEXT("SComboButton"), &WithObjectPathDepthHost<ParseSComboButton> },
			{ TEXT("SRichTextBlock"), &WithObject<ParseSRichTextBlock> },
			{ TEXT("SColorBlock"), &WithObject<ParseSColorBlock> },
			{ TEXT("SColorWheel"), &WithObject<ParseSColorWheel> },
			{ TEXT("SColorPicker"), &WithObject<ParseSColorPicker> },
			{ TEXT("SCanvas"), &WithObject<ParseSCanvas> },
			{ TEXT("SDropTarget"), &WithObjectPathDepthHost<ParseSDropTarget> },
			{ TEXT("SExpandableArea"), &WithObjectPathDepthHost<ParseSExpandableArea> },
			{ TEXT("SSplitter"), &WithObject<ParseSSplitter> },
			{ TEXT("SDetailsView"), &WithObject<ParseSDetailsView> },
		};
		return Table;
	}
}

TSharedPtr<SWidget> BuildWidgetOfType(const FString& Key, const TSharedPtr<FJsonObject>& WidgetObject, const TSharedRef<SWidget>& Parent,
	int32 Depth, const FString& ParentPath, SMimicWidget* Host)
{
	const FTypeBuilderRow* Row = TypeBuilderTable().Find(Key);
	if (!Row)
	{
		UE_LOG(Mimic, Error, TEXT("%sSlate %s 's Value Type not implement"), *TabIndent(Depth), *Key);
		return nullptr;
	}
	return (*Row)(FTypeBuilderCall{ WidgetObject, Parent, Depth, ParentPath, Host });
}
