#pragma once
#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

class UMimicData;

// Tool files built into widget trees and written as text: the widget tree dump of the engine
// stand-in, with every named widget annotated by its WidgetPath and Aka name, as the window's
// data object registered them.

// The annotated dump of a built tree.
KESTRIXTOOLDUMP_API FString DumpNamedWidgetTree(const TSharedRef<SWidget>& Root, const UMimicData& Data);

// Builds the tool file in a new host widget with a new data object, as a tool window does,
// and returns the annotated dump of what the host shows.
KESTRIXTOOLDUMP_API FString BuildAndDumpTool(const FString& ToolPath);
