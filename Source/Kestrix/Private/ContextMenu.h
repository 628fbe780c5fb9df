#pragma once
#include "CoreMinimal.h"
#include "CommandPlaceholders.h"

class FJsonObject;
class FMenuBuilder;

// What Python told the menus during one run of the module, which makes it at start-up and destroys
// it at shut-down.
struct FMenuItemAnswers
{
	// The can-execute answer that Python gave for each menu entry, by the entry's 32-bit id. Written
	// by UMimicData::SetMenuItemCanExecute; an entry's answer is dropped just before it is asked again.
	TMap<uint32, bool> MenuItemExecutableMap;
	// Whether Python is ready; false until a script calls UMimicData::SetPythonFlag.
	bool bPythonReady = false;
};

// The menu answers of the running module; null while it is not started.
FMenuItemAnswers* FindMenuItemAnswers();

// Asks Python whether the menu entry of the id may run: evaluates the expression (a plain expression,
// or one that starts with "return ") and has Python hand the answer back through
// UMimicData::SetMenuItemCanExecute. An id that Python does not answer now counts as executable.
bool QueryMenuItemCanExecute(uint32 ID, FString Expression);

// The Python statement that evaluates the expression and passes the answer on under the id.
FString MakeMenuItemCanExecuteCommand(uint32 ID, const FString& Expression);

// The stored answer for the id, or true with a warning when Python never answered it.
bool IsMenuItemExecutable(uint32 ID);

// One menu entry or sub-menu read from a JSON menu object. A record with children is a
// sub-menu; every other record is an entry. Only entries carry a command, a tool path, a
// can-execute expression, the argument arrays and a meaningful bEnabled.
struct FMenuItem
{
	explicit FMenuItem(const TSharedPtr<FMenuItem>& InParent) : Parent(InParent) {}

	FString Name;
	// Python command text with placeholders; empty when the entry opens a tool instead.
	FString Command;
	FString Tooltip;
	// Python expression deciding whether the entry is enabled; empty means always enabled.
	FString CanExecuteAction;
	// The selected paths go into the command through "%paths" instead of "%tool_path".
	bool bNeedPaths = false;
	TArray<FString> StrArgs;
	TArray<int32> IntArgs;
	TArray<float> FloatArgs;
	// Tool path of the Mimic tool window to open when Command is empty, kept as written.
	FString MimicTools;
	FString IconStyle;
	// The entry shows an icon only when this is set.
	FString IconName;
	// Absolute path of the "ImagePathInPlugin" file, set only when that file exists.
	FString IconImagePath;
	// The sub-menu that holds this record. Weak, so that a tree does not keep itself alive:
	// whoever holds the root (or an entry) decides how long the records live.
	TWeakPtr<FMenuItem> Parent;
	TArray<TSharedPtr<FMenuItem>> Children;
	bool bEnabled = true;

	// The record's identity: the same for records of equal fields in any menu, ignoring the
	// letter case of its texts. Parent, Children and bEnabled take no part.
	uint32 GetHash() const;
	// The number of ancestors still alive above the record; 0 for a root.
	int32 GetDepth() const;
	// Appends the record, then its descendants in pre-order.
	void GetSelfAndDescendants(TArray<FMenuItem*>& OutItems);
	bool HasChildren() const { return Children.Num() > 0; }
};

// How a menu hands its paths to its entries. Selections are plain paths. A tool tab's menu hands
// its tool's path enclosed in double quotes, which "%tool_path" then puts in as a whole Python
// string literal, quotes included, so that its commands take the path without quoting it.
enum class EMenuPathQuoting : uint8
{
	Plain,
	DoubleQuoted,
};

// The keys of a menu object (an entry or a sub-menu) in a menu file, a tool file's menu or a
// hotkey file's entry, with the placeholders that an entry's command gets from each.
enum class EMenuKey : uint8
{
	Items,
	Name,
	Tooltip,
	Icon,
	Command,
	MimicTools,
	CanExecuteAction,
	NeedPaths,
	Enabled,
	IntArgs,
	FloatArgs,
	StrArgs,
	// Inside "icon".
	IconStyle,
	IconName,
	IconImagePathInPlugin,
};

using FMenuKey = TCommandKey<EMenuKey>;

// Every key, in the order of EMenuKey.
const TArray<FMenuKey>& GetMenuKeys();
// The key's name in a menu object.
const TCHAR* GetMenuKeyName(EMenuKey Key);

// Parses a menu object into a new record (with its subtree, for an object with "items") and
// appends it to Parent's children, or stores it into Parent when Parent is null. An ignored
// object (neither "items" nor "name", or an empty "items") leaves Parent unchanged.
// Returns whether Parent holds a record afterwards.
bool ParseMenuItems(const TSharedPtr<FJsonObject>& MenuObject, TSharedPtr<FMenuItem>& Parent);

// Reads the menu configuration file and parses the menu object under the section key into
// OutRoot. Returns whether OutRoot holds a record afterwards. The file is read at every call.
bool LoadMenuItems(const FString& MenuConfigFilePath, const FString& SectionKey, TSharedPtr<FMenuItem>& OutRoot);

// Adds the record to the builder's current section: an entry whose action runs ExecuteMenuItem
// with a copy of Paths (left out when disabled), or a sub-menu filled by FillSubMenu when opened.
void BuildMenuItem(TSharedPtr<FMenuItem> Item, FMenuBuilder& MenuBuilder, const TArray<FString>& Paths,
	EMenuPathQuoting Quoting = EMenuPathQuoting::Plain);

// Adds the record's children to an opening sub-menu.
void FillSubMenu(FMenuBuilder& MenuBuilder, TSharedPtr<FMenuItem> Item, TArray<FString> Paths, EMenuPathQuoting Quoting);

// Parses a menu object afresh and adds its root's children with no paths; an object without a
// non-empty "items" array adds nothing.
void FillMenuFromJson(TSharedPtr<FJsonObject> MenuObject, FMenuBuilder& MenuBuilder);

// The action of an entry: opens its tool window, or runs its command with the placeholders
// filled from the paths and the entry's arguments.
void ExecuteMenuItem(TSharedPtr<FMenuItem> Item, TArray<FString> Paths, EMenuPathQuoting Quoting);

// Whether the entry is enabled: true without a can-execute expression, else Python's answer.
bool CanExecuteMenuItem(TSharedPtr<FMenuItem> Item);

// The strings as a Python list of single-quoted literals, each escaped: ['a', 'b'], or [] for none.
FString JoinAsPythonList(TArray<FString> Strings);

// The entry's command with its placeholders filled in one pass from the paths and its arguments:
// "%tool_path" (one path, unless the entry takes "%paths"), "%paths" (when it does), "%asset_paths",
// "%intArgs", "%floatArgs" and "%strArgs", each only when it has a value. Paths and strings are
// escaped for Python string literals; the lists keep their single quotes.
FString FillMenuItemCommand(const FMenuItem& Item, const TArray<FString>& Paths, EMenuPathQuoting Quoting = EMenuPathQuoting::Plain);
