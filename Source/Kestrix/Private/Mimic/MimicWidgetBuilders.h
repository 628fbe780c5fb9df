#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Widgets/SWidget.h"
#include "Types/SlateEnums.h"
#include "Input/DragAndDrop.h"
#include "Styling/SlateBrush.h"
#include "Mimic/MimicWidgetTypes.h"

class ITableRow;
class STableViewBase;

class SMimicWidget;

// The type builders. Each creates one widget from the widget object under its type key, sets
// what the object's own keys of that type give, and returns it; Build applies the common keys
// and attaches the children afterwards. ParentPath is the WidgetPath at which the object sits
// (without the new widget's own type name), Depth the depth of the Build call that found the
// type key. The widget's type name is the one it was created under, template text included.

// Layout widgets without own keys.
TSharedRef<SWidget> ParseSBox(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSCanvas(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSHeader(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSHorizontalBox(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSVerticalBox(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSOverlay(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSScrollBox(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSSpacer(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSUniformGridPanel(TSharedPtr<FJsonObject> WidgetObject);

// Layout widgets with own keys.
// "BorderImage": {"Style": style set, "Brush": brush name of the application style}.
TSharedRef<SWidget> ParseSBorder(TSharedPtr<FJsonObject> WidgetObject);
// "FillColumn": [[column, fill], ...]; no fill at all when it is absent or malformed.
TSharedRef<SWidget> ParseSGridPanel(TSharedPtr<FJsonObject> WidgetObject);
// "EvenRowDistribution": boolean, false by default.
TSharedRef<SWidget> ParseSUniformWrapPanel(TSharedPtr<FJsonObject> WidgetObject);
// "ResizeMode" (FixedPosition by default) and "PhysicalSplitterHandleSize".
TSharedRef<SWidget> ParseSSplitter(TSharedPtr<FJsonObject> WidgetObject);
// "Orientation" (horizontal by default) and "Thickness" (3 by default).
TSharedRef<SWidget> ParseSSeparator(TSharedPtr<FJsonObject> WidgetObject);
// The header and body are built from the first field of "HeaderContent" and "BodyContent" by
// Build, at the area's path followed by "HeaderContent" or "BodyContent" so that the two never
// share a path. The widget object is kept for HandleAreaExpansionChanged.
TSharedRef<SWidget> ParseSExpandableArea(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// Runs the area's "OnAreaExpansionChanged" command, read from its widget object now, with "%"
// replaced by True (expanded) or False (collapsed). Nothing happens without the key.
void HandleAreaExpansionChanged(bool bIsExpanded, TSharedPtr<FJsonObject> WidgetObject);

// Display widgets.
TSharedRef<SWidget> ParseSTextBlock(TSharedPtr<FJsonObject> WidgetObject);
// "FillType" (LeftToRight by default) and "Percent" (0 by default, always set).
TSharedRef<SWidget> ParseSProgressBar(TSharedPtr<FJsonObject> WidgetObject);
// "NumPieces" (3 by default) and "Animate" (All by default and for unknown names).
TSharedRef<SWidget> ParseSThrobber(TSharedPtr<FJsonObject> WidgetObject);
// A details view of the property editor module, made from the object's six switches.
TSharedRef<SWidget> ParseSDetailsView(TSharedPtr<FJsonObject> WidgetObject);

// Buttons and value widgets.
// "ButtonColorAndOpacity" (white), "TextStyle", "ButtonStyle" and "OnClick", whose "%WidgetPath"
// becomes the button's WidgetPath in double quotes once, here. Every button starts with the text
// " "; [Advanced] "SButtonHorizontalPadding", when not 0, is its left and right content padding.
TSharedRef<SWidget> ParseSButton(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, SMimicWidget* Host);
// "Padding" (0, always set), "HAlign", "IsChecked" (false), "CheckBoxStyle" and "OnCheckStateChanged".
TSharedRef<SWidget> ParseSCheckBox(TSharedPtr<FJsonObject> WidgetObject);
// Marks a spin box as the float or the integer kind: both are created under one type name, and
// code that reads a named spin box must know which kind it holds.
class FMimicSpinBoxKind : public ISlateMetaData
{
public:
	SLATE_METADATA_TYPE(FMimicSpinBoxKind, ISlateMetaData)
	explicit FMimicSpinBoxKind(bool bInIsFloat) : bIsFloat(bInIsFloat) {}
	const bool bIsFloat;
};

// The float and the integer spin box; both are named "SSpinBox<NumericType>". A number "Value"
// starts it, a string "Value" binds it to a data-object property ("<<Data.Name").
template <typename NumericType>
TSharedRef<SWidget> ParseSSpinBox(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
// String crumbs ("SBreadcrumbTrail<FString>") and integer crumbs ("SBreadcrumbTrail<ItemType>"),
// starting empty; "OnCrumbClick" is read from the kept widget object at each click.
template <typename ItemType>
TSharedRef<SWidget> ParseSBreadcrumbTrail(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
template <>
TSharedRef<SWidget> ParseSBreadcrumbTrail<FString>(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
// "Locked" (false), "Value" (0) and "OnValueChanged".
TSharedRef<SWidget> ParseSSlider(TSharedPtr<FJsonObject> WidgetObject);
// "UseSRGB" (true), "ColorIsHSV" (true), "ShowBackgroundForAlpha" (false), "Color" (red),
// "Size" (16 by 16) and "OnMouseButtonDown", whose handler is always bound.
TSharedRef<SWidget> ParseSColorBlock(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSColorWheel(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSColorPicker(TSharedPtr<FJsonObject> WidgetObject);

// JSON context menus: a copy of the menu object that a widget's menu key holds (no fields when
// the key is absent or its value no object, which the JSON module reports), and the menu that
// opens over it: entries parsed afresh from the object at every opening, at most 1000 units
// tall; no menu (null) when the object has no fields.
TSharedPtr<FJsonObject> ReadMenuObject(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key);
TSharedPtr<SWidget> BuildJsonContextMenu(TSharedPtr<FJsonObject> MenuObject);
// The same menu as a combo button's content: the null widget where BuildJsonContextMenu gives none.
TSharedRef<SWidget> BuildJsonMenuContent(TSharedPtr<FJsonObject> MenuObject);

// Text widgets. The editable texts bind both text events (their command runs with "%" as the text
// in triple quotes, nothing for an empty text) and, when "OnContextMenuOpening" holds fields, the
// JSON context menu. "Marshaller": "MimicRichText" selects the shared rich-text marshaller, which
// keeps the standard text menu of a multi-line text; any other name is reported and ignored.
TSharedRef<SWidget> ParseSEditableText(TSharedPtr<FJsonObject> WidgetObject);
TSharedRef<SWidget> ParseSEditableTextBox(TSharedPtr<FJsonObject> WidgetObject);
// "Margin" (0 when absent or unusable) and "Marshaller".
TSharedRef<SWidget> ParseSMultiLineEditableText(TSharedPtr<FJsonObject> WidgetObject);
// As the multi-line text, with "Padding" (0) and "AlwaysShowScrollbars" (false).
TSharedRef<SWidget> ParseSMultiLineEditableTextBox(TSharedPtr<FJsonObject> WidgetObject);
// "HintText" (none), "DelayChangeNotificationWhileTyping" (false); each text event is bound only
// when its key is present, and runs also for an empty text.
TSharedRef<SWidget> ParseSSearchBox(TSharedPtr<FJsonObject> WidgetObject);
// "Style", "Padding" (the style's when absent), "Text" and "OnNavigate", whose command runs as
// written; without it a click opens "Text" as a link.
TSharedRef<SWidget> ParseSHyperlink(TSharedPtr<FJsonObject> WidgetObject);
// "DecoratorStyleSet" ("MimicRichTextStyle", else the application style) and "Marshaller".
TSharedRef<SWidget> ParseSRichTextBlock(TSharedPtr<FJsonObject> WidgetObject);

// The combo box: its options ("OptionsSource") are stored in the data object under the combo box's
// WidgetPath; its face shows the stored selection, else the first option. A selection is stored,
// then "OnSelectionChanged", read now, runs with "%" as the option in double quotes.
TSharedRef<SWidget> ParseSComboBox(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, SMimicWidget* Host);
TSharedRef<SWidget> GenerateComboItemWidget(TSharedPtr<FString> Option);
FText GetComboDisplayText(FString ComboID, TWeakPtr<SWidget> Host);
void HandleComboSelectionChanged(TSharedPtr<FString> Option, ESelectInfo::Type SelectInfo, TSharedPtr<FJsonObject> WidgetObject, FString ComboID, TWeakPtr<SWidget> Host);
// The combo button: content from the first widget of "ButtonContent", a JSON menu from
// "OnGetMenuContent", and its alignment, padding, colours, arrow and style keys.
TSharedRef<SWidget> ParseSComboButton(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);

// Lists and trees. Their items are stored in the data object under the view's WidgetPath and
// Aka name, and the view shows the stored array. Selection and double-click commands run with
// "%Item" as the item in double quotes (string lists and trees) and "%Index" as the item's
// position among the stored items (by identity; -1 when not found).
enum class EMimicItemView : uint8
{
	List,
	MultiColumnList,
	Tree,
};

// What a selection or double-click handler keeps.
struct FListCommandHandler
{
	TWeakPtr<SWidget> Host;
	FString Command;
	FString AkaName;
	EMimicItemView View;
};

// The command with "%Index" and, when ItemText is given, "%Item" filled in one pass.
FString FillItemCommand(const FString& Command, const FString* ItemText, int32 Index);
// A cleared selection runs a command without any "%" as written, and nothing else.
void HandleListSelectionChanged(TSharedPtr<FString> Item, ESelectInfo::Type SelectInfo, FListCommandHandler Handler);
void HandleListDoubleClick(TSharedPtr<FString> Item, FListCommandHandler Handler);
void HandleRowSelectionChanged(TSharedPtr<TArray<FString>> Row, ESelectInfo::Type SelectInfo, FListCommandHandler Handler);
void HandleRowDoubleClick(TSharedPtr<TArray<FString>> Row, FListCommandHandler Handler);

// "ListItemsSource", "ItemHeight" (16), "EnableAnimatedScrolling", "RichText", "SHeaderRow",
// "OnContextMenuOpening", "OnSelectionChanged" (or "OnSelectedChanged") and "OnMouseButtonDoubleClick".
TSharedRef<SWidget> ParseSListView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// Built for the key "SListView<MultiColumn>": rows of strings, each cell under the column of its index.
TSharedRef<SWidget> ParseSListViewMultiColumn(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// "TreeItemSource" with "TreeItemParentIndices" (-1 for a root), "ItemHeight" (18) and the list keys.
TSharedRef<SWidget> ParseSTreeView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// "Columns": [{"DefaultLabel": "Label", "FillWidth": 0.1}, ...], column n with the id of MakeHeaderColumnId(n).
TSharedRef<SWidget> ParseSHeaderRow(TSharedPtr<FJsonObject> WidgetObject);
FName MakeHeaderColumnId(int32 Position);
TSharedRef<ITableRow> GenerateListRow(TSharedPtr<FString> Item, const TSharedRef<STableViewBase>& OwnerTable, bool bRichText);
TSharedRef<ITableRow> GenerateMultiColumnRow(TSharedPtr<TArray<FString>> Row, const TSharedRef<STableViewBase>& OwnerTable, bool bRichText);
TSharedRef<ITableRow> GenerateTreeRow(TSharedPtr<FString> Item, const TSharedRef<STableViewBase>& OwnerTable);
// The stored children of a tree item; none for a leaf, and an error when the tree has no entry.
void GetTreeItemChildren(TSharedPtr<FString> Item, TArray<TSharedPtr<FString>>& OutChildren, FString WidgetPath, TWeakPtr<SWidget> Host);

// The image: with an "Aka" it shows, at every paint, the brush that the data object keeps under the
// name ("Checkerboard" while there is none), first the brush of its image file ("ImagePath",
// relative to the tool file's folder, else "ImagePathInPlugin"); "Image" sets a style brush
// instead, "DesiredSizeOverride" its size. Its mouse commands get "%uv" and "%mouse_flags".
TSharedRef<SWidget> ParseSImage(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
const FSlateBrush* GetImageBrush(FName AkaName, TWeakPtr<SWidget> Host);
// The held mouse buttons: 1 for the left, 2 for the middle, 4 for the right, added up.
int32 MouseFlags(const FPointerEvent& MouseEvent);
// The screen position as fractions of the image's width and height from its top-left corner;
// (0, 0) for an image that has no size.
FVector2f ImageUV(const FGeometry& Geometry, const FVector2D& ScreenPosition);
// "(u, v)" with each number in its float form.
FString UVValueText(const FVector2f& UV);
// A press of any button runs the command as written; handled.
FReply HandleImageClicked(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command);
// A move that changes the position runs the command with "%uv" and "%mouse_flags"; never handled,
// so that the widgets behind the image see the move too.
FReply HandleImageMouseMove(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command);
void HandleImageMouseEnter(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command);
// "%mouse_flags" only: a leave has no position.
void HandleImageMouseLeave(const FPointerEvent& MouseEvent, FString Command);

// The drop target: its one child is the first widget of "Content"; it accepts every drag, and a
// drop runs "OnDrop" with what was dropped.
TSharedRef<SWidget> ParseSDropTarget(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);

// What a drop carries, read from the first kind of operation that matches: assets (package names)
// with content folders, actors (object names), outliner folders, or text and files from outside
// (paths with "/" for every "\"); a composite operation gives the actors and folders of its parts.
struct FDroppedValues
{
	TArray<FString> Assets;
	TArray<FString> AssetFolders;
	TArray<FString> Folders;
	TArray<FString> Actors;
	TArray<FString> Files;
	FString Text;
	bool bHasText = false;
};
FDroppedValues ReadDroppedValues(const FDragDropOperation& Operation);
// The drop command: "%**kwargs" becomes every value as keyword arguments; without it "%assets_folders",
// "%assets", "%folders" and "%actors" become their lists. Lists hold each value escaped between
// double quotes; an unfilled list is [] and an unfilled text "". All in one pass.
FString FillDropCommand(const FString& Command, const FDroppedValues& Values);
FReply HandleDrop(const FGeometry& Geometry, const FDragDropEvent& DragDropEvent, FString Command);
bool HandleAllowDrop(TSharedPtr<FDragDropOperation> Operation);
