#pragma once
#include "CoreMinimal.h"
#include "CommandPlaceholders.h"

class FJsonObject;

// Readers of the window-level keys of a tool file ("TabLabel", "MimicData", "InitPyCmd",
// "OnClosePyCmd", "OnMapChangedCmd", "OnTabContextMenu", "InitTabSize", "InitTabPosition").
// Nothing is cached: every reader loads and parses the file again, so each event sees the file
// as it is now. Every reader takes the full path of the tool file and leaves its outputs as the
// caller passed them when it returns before writing them. Keys are matched in any letter case.

// The keys of a tool file's top-level object: the widget tree and the window-level keys.
enum class EToolHeaderKey : uint8
{
	Root,
	TabLabel,
	MimicData,
	InitPyCmd,
	OnMapChangedCmd,
	OnClosePyCmd,
	OnTabContextMenu,
	InitTabSize,
	InitTabPosition,
};

// One top-level key of a tool file.
using FToolHeaderKey = TCommandKey<EToolHeaderKey>;

// Every top-level key, in the order of EToolHeaderKey.
const TArray<FToolHeaderKey>& GetToolHeaderKeys();
// The key's name in a tool file.
const TCHAR* GetToolHeaderKeyName(EToolHeaderKey Key);

// Reads "MimicData" (the data Blueprint's package name, empty when the file gives none) and
// "TabLabel" (left as passed when absent). False only when the file cannot be loaded.
bool ReadToolHeader(const FString& JsonPath, FString& OutMimicData, FString& OutTabLabel);

// Reads "InitPyCmd"; a missing key is an error. True when the command is not empty.
bool ReadInitPyCmd(const FString& JsonPath, FString& OutCommand);

// Reads "OnClosePyCmd". True when the command is not empty.
bool ReadOnClosePyCmd(const FString& JsonPath, FString& OutCommand);

// Reads one top-level string key ("OnMapChangedCmd"). True when the value is not empty.
bool ReadToolStringField(const FString& JsonPath, const FString& Key, FString& OutValue);

// Reads the "OnTabContextMenu" menu object. True when the key exists.
bool ReadOnTabContextMenu(const FString& JsonPath, TSharedPtr<FJsonObject>& OutMenu);

// Reads "InitTabSize" and "InitTabPosition", each (-1, -1) unless its array starts with two
// numbers. True when either X is not -1; the Y components take no part in the answer.
bool ReadInitTabGeometry(const FString& JsonPath, FVector2D& OutSize, FVector2D& OutPosition);

// The text after the first "/Kestrix/Python/" (any letter case) in Path, or Path itself when
// it holds no such marker: the key by which open tool windows are recognised.
FString GetShortToolPath(FString Path);
