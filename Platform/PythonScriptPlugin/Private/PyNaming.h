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

// An enum's type name: its "ScriptName" when it names itself, else its name without the leading
// "E" of the engine's convention ("EMaterialProperty" -> "MaterialProperty"); a name that does not
// follow the convention ("TextureFilter") stays as it is.
PYTHONSCRIPTPLUGIN_API FString PythonizeEnumName(const UEnum* Enum);

// An enum entry: its "ScriptName" or its short name, prefix and all, in upper case
// ("MP_BaseColor" -> "MP_BASE_COLOR", "SlowMotion" -> "SLOW_MOTION").
PYTHONSCRIPTPLUGIN_API FString PythonizeEnumEntryName(const UEnum* Enum, int32 EntryIndex);
