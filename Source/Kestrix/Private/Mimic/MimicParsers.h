#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "Dom/JsonObject.h"
#include "Framework/Text/TextLayout.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Layout/Visibility.h"
#include "Styling/SlateBrush.h"
#include "Types/SlateEnums.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Notifications/SProgressBar.h"

// Parsers of tool JSON attribute values. Each takes one JSON value (never null), writes the
// engine value to its output, logs its own complaints to the category Mimic and returns
// whether the value was accepted; what to do on false is the caller's choice.

// Enumerations, by name ignoring case. The text parsers read any value as text (AsString);
// the string-only parsers accept a value of another kind with true and no match.

// String only; the output is untouched unless a name matches.
bool ParseBarFillType(TSharedPtr<FJsonValue> JsonValue, EProgressBarFillType::Type& OutFillType);
// Text: "Fill", "Left", "Center", "Right", each also with the prefix "HAlign_"; Fill on failure.
bool ParseHAlign(TSharedPtr<FJsonValue> JsonValue, EHorizontalAlignment& OutAlignment);
// Text: "Fill", "Top", "Center", "Bottom", each also with the prefix "VAlign_", and "VHAlign_Fill"; Fill on failure.
bool ParseVAlign(TSharedPtr<FJsonValue> JsonValue, EVerticalAlignment& OutAlignment);
// "Center" or "Right"; any other text is Left. False only when the value has no text form.
bool ParseJustification(TSharedPtr<FJsonValue> JsonValue, ETextJustify::Type& OutJustification);
// Text: "Horizontal" or "Orient_Horizontal"; any text containing "Vertical" is vertical.
bool ParseOrientation(TSharedPtr<FJsonValue> JsonValue, EOrientation& OutOrientation);
// String only: "FixedPosition", "FixedSize" or "Fill"; FixedPosition otherwise.
bool ParseResizeMode(TSharedPtr<FJsonValue> JsonValue, ESplitterResizeMode::Type& OutResizeMode);
// String only: "AllowPerCharacterWrapping" or "PerCharacter", "DefaultWrapping" or "Default".
bool ParseTextWrappingPolicy(TSharedPtr<FJsonValue> JsonValue, ETextWrappingPolicy& OutPolicy);
// Text: "Visible", "Collapsed", "Hidden", "HitTestInvisible", "SelfHitTestInvisible"; Visible on failure.
bool ParseVisibility(TSharedPtr<FJsonValue> JsonValue, EVisibility& OutVisibility);

// Values. Numbers are read with AsNumber, so numeric strings and booleans inside arrays count.

// A number a, or an array [a], [horizontal, vertical] or [left, top, right, bottom].
// The margin is written only on success.
bool ParseMargin(TSharedPtr<FJsonValue> JsonValue, FMargin& OutMargin);
// The same forms as ParseMargin; the list receives the numbers read (emptied first, left empty on failure).
bool ParsePaddingValues(TSharedPtr<FJsonValue> JsonValue, TArray<float>& OutValues, FMargin& OutMargin);
// [r, g, b] or [r, g, b, a], linear and unclamped; opaque magenta on failure.
bool ParseLinearColorValues(TSharedPtr<FJsonValue> JsonValue, FLinearColor& OutColor);
// [x, y], each rounded through a 32-bit float; zero on failure.
bool ParseVector2D(TSharedPtr<FJsonValue> JsonValue, FVector2D& OutVector);
// [x, y, z], each rounded through a 32-bit float; zero on failure.
bool ParseVector(TSharedPtr<FJsonValue> JsonValue, FVector& OutVector);
// The array's number elements, truncated toward zero; other elements are reported and skipped.
bool ParseIntArray(TSharedPtr<FJsonValue> JsonValue, TArray<int32>& OutValues);
// Every element as text.
bool ParseStringArray(TSharedPtr<FJsonValue> JsonValue, TArray<FString>& OutValues);
// One row per element that is an array, holding its elements as text.
bool ParseStrArray2D(TSharedPtr<FJsonValue> JsonValue, TArray<TArray<FString>>& OutRows);
// Every element as text, appended to the strings and, as a new shared string, to the emptied options.
bool ParseStringOptions(TSharedPtr<FJsonValue> JsonValue, TArray<FString>& OutStrings, TArray<TSharedPtr<FString>>& OutOptions);
// {"Style": style set, "StyleName": font name with an optional ".<size>" suffix}; the application
// style's "DefaultFont.Italic.12" on failure.
bool ParseFontInfo(TSharedPtr<FJsonValue> JsonValue, FSlateFontInfo& OutFont);
// {"Style": style set, "Brush": brush name}: a brush of the application style; "NoBorder" on failure.
bool ParseStyleBrush(TSharedPtr<FJsonValue> JsonValue, const FSlateBrush*& OutBrush);
// The highest grid column or row index that a tool file or a script may name: a panel keeps a
// table entry for every index up to the highest it is given, so a larger one is refused.
constexpr int32 MaxGridIndex = 4096;

// The widget object's "FillColumn": [[column, fill], ...] into column to fill; a column above
// MaxGridIndex is skipped with a warning.
bool ParseFillColumn(TSharedPtr<FJsonObject> WidgetObject, TMap<int32, float>& OutFills);

// Widget styles: {"Style": style set, "StyleName": name} into a style of the application style set.
// Instantiated for FButtonStyle, FCheckBoxStyle, FComboButtonStyle, FEditableTextBoxStyle,
// FHyperlinkStyle and FTextBlockStyle. The output is written only on success.
template <typename WidgetStyleType>
bool ParseWidgetStyle(TSharedPtr<FJsonValue> JsonValue, const WidgetStyleType*& OutStyle);

// "FEditorStyle", "FCoreStyle" or "FAppStyle", ignoring case: the names by which a tool file
// may refer to the application style set.
bool IsApplicationStyleSetName(const FString& StyleSetName);
