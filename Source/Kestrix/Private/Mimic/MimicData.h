#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Styling/SlateBrush.h"
#include "Widgets/SWidget.h"
#include "IKestrixModule.h"
#include "Mimic/MimicWidgetTypes.h"
#include "MimicData.generated.h"

// An item array that a list, tree or combo box shows in place. Each lives in a heap block of its own,
// so adding entries to the map that holds it never moves it while a widget refers to it.
template <typename ItemType>
using TItemArrayRef = TSharedRef<TArray<ItemType>>;

// The item sources of views that have no items; always empty.
extern const TArray<TSharedPtr<FString>> EmptyStringItems;
extern const TArray<TSharedPtr<TArray<FString>>> EmptyRowItems;

// The parent of each of NumItems tree items (INDEX_NONE for a root) from the parent indices given
// for the first ones: -1 makes a root; an index that names no item, or that would make an item its
// own ancestor, is logged and makes the item a root, so that no tree loops or reads out of range.
TArray<int32> ResolveTreeParents(int32 NumItems, const TArray<int32>& ParentIndices);

// How a function that addresses a widget by its Aka name reports a name that is not registered.
enum class EAkaLookup : uint8
{
	// Through GetWidgetByName: a warning that lists the available names.
	WarnWithAvailableNames,
	// A direct find: no message; the caller writes its own if any.
	Quiet,
};

// The data object of one tool window: the scripting surface through which Python reaches the
// window's widgets by the names that the tool file gives them under "Aka". One object per tool
// path lives for the whole editor session; reopening the tool registers its names again.
UCLASS(BlueprintType, Blueprintable)
class UMimicData : public UObject
{
	GENERATED_BODY()

public:
	explicit UMimicData(const FObjectInitializer& ObjectInitializer);
	virtual ~UMimicData() override;

	// Enters Widget under AkaName and its WidgetPath beside it. A name already present keeps
	// its place (and its first spelling) and takes the new widget and path; returns false then.
	bool AddNamedWidget(FName AkaName, FString WidgetPath, TSharedPtr<SWidget> Widget);

	// The widget registered under AkaName; null with a warning listing the registered names when
	// there is none.
	TSharedPtr<SWidget> GetWidgetByName(FName AkaName) const;
	// The widget registered under AkaName; null, quietly, when there is none.
	TSharedPtr<SWidget> FindNamedWidget(FName AkaName) const;
	bool HasNamedWidget(FName AkaName) const;
	// The WidgetPath registered with AkaName; null when the name is not registered.
	const FString* FindNamedWidgetPath(FName AkaName) const;
	// The registered Aka names, in the order they were first registered, each with its first spelling.
	TArray<FName> GetNamedWidgetNames() const;
	// Every named widget with its Aka name and WidgetPath, in the order of GetNamedWidgetNames.
	TArray<FKestrixNamedWidget> GetNamedWidgets() const;
	int32 NumNamedWidgets() const;
	// Forgets every named widget, as a window that is built afresh does.
	void ForgetNamedWidgets();

	// The widget registered under AkaName, as WidgetType when it is one (CastWidget); null when the name
	// is missing (reported as Lookup says) or the widget is of another class (not reported: each caller
	// words its own message).
	template <typename WidgetType>
	TSharedPtr<WidgetType> GetNamedWidgetOfType(FName AkaName, EAkaLookup Lookup = EAkaLookup::WarnWithAvailableNames) const
	{
		return CastWidget<WidgetType>(Lookup == EAkaLookup::WarnWithAvailableNames ? GetWidgetByName(AkaName) : FindNamedWidget(AkaName));
	}

	/** Sets the text of a text block, an editable text or a button named AkaName. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetText(FName AkaName, FString Text);

	/** Reads the text of a text block, an editable text or a button whose content is a text block. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetText(FName AkaName, FString& OutText);

	/** Makes an editable text read-only or editable. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetTextReadOnly(FName AkaName, bool bReadOnly);

	/** Sets the tool tip text of any named widget. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetToolTipText(FName AkaName, FString ToolTipText);

	/** Sets the visibility by name: Visible, Collapsed, Hidden, HitTestInvisible or SelfHitTestInvisible. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool SetVisibility(FName AkaName, FString VisibilityStr);

	/** Collapses any named widget, or makes it visible again. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetCollapsed(FName AkaName, bool bCollapsed);

	/** Tints a widget and its content. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetColorAndOpacity(FName AkaName, FLinearColor Color);

	/** Sets the colour of a button's face. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetButtonColorAndOpacity(FName AkaName, FLinearColor Color);

	/** Whether a check box is checked. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetIsChecked(FName AkaName);

	/** Checks or unchecks a check box. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetIsChecked(FName AkaName, bool bChecked);

	/** Whether an expandable area is expanded. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetIsExpanded(FName AkaName);

	/** Expands or collapses an expandable area. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetIsExpanded(FName AkaName, bool bExpanded, bool bAnimated = false);

	/** Reads the value of a spin box or a slider. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetFloatValue(FName AkaName, float& OutText);

	/** Sets the value of a spin box or a slider. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetFloatValue(FName AkaName, float Value);

	/** Reads the value of a spin box as an integer. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetIntValue(FName AkaName, int32& OutText);

	/** Sets the value of a spin box from an integer. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetIntValue(FName AkaName, int32 Value);

	/** Sets the fraction that a progress bar shows. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetProgressBarPercent(FName AkaName, float Percent);

	/** Sets the fill coefficient of one column of a grid panel. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetGridPanelColumnFill(FName AkaName, int32 Index, float Value);

	/** Shows an object in a details view. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetObject(FName AkaName, UObject* InObject);

	/** The options of a combo box. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetComboBoxItems(FName AkaName, TArray<FString>& OutStrArray);

	/** The option selected in a combo box, else its first option. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetComboBoxSelectedItem(FName AkaName, FString& OutItem);

	/** Replaces the options of a combo box and selects the first one. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool SetComboBoxItems(FName AkaName, TArray<FString> StrArray);

	/** Selects the option at Index of a combo box. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool SetComboBoxSelectedItem(FName AkaName, int32 Index);

	/** The items of a list view and whether each is selected (1) or not (0). */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void GetListViewItems(FName AkaName, TArray<FString>& OutStrArray, TArray<int32>& OutItemStats);

	/** Replaces the items of a list view. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetListViewItems(FName AkaName, TArray<FString> StrArray);

	/** Selects the items at the given positions of a list view, in that order. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetListViewSelections(FName AkaName, TArray<int32> indexes);

	/** The cells of a multi-column list view, row after row, and the number of cells of its first row. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void GetListViewMultiColumnItems(FName AkaName, TArray<FString>& OutStrArray, int32& ColumnCount);

	/** The positions of the selected rows of a multi-column list view. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetListViewMultiColumnSelection(FName AkaName, TArray<int32>& OutSelectedIndices);

	/** Replaces the rows of a multi-column list view by the cells cut into rows of ColumnCount. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetListViewMultiColumnItems(FName AkaName, TArray<FString> FlattenedStrArray, int32 ColumnCount);

	/** Overwrites the first cells of one row of a multi-column list view. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetListViewMultiColumnLine(FName AkaName, int32 LineIndex, TArray<FString> LineContentArray, bool RebuildList);

	/** Selects the rows at the given positions of a multi-column list view, in that order. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetListViewMultiColumnSelections(FName AkaName, TArray<int32> indexes);

	/** Every item of a tree view in the order that built it, and whether each is selected. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool GetTreeViewItems(FName AkaName, TArray<FString>& OutStrArray, TArray<int32>& OutItemStats);

	/** Replaces the items of a tree view: item i goes under the item at ParentIndices[i], or is a root for -1. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetTreeViewItems(FName AkaName, TArray<FString> StrArray, TArray<int32> ParentIndices);

	/** Appends a column to a header row. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void AddColumn(FName AkaName, FString Label);

	/** Replaces the column at Index of a header row by one with the label. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetColumnLable(FName AkaName, int32 Index, FString Label);

	/** Scrolls a multi-line text box to the text location (LineIndex, Offset); a negative LineIndex scrolls to the end. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool ScrollTo(FName AkaName, int32 LineIndex = 0, int32 Offset = 0);

	/** Sets the scroll offset of a scroll box. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	bool SetScrollBoxOffset(FName AkaName, float Offset);

	/** The scroll quantities of a scroll box: Offset, ViewFraction, ViewOffsetFraction and ScrollOffsetOfEnd; empty on failure. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	TMap<FString, float> GetScrollBoxOffsets(FName AkaName);

	/** Pushes a crumb that shows CrumbText and carries NewCrumbData onto a string breadcrumb trail. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void PushBreadcrumb_String(FName AkaName, FString CrumbText, FString NewCrumbData);

	/** Pops the last crumb of a string breadcrumb trail and returns its data; empty when there is none. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	FString PopBreadcrumb_String(FName AkaName);

	/** The number of crumbs of a string breadcrumb trail; -1 when the name is missing. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	int32 GetBreadcrumbsCount_String(FName AkaName);

	/** Removes every crumb of a string breadcrumb trail, popping them one by one from the end when asked. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void ClearBreadcrumbs_String(FName AkaName, bool bPopAllCrumbsToClear = false);

	/** Shows raw 8-bit pixels in the image named AkaName: Height rows of Width pixels of ChannelNum bytes (1 grey, 2 grey and alpha, 3 colour, 4 colour and alpha), the upper left pixel first; bBGR tells that the colour bytes come as blue, green, red rather than red, green, blue. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetImageData(FName AkaName, TArray<uint8> RawData, int32 Width, int32 Height, int32 ChannelNum = 4, bool bBGR = true);

	/** Shows one linear colour per pixel in the image named AkaName, the upper left pixel first. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetImagePixels(FName AkaName, TArray<FLinearColor> PixelColors, int32 Width, int32 Height);

	/** Shows an image file in the image named AkaName; a relative path is taken from the folder of the window's tool file. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetImageFrom(FName AkaName, FString ImageFilePath, int32 BrushWidth = 256, int32 BrushHeight = 256);

	/** Shows an image file of the plug-in's Resources folder in the image named AkaName. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	void SetImageFromPath(FName AkaName, FString ImageFilePath, int32 BrushWidth = 256, int32 BrushHeight = 256);

	// Keeps Brush as the brush of the image named AkaName, releasing the one it replaces; returns it.
	FSlateBrush* SetDynamicBrush(FName AkaName, TSharedPtr<FSlateBrush> Brush);
	// Keeps Brush for the image named AkaName and has that image show what is kept for the name.
	void SetImageBrush(FName AkaName, TSharedPtr<FSlateBrush> Brush);
	// A resource name never given before to a brush of the image named AkaName: the name itself,
	// then the name followed by "_1", "_2" and so on.
	FName GetUniqueBrushName(FName AkaName);
	// The brush that an image bound to AkaName shows: the one kept for the name, or the application
	// style's "Checkerboard" while there is none.
	const FSlateBrush* GetShownImageBrush(FName AkaName) const;
	// An image attribute that follows the brush kept for AkaName, read at every paint.
	TAttribute<const FSlateBrush*> BindImageBrush(FName AkaName);

	// The rows of a multi-column list view and whether each is selected (1) or not (0).
	void GetListViewMultiColumnRows(FName AkaName, TArray<TArray<FString>>& OutRows, TArray<int32>& OutRowStats);

	// Replaces the options kept for the combo box at WidgetPath by new items made from Items; the
	// returned array is the combo box's options source.
	const TArray<TSharedPtr<FString>>& SaveComboBoxItems(const FString& WidgetPath, const TArray<FString>& Items);
	// Replaces the items of the list view at WidgetPath and binds AkaName to the path; returns the
	// view's item source: the stored array, or EmptyStringItems when there are no items.
	const TArray<TSharedPtr<FString>>& SaveListViewItems(const FString& WidgetPath, const FString& AkaName, const TArray<FString>& Items);
	// The same for a multi-column list view: one shared row per element of Rows.
	const TArray<TSharedPtr<TArray<FString>>>& SaveListMultiColumnViewItems(const FString& WidgetPath, const FString& AkaName, const TArray<TArray<FString>>& Rows);
	// Replaces the items of the tree view at WidgetPath: item i is StrArray[i], under the item at
	// ParentIndices[i], or a root for -1. Returns the root list, or EmptyStringItems for no items.
	const TArray<TSharedPtr<FString>>& SaveTreeViewItems(const FString& WidgetPath, const FString& AkaName, const TArray<FString>& StrArray, const TArray<int32>& ParentIndices);
	// Remembers the option last selected in the combo box at WidgetPath.
	void StoreComboBoxSelection(const FString& WidgetPath, TSharedPtr<FString> SelectedItem);
	// The first option of the combo box at WidgetPath, or a text that says why there is none.
	FString GetDefaultComboBoxItem(const FString& WidgetPath) const;

	// The stored item arrays, each the item source a view shows, by the view's WidgetPath; null for a
	// path with no stored items.
	const TArray<TSharedPtr<FString>>* FindComboBoxItems(const FString& WidgetPath) const;
	const TArray<TSharedPtr<FString>>* FindListViewItems(const FString& WidgetPath) const;
	const TArray<TSharedPtr<TArray<FString>>>* FindMultiColumnListItems(const FString& WidgetPath) const;
	const TArray<TSharedPtr<FString>>* FindTreeViewRootItems(const FString& WidgetPath) const;
	// All items of the tree view at WidgetPath in the order given, and the children of each item.
	const TArray<TSharedPtr<FString>>* FindTreeViewItems(const FString& WidgetPath) const;
	const TMap<TSharedPtr<FString>, TArray<TSharedPtr<FString>>>* FindTreeViewChildren(const FString& WidgetPath) const;
	// The WidgetPath that an Aka name is bound to for each kind of view; null when it is not bound.
	const FString* FindListViewPath(const FString& AkaName) const;
	const FString* FindMultiColumnListPath(const FString& AkaName) const;
	const FString* FindTreeViewPath(const FString& AkaName) const;
	// The option last selected in the combo box at WidgetPath (null when none), and its removal.
	TSharedPtr<FString> FindComboBoxSelection(const FString& WidgetPath) const;
	void ForgetComboBoxSelection(const FString& WidgetPath);
	// The brush kept for the image named AkaName; null when none is kept.
	const FSlateBrush* FindImageBrush(FName AkaName) const;
	int32 NumImageBrushes() const;

	/** Set Menu Item executable. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static void SetMenuItemCanExecute(int32 ID, bool bCanExecute);

	/** Tells the editor whether Python is ready; the toolbar shows grey icons until it is. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static void SetPythonFlag(bool bIsReady);

	/** Whether Python has been reported ready. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static bool GetPythonFlag();

	/** Opens the tool window of a tool file (absolute, or relative to the Python content folder): floating when the file gives an initial size, else docked; an open one is brought forward. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static bool LaunchMimicTool(const FString& ToolsPath = TEXT(""));

	/** Asks the tool window of a tool file (absolute or relative path) to close; false when none is open or it refuses. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static bool RequestClose(const FString& ToolsPath = TEXT(""));

	/** The screen position of the window that holds a tool's tab (full path, or the path below the Python folder); (-1, -1) when none is found. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static FVector2D GetMimicWindowPosition(const FString& ToolsPath);

	/** The screen size of the window that holds a tool's tab, or its client size when bClientSizeInScreen; (-1, -1) when none is found. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static FVector2D GetMimicWindowSize(const FString& ToolsPath, bool bClientSizeInScreen = false);

	/** Moves the floating window of a tool; false for a docked tool or one that is not open. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static bool SetMimicWindowPosition(const FString& ToolsPath, FVector2D NewPosition);

	/** Resizes the window of a tool so that, border included, it is NewSize; refuses negative sizes. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static bool SetMimicWindowSize(const FString& ToolsPath, FVector2D NewSize);

	/** Makes the window of a tool flash. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static bool FlashMimicWindow(const FString& ToolsPath);

	/** Saves a PNG picture of the window of an open tool, at its own size or at OverrideWindowSize, to ImageFilePath or to a file named after the tool and the time in the screenshot folder; returns the file's path, or an empty string. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static FString SnapshotMimicWindow(const FString& ToolsPath, FVector2D OverrideWindowSize = FVector2D::ZeroVector, const FString& ImageFilePath = TEXT(""));

private:
	// A widget registered under an Aka name, kept alive by the entry, and its WidgetPath.
	struct FNamedWidgetRecord
	{
		TSharedPtr<SWidget> Widget;
		FString WidgetPath;
	};
	// The items of one tree view: its roots (the view's item source), all its items in the order
	// given, and the children of each item.
	struct FTreeViewRecord
	{
		TItemArrayRef<TSharedPtr<FString>> RootItems = MakeShared<TArray<TSharedPtr<FString>>>();
		TArray<TSharedPtr<FString>> AllItems;
		TMap<TSharedPtr<FString>, TArray<TSharedPtr<FString>>> ParentToChildren;
	};

	// Every named widget of the window, by Aka name, in the order they were first registered.
	TMap<FName, FNamedWidgetRecord> NamedWidgets;
	// The options of each combo box by its WidgetPath; the stored array is the combo box's source.
	TMap<FString, TItemArrayRef<TSharedPtr<FString>>> ComboBoxItems;
	// The option last selected in each combo box, by WidgetPath.
	TMap<FString, TSharedPtr<FString>> ComboBoxSelectedItems;
	// The items of each list view by its WidgetPath; the stored array is the view's item source.
	TMap<FString, TItemArrayRef<TSharedPtr<FString>>> ListViewItems;
	// The WidgetPath of each list view, by Aka name.
	TMap<FString, FString> ListViewAkaToWidgetPath;
	// The rows of each multi-column list view by WidgetPath; a row holds its cell texts.
	TMap<FString, TItemArrayRef<TSharedPtr<TArray<FString>>>> MultiColumnListItems;
	// The WidgetPath of each multi-column list view, by Aka name.
	TMap<FString, FString> MultiColumnAkaToWidgetPath;
	// The items of each tree view, by WidgetPath.
	TMap<FString, FTreeViewRecord> TreeViews;
	// The WidgetPath of each tree view, by Aka name.
	TMap<FString, FString> TreeViewAkaToWidgetPath;
	// The brush that the image of each Aka name shows; the entry keeps the brush alive.
	TMap<FName, TSharedPtr<FSlateBrush>> ImageBrushes;
	// Per image Aka name, the resource names already given to its dynamic brushes.
	TMap<FName, TSet<FName>> UsedBrushNames;
};
