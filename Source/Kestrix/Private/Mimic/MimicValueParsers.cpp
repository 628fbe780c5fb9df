/*
 * Turns JSON values from a tool file into Slate values: margins, colours, vectors, number and
 * string arrays, fonts, brushes and grid column fills. Each parser checks the JSON type and
 * element count, and on a mismatch it logs under the Mimic category and returns false. Several
 * parsers first reset their output to a default, so a failure leaves a known value. Font and brush
 * names are looked up in the application style, and fallback entries stand in when the input
 * cannot be used. Numbers arrive as JSON doubles and are narrowed to float.
 */
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicLog.h"
#include "ToolsSettings.h"
#include "SaturatingTruncate.h"
#include "Misc/DefaultValueHelper.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include <cmath>

namespace
{
	typedef TArray<TSharedPtr<FJsonValue>> FJsonArray;

	// The application style's font that stands in for a font value that cannot be used.
	const TCHAR* const FallbackFontName = TEXT("DefaultFont.Italic.12");
	// The application style's brush that stands in for a brush value that cannot be used.
	const TCHAR* const FallbackBrushName = TEXT("NoBorder");
	// A font style name whose size suffix reads as this number has no size.
	constexpr int32 NoFontSize = -1;

	// Narrows the JSON double to float; every margin and colour component passes through here.
	float ReadFloat(const TSharedPtr<FJsonValue>& Value)
	{
		return (float)Value->AsNumber();
	}

	// A number rounded to the nearest 32-bit float and widened back.
	double ReadFloatPrecision(const TSharedPtr<FJsonValue>& Value)
	{
		// Vector components therefore carry float precision: 0.1 becomes 0.100000001490116.
		return (double)ReadFloat(Value);
	}

	// The margin forms shared by ParseMargin and ParsePaddingValues: 1, 2 or 4 numbers.
	bool MarginFromNumbers(const TArray<float>& Numbers, FMargin& OutMargin)
	{
		// The counts follow FMargin's constructors, for example [4, 2] gives left and right 4, top
		// and bottom 2.
		switch (Numbers.Num())
		{
		case 1: OutMargin = FMargin(Numbers[0]); return true;
		case 2: OutMargin = FMargin(Numbers[0], Numbers[1]); return true;
		case 4: OutMargin = FMargin(Numbers[0], Numbers[1], Numbers[2], Numbers[3]); return true;
		// Callers already reject other counts with IsMarginArraySize, so this branch only covers
		// direct use.
		default: return false;
		}
	}

	TArray<float> ReadFloats(const FJsonArray& Elements)
	{
		TArray<float> Numbers;
		Numbers.Reserve(Elements.Num());
		for (const TSharedPtr<FJsonValue>& Element : Elements)
		{
			Numbers.Add(ReadFloat(Element));
		}
		return Numbers;
	}

	bool IsMarginArraySize(int32 Size)
	{
		// Three numbers are rejected because MarginFromNumbers has no three-value form.
		return Size == 1 || Size == 2 || Size == 4;
	}

	void LogStringArrayTypeError()
	{
		// All three string-array parsers share this line, so it names the combo-box source even
		// when another parser fails.
		UE_LOG(Mimic, Error, TEXT("ParseComboBoxOptionsSource JsonValue Type Error, Need Array"));
	}

	void UseFallbackFont(FSlateFontInfo& OutFont)
	{
		OutFont = FAppStyle::Get().GetFontStyle(FallbackFontName);
		UE_LOG(Mimic, Warning, TEXT("ParseFontInfo Default Font used"));
	}

	void UseFallbackBrush(const FSlateBrush*& OutBrush)
	{
		OutBrush = FAppStyle::Get().GetBrush(FallbackBrushName);
		UE_LOG(Mimic, Warning, TEXT("Parse Image Brush failed, Default Image was used."));
	}

	// Splits "Name.<size>" into the name to look up and the size; without a usable suffix the
	// whole text is the name and the size is NoFontSize.
	void SplitFontSizeSuffix(const FString& FontStyleName, FString& OutLookupName, int32& OutSize)
	{
		// The defaults are the whole name and no size, so any failed step below leaves them in
		// place.
		OutLookupName = FontStyleName;
		OutSize = NoFontSize;
		int32 LastDot = INDEX_NONE;
		int32 Size = NoFontSize;
		// Only the last dot counts, and the suffix must parse as an integer other than -1:
		// "NormalText.14" splits into "NormalText" and 14, while "Font.Bold" stays whole.
		if (FontStyleName.FindLastChar('.', LastDot) && FDefaultValueHelper::ParseInt(FontStyleName.Mid(LastDot + 1), Size) && Size != NoFontSize)
		{
			OutLookupName = FontStyleName.Left(LastDot);
			OutSize = Size;
		}
	}

	// The face named between the first and the last dot of "DefaultFont.<face>.<size>", else "Regular".
	FString DefaultFontTypeface(const FString& FontStyleName)
	{
		int32 FirstDot = INDEX_NONE;
		int32 LastDot = INDEX_NONE;
		FontStyleName.FindChar('.', FirstDot);
		FontStyleName.FindLastChar('.', LastDot);
		// Equal positions mean one dot or none (both INDEX_NONE): "DefaultFont.12" gives Regular,
		// while "DefaultFont.Bold.12" gives Mid(12, 4), which is "Bold".
		if (FirstDot == LastDot)
		{
			return TEXT("Regular");
		}
		return FontStyleName.Mid(FirstDot + 1, LastDot - FirstDot - 1);
	}

	FSlateFontInfo ApplicationFont(const FString& LookupName, int32 Size)
	{
		// The style's own size stays unless a suffix supplied one.
		FSlateFontInfo Font = FAppStyle::Get().GetFontStyle(FName(LookupName));
		if (Size != NoFontSize)
		{
			Font.Size = Size;
		}
		return Font;
	}
}

bool ParseMargin(TSharedPtr<FJsonValue> JsonValue, FMargin& OutMargin)
{
	if (JsonValue->Type == EJson::Number)
	{
		OutMargin = FMargin(ReadFloat(JsonValue));
		return true;
	}
	if (JsonValue->Type != EJson::Array)
	{
		UE_LOG(Mimic, Error, TEXT("ParseMargin JsonValue Type Error, Need(Number / Array)"));
		return false;
	}
	const FJsonArray& Elements = JsonValue->AsArray();
	if (!IsMarginArraySize(Elements.Num()))
	{
		UE_LOG(Mimic, Error, TEXT("ParseMargin Error Array Size: %d"), Elements.Num());
		return false;
	}
	return MarginFromNumbers(ReadFloats(Elements), OutMargin);
}

bool ParsePaddingValues(TSharedPtr<FJsonValue> JsonValue, TArray<float>& OutValues, FMargin& OutMargin)
{
	// Cleared before any check, so after a type or size error OutValues is empty and OutMargin is
	// untouched.
	OutValues.Empty();
	if (JsonValue->Type == EJson::Number)
	{
		OutValues.Add(ReadFloat(JsonValue));
	}
	else if (JsonValue->Type == EJson::Array)
	{
		const FJsonArray& Elements = JsonValue->AsArray();
		if (!IsMarginArraySize(Elements.Num()))
		{
			UE_LOG(Mimic, Error, TEXT("ParsePaddingValues Error Array Size: %d"), Elements.Num());
			return false;
		}
		OutValues = ReadFloats(Elements);
	}
	else
	{
		UE_LOG(Mimic, Error, TEXT("ParsePaddingValues JsonValue Type Error, Need(Number / Array)"));
		return false;
	}
	// OutValues keeps the raw numbers (one for a bare number) next to the built margin.
	return MarginFromNumbers(OutValues, OutMargin);
}

bool ParseLinearColorValues(TSharedPtr<FJsonValue> JsonValue, FLinearColor& OutColor)
{
	// Magenta is written before validation, so every failure leaves magenta in the output.
	OutColor = FLinearColor(1.0f, 0.0f, 1.0f, 1.0f);
	if (JsonValue->Type != EJson::Array)
	{
		UE_LOG(Mimic, Error, TEXT("ParseLinearColorValues JsonValue Type Error, Need Array"));
		return false;
	}
	const FJsonArray& Elements = JsonValue->AsArray();
	if (Elements.Num() != 3 && Elements.Num() != 4)
	{
		UE_LOG(Mimic, Error, TEXT("ParseLinearColorValues Error Array Size: %d"), Elements.Num());
		return false;
	}
	// Three elements get full opacity: [1, 0.5, 0] gives (1, 0.5, 0, 1).
	const float Alpha = Elements.Num() == 4 ? ReadFloat(Elements[3]) : 1.0f;
	OutColor = FLinearColor(ReadFloat(Elements[0]), ReadFloat(Elements[1]), ReadFloat(Elements[2]), Alpha);
	return true;
}

bool ParseVector2D(TSharedPtr<FJsonValue> JsonValue, FVector2D& OutVector)
{
	// Reset first, so any failure returns the zero vector.
	OutVector = FVector2D::ZeroVector;
	if (JsonValue->Type != EJson::Array)
	{
		UE_LOG(Mimic, Error, TEXT("ParseVector2D JsonValue Type Error, Need Array"));
		return false;
	}
	const FJsonArray& Elements = JsonValue->AsArray();
	if (Elements.Num() != 2)
	{
		UE_LOG(Mimic, Error, TEXT("ParseVector2D Error Array Size: %d"), Elements.Num());
		return false;
	}
	OutVector = FVector2D(ReadFloatPrecision(Elements[0]), ReadFloatPrecision(Elements[1]));
	return true;
}

bool ParseVector(TSharedPtr<FJsonValue> JsonValue, FVector& OutVector)
{
	OutVector = FVector::ZeroVector;
	if (JsonValue->Type != EJson::Array)
	{
		UE_LOG(Mimic, Error, TEXT("ParseVector JsonValue Type Error, Need Array"));
		return false;
	}
	const FJsonArray& Elements = JsonValue->AsArray();
	if (Elements.Num() != 3)
	{
		UE_LOG(Mimic, Error, TEXT("ParseVector Error Array Size: %d"), Elements.Num());
		return false;
	}
	OutVector = FVector(ReadFloatPrecision(Elements[0]), ReadFloatPrecision(Elements[1]), ReadFloatPrecision(Elements[2]));
	return true;
}

bool ParseIntArray(TSharedPtr<FJsonValue> JsonValue, TArray<int32>& OutValues)
{
	if (JsonValue->Type != EJson::Array)
	{
		UE_LOG(Mimic, Error, TEXT("ParseIntArray JsonValue Type Error, Need Array"));
		return false;
	}
	// Cleared only after the type check, so a non-array leaves the caller's values.
	OutValues.Empty();
	for (const TSharedPtr<FJsonValue>& Element : JsonValue->AsArray())
	{
		// Non-number elements are logged and skipped while the call still returns true, so the
		// result can be shorter than the input.
		if (Element->Type != EJson::Number)
		{
			UE_LOG(Mimic, Error, TEXT("ParseIntArray Error, Need int Array"));
			continue;
		}
		OutValues.Add(SaturatingTruncToInt32(Element->AsNumber()));
	}
	return true;
}

bool ParseStringArray(TSharedPtr<FJsonValue> JsonValue, TArray<FString>& OutValues)
{
	if (JsonValue->Type != EJson::Array)
	{
		LogStringArrayTypeError();
		return false;
	}
	OutValues.Empty();
	for (const TSharedPtr<FJsonValue>& Element : JsonValue->AsArray())
	{
		OutValues.Add(Element->AsString());
	}
	return true;
}

bool ParseStrArray2D(TSharedPtr<FJsonValue> JsonValue, TArray<TArray<FString>>& OutRows)
{
	if (JsonValue->Type != EJson::Array)
	{
		LogStringArrayTypeError();
		return false;
	}
	OutRows.Empty();
	for (const TSharedPtr<FJsonValue>& Element : JsonValue->AsArray())
	{
		// Non-array rows are dropped without a log, so output row indices can shift against the
		// input.
		if (Element->Type != EJson::Array)
		{
			continue;
		}
		TArray<FString>& Row = OutRows.AddDefaulted_GetRef();
		for (const TSharedPtr<FJsonValue>& Cell : Element->AsArray())
		{
			Row.Add(Cell->AsString());
		}
	}
	return true;
}

bool ParseStringOptions(TSharedPtr<FJsonValue> JsonValue, TArray<FString>& OutStrings, TArray<TSharedPtr<FString>>& OutOptions)
{
	if (JsonValue->Type != EJson::Array)
	{
		LogStringArrayTypeError();
		return false;
	}
	// Only OutOptions is emptied; OutStrings is appended to and keeps anything it already held.
	OutOptions.Empty();
	for (const TSharedPtr<FJsonValue>& Element : JsonValue->AsArray())
	{
		const FString Text = Element->AsString();
		OutStrings.Add(Text);
		OutOptions.Add(MakeShared<FString>(Text));
	}
	return true;
}

bool ParseFontInfo(TSharedPtr<FJsonValue> JsonValue, FSlateFontInfo& OutFont)
{
	if (JsonValue->Type != EJson::Object)
	{
		UE_LOG(Mimic, Error, TEXT("ParseFontInfo JsonValue Type Error, Need Object"));
		UseFallbackFont(OutFont);
		return false;
	}
	const TSharedPtr<FJsonObject> Object = JsonValue->AsObject();
	FString StyleSetName;
	FString FontStyleName;
	// Both "Style" and "StyleName" must be strings; otherwise only the fallback warning is logged.
	if (!Object->TryGetStringField(TEXT("Style"), StyleSetName) || !Object->TryGetStringField(TEXT("StyleName"), FontStyleName))
	{
		UseFallbackFont(OutFont);
		return false;
	}
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("ParseFontInfo Style %s, FontStyle: %s"), *StyleSetName, *FontStyleName);
	}

	FString LookupName;
	int32 Size = NoFontSize;
	SplitFontSizeSuffix(FontStyleName, LookupName, Size);

	// FEditorStyle and FAppStyle both resolve through the application style.
	if (StyleSetName == TEXT("FEditorStyle") || StyleSetName == TEXT("FAppStyle"))
	{
		OutFont = ApplicationFont(LookupName, Size);
		return true;
	}
	if (StyleSetName == TEXT("FCoreStyle"))
	{
		if (FontStyleName.StartsWith(TEXT("DefaultFont"), ESearchCase::IgnoreCase))
		{
			// A default font named without a size gets the engine's regular text size.
			const int32 DefaultFontSize = Size != NoFontSize ? Size : FCoreStyle::RegularTextSize;
			// The face is taken from the full name: "DefaultFont.Bold" has one dot, so it gives
			// the Regular face at RegularTextSize.
			OutFont = FCoreStyle::GetDefaultFontStyle(FName(DefaultFontTypeface(FontStyleName)), DefaultFontSize);
		}
		else
		{
			OutFont = ApplicationFont(LookupName, Size);
		}
		return true;
	}
	// Any other set name, including one that differs only in case, falls back.
	UE_LOG(Mimic, Warning, TEXT("Style: %s Not Support yet"), *StyleSetName);
	UseFallbackFont(OutFont);
	return false;
}

bool ParseStyleBrush(TSharedPtr<FJsonValue> JsonValue, const FSlateBrush*& OutBrush)
{
	const TSharedPtr<FJsonObject> Object = JsonValue->AsObject();
	FString StyleSetName;
	if (!Object->TryGetStringField(TEXT("Style"), StyleSetName))
	{
		UE_LOG(Mimic, Error, TEXT("ParseStyleBrush JsonValue Type Error, Need Object"));
		UseFallbackBrush(OutBrush);
		return false;
	}
	FString BrushName;
	if (!Object->TryGetStringField(TEXT("Brush"), BrushName))
	{
		UseFallbackBrush(OutBrush);
		return false;
	}
	// All three accepted set names look the brush up in the same application style.
	if (!IsApplicationStyleSetName(StyleSetName))
	{
		UE_LOG(Mimic, Warning, TEXT("Style: %s Not Support yet. Supperted Style: FEditorStyle, FCoreStyle and FAppStyle."), *StyleSetName);
		UseFallbackBrush(OutBrush);
		return false;
	}
	OutBrush = FAppStyle::Get().GetBrush(FName(BrushName));
	return true;
}

bool ParseFillColumn(TSharedPtr<FJsonObject> WidgetObject, TMap<int32, float>& OutFills)
{
	const FJsonArray* Pairs = nullptr;
	if (!WidgetObject->TryGetArrayField(TEXT("FillColumn"), Pairs))
	{
		UE_LOG(Mimic, Error, TEXT("\tCan't find FillColumn"));
		return false;
	}
	// The map is emptied only when the first usable pair arrives, so a list with no usable pairs
	// leaves the caller's map as it was.
	bool bEmptied = false;
	for (const TSharedPtr<FJsonValue>& Element : *Pairs)
	{
		const FJsonArray* Pair = nullptr;
		if (!Element->TryGetArray(Pair))
		{
			UE_LOG(Mimic, Error, TEXT("\tGetFillColumn PairVlaue Not array"));
			// A malformed pair aborts the whole list, possibly after earlier pairs were already
			// added.
			return false;
		}
		if (Pair->Num() != 2)
		{
			UE_LOG(Mimic, Error, TEXT("\tGetFillColumn OutArray->Num !=2"));
			return false;
		}
		int32 Column = 0;
		double Fill = 0.0;
		// Pairs whose parts are not numbers are skipped silently.
		if (!(*Pair)[0]->TryGetNumber(Column) || !(*Pair)[1]->TryGetNumber(Fill))
		{
			continue;
		}
		if (Column > MaxGridIndex)
		{
			UE_LOG(Mimic, Warning, TEXT("\tFillColumn index %d is above %d, skipped."), Column, MaxGridIndex);
			continue;
		}
		if (!bEmptied)
		{
			OutFills.Empty();
			bEmptied = true;
		}
		// Add replaces an earlier fill for the same column, so the last duplicate wins.
		OutFills.Add(Column, (float)Fill);
	}
	return true;
}

bool IsApplicationStyleSetName(const FString& StyleSetName)
{
	// The comparisons are exact and case-sensitive.
	return StyleSetName == TEXT("FEditorStyle") || StyleSetName == TEXT("FCoreStyle") || StyleSetName == TEXT("FAppStyle");
}
