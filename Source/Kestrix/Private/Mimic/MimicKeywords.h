#pragma once
#include "CoreMinimal.h"
#include "Mimic/MimicWidgetTypes.h"

// The vocabulary of a tool JSON widget object: which keys are common attributes, which are
// structural, and which keys a widget type consumes on its own. Every test is a hash lookup
// ignoring case (or a whole-text compare), with no temporary strings.

// The attribute keys handed to Decorate. Only membership counts.
extern const TArray<FString> DecorateKeys;

// A key of DecorateKeys, ignoring case.
bool IsDecorateKey(const FString& Key);
// The name key "Aka", ignoring case.
bool IsID(const FString& Key);
// The children key "Slots", exact case.
bool IsSlots(const FString& Key);
// The single-child key "Content", exact case.
bool IsBehavior(const FString& Key);
// The widget type names and their tests live with the type rows (MimicWidgetTypes.h).

// Whether the key is one that the widget type's own builder or its panel's slots consume,
// so that meeting it again while walking the object needs no warning. WidgetTypeName is the
// engine's type name, template text included ("SListView<TSharedPtr<FString>>").
bool IsInbornDecorate(const FString& WidgetTypeName, const FString& Key);
