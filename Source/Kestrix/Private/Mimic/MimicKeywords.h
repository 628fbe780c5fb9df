#pragma once
#include "CoreMinimal.h"
#include "Mimic/MimicWidgetTypes.h"

// The vocabulary of a tool JSON widget object: which keys are common attributes, which are
// structural, and which keys a widget type consumes on its own. Every test is a hash lookup
// ignoring case (or a whole-text compare), with no temporary strings.

// The attribute keys handed to Decorate. Only membership counts.
extern const TArray<FString> DecorateKeys;

// Everything the builder asks about one key of a widget object, found with one lookup ignoring case:
// whether it is a common attribute, the name key or a widget type key, and which widget types
// consume it on their own (see IsInbornDecorate).
struct FMimicKey
{
	bool bDecorate = false;
	bool bID = false;
	const FMimicWidgetType* WidgetType = nullptr;
	// Consumed whatever the type.
	bool bInbornForAnyType = false;
	// The type names that consume it, compared as names (ignoring case).
	TArray<FName> InbornTypes;
	// The type name beginnings under which it is consumed, ignoring case.
	TArray<FString> InbornTypePrefixes;
};

// The key's entry; null for a key that none of the tables names.
const FMimicKey* FindMimicKey(const FString& Key);

// Every key that the tables name (the attribute keys, "Aka", the type keys and the keys that
// types consume on their own), each once, as first written.
TArray<FString> GetMimicKeyNames();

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
// The same for a key already looked up (its FindMimicKey entry, null or not) and the type's name.
bool IsInbornDecorate(FName WidgetTypeName, const FString& Key, const FMimicKey* KeyEntry);
