#pragma once
#include "CoreMinimal.h"

class FProperty;
class UEnum;

enum class EPyNameCase : uint8
{
	// "GetBoolProperty" -> "get_bool_property" (functions, parameters, properties)
	Lower,
	// "DarkRed" -> "DARK_RED" (enum entries)
	Upper,
};

// The name scripts see for a reflected name: words split at case changes (an acronym stays one
// word: "GetHLSLCode" -> "get_hlsl_code"), joined by "_", in the given case. A name that would
// start with a digit gets a leading "_"; one that is a Python keyword gets a trailing "_".
PYTHONSCRIPTPLUGIN_API FString PythonizeName(const FString& Name, EPyNameCase Case = EPyNameCase::Lower);

// A property or parameter name: a bool's "b" prefix is dropped ("bExclusive" -> "exclusive").
PYTHONSCRIPTPLUGIN_API FString PythonizePropertyName(const FProperty* Property);

// An enum entry: the short name without a regular enum's common prefix, in upper case.
PYTHONSCRIPTPLUGIN_API FString PythonizeEnumEntryName(const UEnum* Enum, int32 EntryIndex);
