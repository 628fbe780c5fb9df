#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "Types/WidgetActiveTimerDelegate.h"
#include "Widgets/SWidget.h"

// Applies one common attribute key (a key of DecorateKeys) of a widget object to the widget
// built for that object. The widget's engine type name decides which setter, if any, takes
// the value; a key that no setter takes is either one that the widget's own builder or its
// panel's slots read (a trace line) or reported as not handled. WidgetPath only names the
// widget in that report.
void Decorate(const TSharedRef<SWidget>& Widget, const FString& Key, const TSharedPtr<FJsonValue>& Value, const FString& WidgetPath);
// The same for a key already looked up: its FindMimicKey entry.
struct FMimicKey;
void Decorate(const TSharedRef<SWidget>& Widget, const FString& Key, const FMimicKey* KeyEntry, const TSharedPtr<FJsonValue>& Value, const FString& WidgetPath);

// The active timer of an "OnTick" command: runs Command through Python on every frame, with a
// warning per run while LogOnTickWarnings is set. Never stops its timer.
EActiveTimerReturnType HandleWidgetTick(double InCurrentTime, float InDeltaTime, FString Command);
