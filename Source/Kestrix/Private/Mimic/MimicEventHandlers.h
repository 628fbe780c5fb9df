#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/Geometry.h"
#include "Styling/SlateTypes.h"
#include "Widgets/SWidget.h"

class FProperty;
class SMimicWidget;

// Widget events run the Python command that the tool file binds to them, after every
// placeholder of the command has been replaced (ignoring case, in one pass: inserted text is
// never searched again) by the event's value. The stored command never changes; every event
// starts again from it.

// The value forms put in place of a placeholder. Texts are escaped so that they stay one Python
// string literal of the same value whatever they hold.

// A text between three single quotes: '''text'''.
FString TripleQuotedValueText(const FString& Text);
// A text between double quotes: "text".
FString QuotedValueText(const FString& Text);
// True or False.
FString BoolValueText(bool bValue);
// True for checked; False for unchecked and undetermined.
FString CheckStateValueText(ECheckBoxState State);
// Fixed notation with six decimals, trailing zeros dropped but one fractional digit kept: 2 gives 2.0.
FString FloatValueText(float Value);
// Decimal digits with a leading minus sign when negative.
FString IntValueText(int32 Value);
// A crumb between double quotes; an integer crumb as its decimal digits.
FString CrumbValueText(const FString& Crumb);
FString CrumbValueText(int32 Crumb);

// Command with every Placeholder, in any letter case, replaced by ValueText.
FString FillPlaceholder(const FString& Command, const FString& Placeholder, const FString& ValueText);

// A button's command as it is kept: "%WidgetPath" replaced by the button's WidgetPath in double quotes.
FString MakeButtonCommand(const FString& Command, const FString& ButtonWidgetPath);
// Whether the command holds "%WidgetPath" in any letter case, so that MakeButtonCommand changes it.
bool HoldsWidgetPathPlaceholder(const FString& Command);

// The handlers of the simple events. A handler runs nothing for an empty command.

// Logs the click (while LogCreateWidget is set) and runs the command as kept; a "%" stays as written.
FReply HandleButtonClicked(FString Command);
// As a button click, for a press of any mouse button on a colour block.
FReply HandleColorBlockClicked(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent, FString Command);
// "%" becomes True or False.
void HandleCheckStateChanged(ECheckBoxState NewState, FString Command);
// "%" becomes the value in its float form.
void HandleSliderValueChanged(float NewValue, FString Command);
// "%" becomes the text in triple quotes. An empty text runs nothing unless bRunOnEmptyText
// (the search box runs its command with '''''').
void HandleTextEvent(const FText& NewText, FString Command, bool bRunOnEmptyText);
// Runs the command as written; without one, opens the hyperlink's text as a link (http, https
// and mailto only).
void HandleHyperlinkNavigate(FString Command, FString Url);
// Reads "OnCrumbClick" from the trail's widget object now; "%" becomes the crumb in double quotes.
template <typename ItemType>
void HandleCrumbClicked(const ItemType& Crumb, TSharedPtr<FJsonObject> WidgetObject);

// Spin boxes bound to a property of the window's data object by a "Value" of "<<Data.Name".

// The bound property name: the "Value" text without its spaces, after a leading "<<Data." (any
// letter case); empty when "Value" is no string or lacks the prefix.
FString ParseBoundPropertyName(TSharedPtr<FJsonObject> WidgetObject);
// The property of the object's class (own properties first, then the ancestors') whose name
// equals Name ignoring case; null for a null object or no match.
FProperty* FindDataProperty(UObject* Object, const FString& Name);
// The bound property's value: -1 without a host, a data object or a name; -1 with a warning
// when the data object has no 32-bit property of the spin box's kind under the name.
template <typename NumericType>
NumericType GetSpinBoxBoundValue(TWeakPtr<SWidget> Host, FString BoundName);
// Stores the new value in the bound property (when bound and the host has a data object), then
// runs the command with "%" as the value in the form that TypeText ("float", "int", "integer") names.
template <typename NumericType>
void HandleSpinBoxValueChanged(NumericType NewValue, TWeakPtr<SWidget> Host, FString BoundName, FString Command, FString TypeText);

// What a handler keeps of the host: a weak reference, so that a widget that outlives its window
// (named widgets are held by the data object) never reaches a host that is gone.
TWeakPtr<SWidget> WeakHost(SMimicWidget* Host);
