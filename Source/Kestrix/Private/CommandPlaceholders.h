#pragma once
#include "CoreMinimal.h"

// The placeholders that Python command texts of tool, menu and hotkey files may hold, each named
// once here. The code that fills a placeholder and the tables that say which command gets which
// (the widget types' event column, the tool header keys, the menu entry keys) use these names, and
// the tool authors' guide is checked against those tables.
namespace CommandPlaceholder
{
	// Widget events whose command gets one value: every "%" of the command.
	inline constexpr const TCHAR* Value = TEXT("%");
	// A button's WidgetPath, filled once when the button is built.
	inline constexpr const TCHAR* WidgetPath = TEXT("%WidgetPath");
	// Lists and trees: the item in double quotes and its position among the stored items.
	inline constexpr const TCHAR* Item = TEXT("%Item");
	inline constexpr const TCHAR* Index = TEXT("%Index");
	// Images: where the mouse is, as fractions of the image's size, and the held buttons.
	inline constexpr const TCHAR* Uv = TEXT("%uv");
	inline constexpr const TCHAR* MouseFlags = TEXT("%mouse_flags");
	// Drop targets: everything dropped as keyword arguments, or each list on its own.
	inline constexpr const TCHAR* DropKeywordArguments = TEXT("%**kwargs");
	inline constexpr const TCHAR* DroppedAssetFolders = TEXT("%assets_folders");
	inline constexpr const TCHAR* DroppedAssets = TEXT("%assets");
	inline constexpr const TCHAR* DroppedFolders = TEXT("%folders");
	inline constexpr const TCHAR* DroppedActors = TEXT("%actors");
	// Tool header commands: the tool file's path, and what a map change was and where.
	inline constexpr const TCHAR* JsonPath = TEXT("%JsonPath");
	inline constexpr const TCHAR* MapChangeType = TEXT("%map_change_type");
	inline constexpr const TCHAR* World = TEXT("%world");
	// Menu entries: the selection's paths and the entry's own argument arrays.
	inline constexpr const TCHAR* ToolPath = TEXT("%tool_path");
	inline constexpr const TCHAR* Paths = TEXT("%paths");
	inline constexpr const TCHAR* AssetPaths = TEXT("%asset_paths");
	inline constexpr const TCHAR* IntArgs = TEXT("%intArgs");
	inline constexpr const TCHAR* FloatArgs = TEXT("%floatArgs");
	inline constexpr const TCHAR* StrArgs = TEXT("%strArgs");
}

// One row of a file's key table: the key, its name in the file and the placeholders its command
// gets, if it is a command.
template <typename EKeyType>
struct TCommandKey
{
	EKeyType Key;
	const TCHAR* Name;
	TArray<FString> Placeholders;
};
