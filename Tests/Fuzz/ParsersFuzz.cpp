// Feeds arbitrary JSON values to every value parser of the tool-window builder and to its key tests.
// The input bytes are read as JSON text; inputs that are no JSON are skipped.
#include "Mimic/MimicChildren.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/MimicParsers.h"
#include "ToolsSettings.h"
#include "Serialization/JsonSerializer.h"
#include "Styling/SlateTypes.h"
#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
	template <typename WidgetStyleType>
	void ParseStyle(const TSharedPtr<FJsonValue>& Value)
	{
		const WidgetStyleType* Style = nullptr;
		ParseWidgetStyle<WidgetStyleType>(Value, Style);
	}

	void RunValueParsers(const TSharedPtr<FJsonValue>& Value)
	{
		EProgressBarFillType::Type FillType = EProgressBarFillType::LeftToRight;
		EHorizontalAlignment HAlign = HAlign_Fill;
		EVerticalAlignment VAlign = VAlign_Fill;
		ETextJustify::Type Justification = ETextJustify::Left;
		EOrientation Orientation = Orient_Horizontal;
		ESplitterResizeMode::Type ResizeMode = ESplitterResizeMode::Fill;
		ETextWrappingPolicy Policy = ETextWrappingPolicy::DefaultWrapping;
		EVisibility Visibility;
		ParseBarFillType(Value, FillType);
		ParseHAlign(Value, HAlign);
		ParseVAlign(Value, VAlign);
		ParseJustification(Value, Justification);
		ParseOrientation(Value, Orientation);
		ParseResizeMode(Value, ResizeMode);
		ParseTextWrappingPolicy(Value, Policy);
		ParseVisibility(Value, Visibility);

		FMargin Margin;
		TArray<float> Padding;
		FLinearColor Color;
		FVector2D Vector2D;
		FVector Vector;
		TArray<int32> Ints;
		TArray<FString> Strings;
		TArray<TArray<FString>> Rows;
		TArray<TSharedPtr<FString>> Options;
		FSlateFontInfo Font;
		const FSlateBrush* Brush = nullptr;
		ParseMargin(Value, Margin);
		ParsePaddingValues(Value, Padding, Margin);
		ParseLinearColorValues(Value, Color);
		ParseVector2D(Value, Vector2D);
		ParseVector(Value, Vector);
		ParseIntArray(Value, Ints);
		ParseStringArray(Value, Strings);
		ParseStrArray2D(Value, Rows);
		ParseStringOptions(Value, Strings, Options);
		ParseFontInfo(Value, Font);
		ParseStyleBrush(Value, Brush);

		ParseStyle<FButtonStyle>(Value);
		ParseStyle<FCheckBoxStyle>(Value);
		ParseStyle<FComboButtonStyle>(Value);
		ParseStyle<FEditableTextBoxStyle>(Value);
		ParseStyle<FHyperlinkStyle>(Value);
		ParseStyle<FTextBlockStyle>(Value);

		// The grid panel reads its fills from the widget object; try the value both as that object
		// and as the "FillColumn" field of one.
		TMap<int32, float> Fills;
		const TSharedPtr<FJsonObject>* Object = nullptr;
		if (Value->TryGetObject(Object))
		{
			ParseFillColumn(*Object, Fills);
		}
		TSharedPtr<FJsonObject> Wrapper = MakeShared<FJsonObject>();
		Wrapper->SetField(TEXT("FillColumn"), Value);
		ParseFillColumn(Wrapper, Fills);

		// So does a grid slot its cell, from the element's "Column_Row".
		int32 Column = 0;
		int32 Row = 0;
		Wrapper->SetField(TEXT("Column_Row"), Value);
		ParseColumnRowValues(Wrapper, Column, Row);
	}

	// Every field name of an object meets the key tests, with the field's text as a widget type name.
	void RunKeyTests(const TSharedPtr<FJsonValue>& Value)
	{
		const TSharedPtr<FJsonObject>* Object = nullptr;
		if (!Value->TryGetObject(Object))
		{
			return;
		}
		for (const auto& Field : (*Object)->Values)
		{
			FString TypeName;
			Field.Value->TryGetString(TypeName);
			IsDecorateKey(Field.Key);
			IsID(Field.Key);
			IsSlots(Field.Key);
			IsBehavior(Field.Key);
			IsSupportedWidget(Field.Key);
			IsSupportContent(TypeName);
			IsInbornDecorate(TypeName, Field.Key);
		}
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	// Nothing reads old lines back, so the global log keeps none.
	GLog->EnableBacklog(false);
	// Trace lines are formatted too, through settings that live for the whole run.
	static FToolsSettings Settings;
	Settings.bLogCreateWidget = true;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text(std::string(reinterpret_cast<const char*>(Data), Size));
	TSharedPtr<FJsonValue> Value;
	if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Value) || !Value.IsValid())
	{
		return 0;
	}
	RunValueParsers(Value);
	RunKeyTests(Value);
	return 0;
}
