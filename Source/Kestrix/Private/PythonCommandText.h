#pragma once
#include "CoreMinimal.h"

// Hands one command text to the engine's Python plug-in and waits for it to finish.
// When the Python plug-in is not loaded the command is silently not run.
void RunPythonCommand(const FString& Command);

// A number as Python reads it back: a plain decimal with at least MinFractionalDigits digits after
// the point, or float('nan'), float('inf') and float('-inf') for the values that have no decimal form.
// Numbers filled into Python command texts go through here.
FString PythonFloatText(double Value, int32 MinFractionalDigits = 1);

// Text put between the quotes of a Python string literal so that it stays one literal with the
// same value, whichever quotes (single, double or tripled) enclose it: backslashes, both quote
// characters, CR, LF, TAB and the other control characters become escape sequences.
// Values filled into Python command texts go through here, so that they are escaped in one place.
FString EscapePythonStringLiteral(const FString& Text);

// One placeholder of a Python command text and the text that takes its place.
struct FPlaceholderValue
{
	FString Placeholder;
	FString ValueText;
};

// Command with every placeholder, in any letter case, replaced by its value text in one pass from
// left to right: where several placeholders match at one place the longest wins, and inserted text
// is never searched again. Every Python command text built from a template is filled here.
FString FillPlaceholders(const FString& Command, const TArray<FPlaceholderValue>& Values);
