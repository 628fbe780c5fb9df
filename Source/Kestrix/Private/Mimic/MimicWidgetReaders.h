#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Mimic/MimicParsers.h"

// Readers of a widget object's own keys for the type builders, each with the default the
// builder gives when the key is absent.

// A command key; empty when absent or not a string.
inline FString ReadCommand(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
{
	FString Command;
	WidgetObject->TryGetStringField(Key, Command);
	return Command;
}

// A plain string key; empty when absent or not a string.
inline FString ReadString(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
{
	return ReadCommand(WidgetObject, Key);
}

inline bool ReadFlag(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key, bool bDefault)
{
	bool bValue = bDefault;
	WidgetObject->TryGetBoolField(Key, bValue);
	return bValue;
}

// A colour key read by the colour parser whatever its JSON type; Default when absent.
inline FLinearColor ReadColor(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key, const FLinearColor& Default)
{
	FLinearColor Color = Default;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(Key))
	{
		ParseLinearColorValues(Value, Color);
	}
	return Color;
}

// A margin key, 0 on all sides when absent or unusable.
inline FMargin ReadMargin(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
{
	FMargin Margin(0.0f);
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(Key))
	{
		ParseMargin(Value, Margin);
	}
	return Margin;
}

// The widget style under Key when the key is present and names one; null otherwise.
template <typename WidgetStyleType>
const WidgetStyleType* ReadWidgetStyle(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
{
	const WidgetStyleType* Style = nullptr;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(Key))
	{
		ParseWidgetStyle(Value, Style);
	}
	return Style;
}
