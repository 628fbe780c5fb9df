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

// JSON context menus: a copy of the menu object that a widget's menu key holds (no fields when
// the key is absent or its value no object, which the JSON module reports), and the menu that
// opens over it: entries parsed afresh from the object at every opening, at most 1000 units
// tall; no menu (null) when the object has no fields.
KESTRIX_API TSharedPtr<FJsonObject> ReadMenuObject(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key);
KESTRIX_API TSharedPtr<SWidget> BuildJsonContextMenu(TSharedPtr<FJsonObject> MenuObject);
// The same menu as a combo button's content: the null widget where BuildJsonContextMenu gives none.
KESTRIX_API TSharedRef<SWidget> BuildJsonMenuContent(TSharedPtr<FJsonObject> MenuObject);

// Text widgets. The editable texts bind both text events (their command runs with "%" as the text
// in triple quotes, nothing for an empty text) and, when "OnContextMenuOpening" holds fields, the
// JSON context menu. "Marshaller": "MimicRichText" selects the shared rich-text marshaller, which
// keeps the standard text menu of a multi-line text; any other name is reported and ignored.
KESTRIX_API TSharedRef<SWidget> ParseSEditableText(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API TSharedRef<SWidget> ParseSEditableTextBox(TSharedPtr<FJsonObject> WidgetObject);
// "Margin" (0 when absent or unusable) and "Marshaller".
KESTRIX_API TSharedRef<SWidget> ParseSMultiLineEditableText(TSharedPtr<FJsonObject> WidgetObject);
// As the multi-line text, with "Padding" (0) and "AlwaysShowScrollbars" (false).
KESTRIX_API TSharedRef<SWidget> ParseSMultiLineEditableTextBox(TSharedPtr<FJsonObject> WidgetObject);
// "HintText" (none), "DelayChangeNotificationWhileTyping" (false); each text event is bound only
// when its key is present, and runs also for an empty text.
KESTRIX_API TSharedRef<SWidget> ParseSSearchBox(TSharedPtr<FJsonObject> WidgetObject);
// "Style", "Padding" (the style's when absent), "Text" and "OnNavigate", whose command runs as
// written; without it a click opens "Text" as a link.
KESTRIX_API TSharedRef<SWidget> ParseSHyperlink(TSharedPtr<FJsonObject> WidgetObject);
// "DecoratorStyleSet" ("MimicRichTextStyle", else the application style) and "Marshaller".
KESTRIX_API TSharedRef<SWidget> ParseSRichTextBlock(TSharedPtr<FJsonObject> WidgetObject);

// The combo box: its options ("OptionsSource") are stored in the data object under the combo box's
// WidgetPath; its face shows the stored selection, else the first option. A selection is stored,
// then "OnSelectionChanged", read now, runs with "%" as the option in double quotes.
KESTRIX_API TSharedRef<SWidget> ParseSComboBox(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, SMimicWidget* Host);
KESTRIX_API TSharedRef<SWidget> GenerateComboItemWidget(TSharedPtr<FString> Option);
KESTRIX_API FText GetComboDisplayText(FString ComboID, TWeakPtr<SWidget> Host);
KESTRIX_API void HandleComboSelectionChanged(TSharedPtr<FString> Option, ESelectInfo::Type SelectInfo, TSharedPtr<FJsonObject> WidgetObject, FString ComboID, TWeakPtr<SWidget> Host);
// The combo button: content from the first widget of "ButtonContent", a JSON menu from
// "OnGetMenuContent", and its alignment, padding, colours, arrow and style keys.
KESTRIX_API TSharedRef<SWidget> ParseSComboButton(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);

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
struct KESTRIX_API FListCommandHandler
{
	TWeakPtr<SWidget> Host;
	FString Command;
	FString AkaName;
	EMimicItemView View;
};

// The command with "%Index" and, when ItemText is given, "%Item" filled in one pass.
KESTRIX_API FString FillItemCommand(const FString& Command, const FString* ItemText, int32 Index);
// A cleared selection runs a command without any "%" as written, and nothing else.
KESTRIX_API void HandleListSelectionChanged(TSharedPtr<FString> Item, ESelectInfo::Type SelectInfo, FListCommandHandler Handler);
KESTRIX_API void HandleListDoubleClick(TSharedPtr<FString> Item, FListCommandHandler Handler);
KESTRIX_API void HandleRowSelectionChanged(TSharedPtr<TArray<FString>> Row, ESelectInfo::Type SelectInfo, FListCommandHandler Handler);
KESTRIX_API void HandleRowDoubleClick(TSharedPtr<TArray<FString>> Row, FListCommandHandler Handler);

// "ListItemsSource", "ItemHeight" (16), "EnableAnimatedScrolling", "RichText", "SHeaderRow",
// "OnContextMenuOpening", "OnSelectionChanged" (or "OnSelectedChanged") and "OnMouseButtonDoubleClick".
KESTRIX_API TSharedRef<SWidget> ParseSListView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// Built for the key "SListView<MultiColumn>": rows of strings, each cell under the column of its index.
KESTRIX_API TSharedRef<SWidget> ParseSListViewMultiColumn(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// "TreeItemSource" with "TreeItemParentIndices" (-1 for a root), "ItemHeight" (18) and the list keys.
KESTRIX_API TSharedRef<SWidget> ParseSTreeView(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);
// "Columns": [{"DefaultLabel": "Label", "FillWidth": 0.1}, ...], column n with the id of MakeHeaderColumnId(n).
KESTRIX_API TSharedRef<SWidget> ParseSHeaderRow(TSharedPtr<FJsonObject> WidgetObject);
KESTRIX_API FName MakeHeaderColumnId(int32 Position);
KESTRIX_API TSharedRef<ITableRow> GenerateListRow(TSharedPtr<FString> Item, const TSharedRef<STableViewBase>& OwnerTable, bool bRichText);
KESTRIX_API TSharedRef<ITableRow> GenerateMultiColumnRow(TSharedPtr<TArray<FString>> Row, const TSharedRef<STableViewBase>& OwnerTable, bool bRichText);
KESTRIX_API TSharedRef<ITableRow> GenerateTreeRow(TSharedPtr<FString> Item, const TSharedRef<STableViewBase>& OwnerTable);
// The stored children of a tree item; none for a leaf, and an error when the tree has no entry.
KESTRIX_API void GetTreeItemChildren(TSharedPtr<FString> Item, TArray<TSharedPtr<FString>>& OutChildren, FString WidgetPath, TWeakPtr<SWidget> Host);

// The image: with an "Aka" it shows, at every paint, the brush that the data object keeps under the
// name ("Checkerboard" while there is none), first the brush of its image file ("ImagePath",
// relative to the tool file's folder, else "ImagePathInPlugin"); "Image" sets a style brush
// instead, "DesiredSizeOverride" its size. Its mouse commands get "%uv" and "%mouse_flags".
KESTRIX_API TSharedRef<SWidget> ParseSImage(TSharedPtr<FJsonObject> WidgetObject, SMimicWidget* Host);
KESTRIX_API const FSlateBrush* GetImageBrush(FName AkaName, TWeakPtr<SWidget> Host);
// The held mouse buttons: 1 for the left, 2 for the middle, 4 for the right, added up.
KESTRIX_API int32 MouseFlags(const FPointerEvent& MouseEvent);
// The screen position as fractions of the image's width and height from its top-left corner;
// (0, 0) for an image that has no size.
KESTRIX_API FVector2f ImageUV(const FGeometry& Geometry, const FVector2D& ScreenPosition);
// "(u, v)" with each number in its float form.
KESTRIX_API FString UVValueText(const FVector2f& UV);
// A press of any button runs the command as written; handled.
KESTRIX_API FReply HandleImageClicked(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command);
// A move that changes the position runs the command with "%uv" and "%mouse_flags"; never handled,
// so that the widgets behind the image see the move too.
KESTRIX_API FReply HandleImageMouseMove(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command);
KESTRIX_API void HandleImageMouseEnter(const FGeometry& Geometry, const FPointerEvent& MouseEvent, FString Command);
// "%mouse_flags" only: a leave has no position.
KESTRIX_API void HandleImageMouseLeave(const FPointerEvent& MouseEvent, FString Command);

// The drop target: its one child is the first widget of "Content"; it accepts every drag, and a
// drop runs "OnDrop" with what was dropped.
KESTRIX_API TSharedRef<SWidget> ParseSDropTarget(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host);

// What a drop carries, read from the first kind of operation that matches: assets (package names)
// with content folders, actors (object names), outliner folders, or text and files from outside
// (paths with "/" for every "\"); a composite operation gives the actors and folders of its parts.
struct KESTRIX_API FDroppedValues
{
	TArray<FString> Assets;
	TArray<FString> AssetFolders;
	TArray<FString> Folders;
	TArray<FString> Actors;
	TArray<FString> Files;
	FString Text;
	bool bHasText = false;
};
KESTRIX_API FDroppedValues ReadDroppedValues(const FDragDropOperation& Operation);
// The drop command: "%**kwargs" becomes every value as keyword arguments; without it "%assets_folders",
// "%assets", "%folders" and "%actors" become their lists. Lists hold each value escaped between
// double quotes; an unfilled list is [] and an unfilled text "". All in one pass.
KESTRIX_API FString FillDropCommand(const FString& Command, const FDroppedValues& Values);
KESTRIX_API FReply HandleDrop(const FGeometry& Geometry, const FDragDropEvent& DragDropEvent, FString Command);
KESTRIX_API bool HandleAllowDrop(TSharedPtr<FDragDropOperation> Operation);
