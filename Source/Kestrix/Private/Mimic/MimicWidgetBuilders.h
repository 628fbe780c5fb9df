#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Widgets/SWidget.h"

class SMimicWidget;

// Calls the type builder that Key selects (widget type names compared ignoring case) with the
// widget object and the arguments of its row. Returns the new widget, or null when the row
// builds nothing (the caller then keeps the parent and visits none of the object's fields).
KESTRIX_API TSharedPtr<SWidget> BuildWidgetOfType(const FString& Key, const TSharedPtr<FJsonObject>& WidgetObject, const TSharedRef<SWidget>& Parent,
	int32 Depth, const FString& ParentPath, SMimicWidget* Host);

// The type builders. Each creates one widget from the widget object under its type key, sets
// what the object's own keys of that type give, and returns it; Build applies the common keys
// and attaches the children afterwards. ParentPath is the WidgetPath at which the object sits
// (without the new widget's own type name), Depth the depth of the Build call that found the
// type key. The widget's type name is the one it was created under, template text included.

// Layout widgets without own keys.
KESTRIX_API TSharedRef<SWidget> ParseSBox(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSCanvas(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSHeader(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSHorizontalBox(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSVerticalBox(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSOverlay(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSScrollBox(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSSpacer(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSUniformGridPanel(TSharedPtr<FJsonObject> WidgetObject);

// Layout widgets with own keys.
// "BorderImage": {"Style": style set, "Brush": brush name of the application style}.
KESTRIX_API TSharedRef<SWidget> ParseSBorder(TSharedPtr<FJsonObject> WidgetObject);
// "FillColumn": [[column, fill], ...]; no fill at all when it is absent or malformed.
KESTRIX_API TSharedRef<SWidget> ParseSGridPanel(TSharedPtr<FJsonObject> WidgetObject);
// "EvenRowDistribution": boolean, false by default.
KESTRIX_API TSharedRef<SWidget> ParseSUniformWrapPanel(TSharedPtr<FJsonObject> WidgetObject);
// "ResizeMode" (FixedPosition by default) and "PhysicalSplitterHandleSize".
KESTRIX_API TSharedRef<SWidget> ParseSSplitter(TSharedPtr<FJsonObject> WidgetObject);
// "Orientation" (horizontal by default) and "Thickness" (3 by default).
KESTRIX_API TSharedRef<SWidget> ParseSSeparator(TSharedPtr<FJsonObject> WidgetObject);
// The header and body are built from the first field of "HeaderContent" and "BodyContent" by
// Build, at the area's path followed by "HeaderContent" or "BodyContent" so that the two never
// share a path. The widget object is kept for HandleAreaExpansionChanged.
KESTRIX_API TSharedRef<SWidget> ParseSExpandableArea(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// Runs the area's "OnAreaExpansionChanged" command, read from its widget object now, with "%"
// replaced by True (expanded) or False (collapsed). Nothing happens without the key.
KESTRIX_API void HandleAreaExpansionChanged(bool bIsExpanded, TSharedPtr<FJsonObject> WidgetObject);

// Display widgets.
KESTRIX_API TSharedRef<SWidget> ParseSTextBlock(TSharedPtr<FJsonObject> WidgetObject);
// "FillType" (LeftToRight by default) and "Percent" (0 by default, always set).
KESTRIX_API TSharedRef<SWidget> ParseSProgressBar(TSharedPtr<FJsonObject> WidgetObject);
// "NumPieces" (3 by default) and "Animate" (All by default and for unknown names).
KESTRIX_API TSharedRef<SWidget> ParseSThrobber(TSharedPtr<FJsonObject> WidgetObject);
// A details view of the property editor module, made from the object's six switches.
KESTRIX_API TSharedRef<SWidget> ParseSDetailsView(TSharedPtr<FJsonObject> WidgetObject);

// Buttons and value widgets.
// "ButtonColorAndOpacity" (white), "TextStyle", "ButtonStyle" and "OnClick", whose "%WidgetPath"
// becomes the button's WidgetPath in double quotes once, here. Every button starts with the text
// " "; [Advanced] "SButtonHorizontalPadding", when not 0, is its left and right content padding.
KESTRIX_API TSharedRef<SWidget> ParseSButton(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, SMimicWidget* Host);
// "Padding" (0, always set), "HAlign", "IsChecked" (false), "CheckBoxStyle" and "OnCheckStateChanged".
KESTRIX_API TSharedRef<SWidget> ParseSCheckBox(TSharedPtr<FJsonObject> WidgetObject);
// Marks a spin box as the float or the integer kind: both are created under one type name, and
// code that reads a named spin box must know which kind it holds.
class KESTRIX_API FMimicSpinBoxKind : public ISlateMetaData
{
public:
	SLATE_METADATA_TYPE(FMimicSpinBoxKind, ISlateMetaData)
	explicit FMimicSpinBoxKind(bool bInIsFloat) : bIsFloat(bInIsFloat) {}
	const bool bIsFloat;
};

// The float and the integer spin box; both are named "SSpinBox<NumericType>". A number "Value"
// starts it, a string "Value" binds it to a data-object property ("<<Data.Name").
template <typename NumericType>
KESTRIX_API TSharedRef<SWidget> ParseSSpinBox(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
// String crumbs ("SBreadcrumbTrail<FString>") and integer crumbs ("SBreadcrumbTrail<ItemType>"),
// starting empty; "OnCrumbClick" is read from the kept widget object at each click.
template <typename ItemType>
KESTRIX_API TSharedRef<SWidget> ParseSBreadcrumbTrail(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
template <>
KESTRIX_API TSharedRef<SWidget> ParseSBreadcrumbTrail<FString>(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
// "Locked" (false), "Value" (0) and "OnValueChanged".
KESTRIX_API TSharedRef<SWidget> ParseSSlider(TSharedPtr<FJsonObject> WidgetObject);
// "UseSRGB" (true), "ColorIsHSV" (true), "ShowBackgroundForAlpha" (false), "Color" (red),
// "Size" (16 by 16) and "OnMouseButtonDown", whose handler is always bound.
KESTRIX_API TSharedRef<SWidget> ParseSColorBlock(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSColorWheel(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSColorPicker(TSharedPtr<FJsonObject> WidgetObject);

// Text, list and image widgets: their plain widget for now; their own keys and events are not
// read yet.
KESTRIX_API TSharedRef<SWidget> ParseSEditableText(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSMultiLineEditableText(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSEditableTextBox(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSMultiLineEditableTextBox(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSSearchBox(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSHyperlink(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSRichTextBlock(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSComboBox(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, SMimicWidget* Host);
KESTRIX_API TSharedRef<SWidget> ParseSComboButton(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
KESTRIX_API TSharedRef<SWidget> ParseSListView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// Built for the key "SListView<MultiColumn>": a list of string rows.
KESTRIX_API TSharedRef<SWidget> ParseSListViewMultiColumn(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
KESTRIX_API TSharedRef<SWidget> ParseSTreeView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
KESTRIX_API TSharedRef<SWidget> ParseSHeaderRow(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSImage(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
KESTRIX_API TSharedRef<SWidget> ParseSDropTarget(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
