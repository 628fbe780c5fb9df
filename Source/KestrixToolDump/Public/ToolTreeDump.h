#pragma once
#include "CoreMinimal.h"
#include "Widgets/SWidget.h"
#include "IKestrixModule.h"

// Tool files built into widget trees and written as text: the widget tree dump of the engine
// stand-in, with every named widget annotated by its WidgetPath and Aka name, as the window's
// data object registered them.

// The annotated dump of a built tree whose named widgets are NamedWidgets.
KESTRIXTOOLDUMP_API FString DumpNamedWidgetTree(const TSharedRef<SWidget>& Root, const TArray<FKestrixNamedWidget>& NamedWidgets);
