#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Styling/SlateBrush.h"
#include "Widgets/SWidget.h"
#include <initializer_list>
#include "MimicData.generated.h"

// The can-execute answer that Python last gave for each menu entry, by the entry's 32-bit id.
// Written only by UMimicData::SetMenuItemCanExecute; never cleared while the module is loaded.
extern TMap<uint32, bool> MenuItemExecutableMap;

// Whether Python is ready; false until a script calls UMimicData::SetPythonFlag.
extern bool bPythonReady;

// Asks Python whether the menu entry of the id may run: evaluates the expression (a plain expression
// or a body that returns its answer) and has Python hand the answer back through
// UMimicData::SetMenuItemCanExecute. An id that Python never answered counts as executable.
bool QueryMenuItemCanExecute(uint32 ID, FString Expression);

// The Python statement that evaluates the expression and passes the answer on under the id.
FString MakeMenuItemCanExecuteCommand(uint32 ID, const FString& Expression);

// The stored answer for the id, or true with a warning when Python never answered it.
bool IsMenuItemExecutable(uint32 ID);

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

	// The widget registered under AkaName, as WidgetType, when the type name recorded at its creation
	// is one of TypeNames; null when the name is missing (reported as Lookup says) or the widget is of
	// another type (not reported: each caller words its own message).
	template <typename WidgetType>
	TSharedPtr<WidgetType> GetNamedWidgetOfType(FName AkaName, std::initializer_list<const TCHAR*> TypeNames, EAkaLookup Lookup = EAkaLookup::WarnWithAvailableNames) const
	{
		const TSharedPtr<SWidget> Widget = Lookup == EAkaLookup::WarnWithAvailableNames ? GetWidgetByName(AkaName) : NamedWidget.FindRef(AkaName);
		return Widget && IsWidgetOfType(*Widget, TypeNames) ? StaticCastSharedPtr<WidgetType>(Widget) : TSharedPtr<WidgetType>();
	}

	// Whether the type name recorded when the widget was created equals one of TypeNames as a whole
	// name, in any letter case: a base class's name or a prefix does not match.
	static bool IsWidgetOfType(const SWidget& Widget, std::initializer_list<const TCHAR*> TypeNames);

	/** Set Menu Item executable. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static void SetMenuItemCanExecute(int32 ID, bool bCanExecute);

	/** Tells the editor whether Python is ready; the toolbar shows grey icons until it is. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static void SetPythonFlag(bool bIsReady);

	/** Whether Python has been reported ready. */
	UFUNCTION(BlueprintCallable, Category = "Scripting")
	static bool GetPythonFlag();

	// Every named widget of the window, by Aka name; the entries keep the widgets alive.
	TMap<FName, TSharedPtr<SWidget>> NamedWidget;
	// The WidgetPath of each named widget; always the same names as NamedWidget.
	TMap<FName, FString> AkaToWidgetPath;
	// The options of each combo box by its WidgetPath; the stored array is the combo box's source.
	TMap<FString, TArray<TSharedPtr<FString>>> ComboBoxItems;
	// The option last selected in each combo box, by WidgetPath.
	TMap<FString, TSharedPtr<FString>> ComboBoxSelectedItems;
	// The items of each list view by its WidgetPath; the stored array is the view's item source.
	TMap<FString, TArray<TSharedPtr<FString>>> ListViewItems;
	// The WidgetPath of each list view, by Aka name.
	TMap<FString, FString> ListViewAkaToWidgetPath;
	// The rows of each multi-column list view by WidgetPath; a row holds its cell texts.
	TMap<FString, TArray<TSharedPtr<TArray<FString>>>> MultiColumnListItems;
	// The WidgetPath of each multi-column list view, by Aka name.
	TMap<FString, FString> MultiColumnAkaToWidgetPath;
	// Stays empty.
	TArray<TSharedPtr<TArray<FString>>> DefaultMultiColumnRows;
	// The root items of each tree view (its item source), by WidgetPath.
	TMap<FString, TArray<TSharedPtr<FString>>> TreeViewRootItems;
	// All items of each tree view in the order given, by WidgetPath.
	TMap<FString, TArray<TSharedPtr<FString>>> TreeViewItemSource;
	// For each tree view, the children of each item.
	TMap<FString, TMap<TSharedPtr<FString>, TArray<TSharedPtr<FString>>>> TreeViewParentToChildren;
	// The WidgetPath of each tree view, by Aka name.
	TMap<FString, FString> TreeViewAkaToWidgetPath;
	// The brush that the image of each Aka name shows; the entry keeps the brush alive.
	TMap<FName, TSharedPtr<FSlateBrush>> ImageBrushes;
	// Per image Aka name, the resource names already given to its dynamic brushes.
	TMap<FName, TSet<FName>> UsedBrushNames;
};
