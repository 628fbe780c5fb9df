/*
 * Turns a JSON style reference, an object whose "Style" names a style set and whose "StyleName"
 * names a style, into a widget style of the application style set, for the six style types
 * instantiated at the end. ParseWidgetStyle wraps the lookup and adds one warning on any failure.
 * OutStyle is written only on success, so the value a caller put in before the call, null in
 * ReadWidgetStyle, survives a failed parse.
 */
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicLog.h"
#include "ToolsSettings.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateTypes.h"

namespace
{
	template <typename WidgetStyleType>
	bool TryParseWidgetStyle(TSharedPtr<FJsonValue> JsonValue, const WidgetStyleType*& OutStyle)
	{
		// A value that is not an object is reported twice: here as an error, then by
		// ParseWidgetStyle's warning.
		if (JsonValue->Type != EJson::Object)
		{
			UE_LOG(Mimic, Error, TEXT("ParseWidgetStyle JsonValue Type Error, Need Object"));
			return false;
		}
		const TSharedPtr<FJsonObject> Object = JsonValue->AsObject();
		FString StyleSetName;
		FString StyleName;
		// Both keys must be strings; when either is missing the parse fails with no log line of
		// its own, leaving only the caller's warning.
		if (!Object->TryGetStringField(TEXT("Style"), StyleSetName) || !Object->TryGetStringField(TEXT("StyleName"), StyleName))
		{
			return false;
		}
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("ParseWidgetStyle Style %s, FontStyle: %s"), *StyleSetName, *StyleName);
		}
		if (!IsApplicationStyleSetName(StyleSetName))
		{
			UE_LOG(Mimic, Warning, TEXT("Style: %s Not Support yet"), *StyleSetName);
			return false;
		}
		// A name the set lacks gives the type's default style, reported by the style set itself.
		OutStyle = &FAppStyle::Get().GetWidgetStyle<WidgetStyleType>(FName(StyleName));
		return true;
	}
}

template <typename WidgetStyleType>
bool ParseWidgetStyle(TSharedPtr<FJsonValue> JsonValue, const WidgetStyleType*& OutStyle)
{
	if (TryParseWidgetStyle(JsonValue, OutStyle)) { return true; }
	UE_LOG(Mimic, Warning, TEXT("Parse Widget Style failed, no style was set."));
	return false;
}

// The template body is defined only in this file, so these explicit instantiations are the only
// style types that callers in other files can link against.
template bool ParseWidgetStyle<FButtonStyle>(TSharedPtr<FJsonValue>, const FButtonStyle*&);
template bool ParseWidgetStyle<FCheckBoxStyle>(TSharedPtr<FJsonValue>, const FCheckBoxStyle*&);
template bool ParseWidgetStyle<FComboButtonStyle>(TSharedPtr<FJsonValue>, const FComboButtonStyle*&);
template bool ParseWidgetStyle<FEditableTextBoxStyle>(TSharedPtr<FJsonValue>, const FEditableTextBoxStyle*&);
template bool ParseWidgetStyle<FHyperlinkStyle>(TSharedPtr<FJsonValue>, const FHyperlinkStyle*&);
template bool ParseWidgetStyle<FTextBlockStyle>(TSharedPtr<FJsonValue>, const FTextBlockStyle*&);
