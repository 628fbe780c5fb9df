/*
 * Builds the layout widgets for a widget object's type. Most builders only construct the widget
 * with its default arguments, while the border, grid, wrap panel, splitter and separator builders
 * read a few keys of their own from the object. Each of those reads starts from a default that
 * stays in place when its key is missing, and unusable values are left to the shared parsers. The
 * expandable area is the one builder that builds its own children: it builds its header and body
 * content through BuildSubContent under a path ending in "SExpandableArea", and routes expansion
 * changes to HandleAreaExpansionChanged, which runs the object's Python command with the new state
 * filled in.
 */
#include "Mimic/MimicWidgetBuilders.h"
#include "CommandPlaceholders.h"
#include "Mimic/MimicEventHandlers.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicWidgetReaders.h"
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "ToolsSettings.h"
#include "Styling/AppStyle.h"
#include "Styling/StyleDefaults.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCanvas.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SExpandableArea.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Layout/SHeader.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"

namespace
{
	// The border image named by {"Style", "Brush"}, taken from the application style set.
	void ApplyBorderImage(SBorder& Border, const TSharedPtr<FJsonObject>& WidgetObject)
	{
		const TSharedPtr<FJsonObject>* BorderImage = nullptr;
		// Without a "BorderImage" object the border keeps its default image and nothing is logged.
		if (!WidgetObject->TryGetObjectField(TEXT("BorderImage"), BorderImage))
		{
			return;
		}
		const FString StyleSetName = (*BorderImage)->GetStringField(TEXT("Style"));
		const FString BrushName = (*BorderImage)->GetStringField(TEXT("Brush"));
		// Any style set name that IsApplicationStyleSetName accepts leads to the same FAppStyle
		// lookup below, so the name only decides whether a brush is applied at all.
		if (!IsApplicationStyleSetName(StyleSetName))
		{
			UE_LOG(Mimic, Warning, TEXT("Style: %s Not Support yet. Supperted Style: FEditorStyle and FCoreStyle."), *StyleSetName);
			return;
		}
		// The brush is found by name in the application style and set after construction,
		// replacing the border's default image.
		Border.SetBorderImage(FAppStyle::GetBrush(FName(BrushName)));
	}

	// "Orient_Vertical" or "Vertical" is vertical; any other text is horizontal, and a text
	// that names no orientation is reported.
	EOrientation ReadSeparatorOrientation(const TSharedPtr<FJsonObject>& WidgetObject)
	{
		FString OrientationText;
		// A missing or non-string key gives horizontal without a warning.
		if (!WidgetObject->TryGetStringField(TEXT("Orientation"), OrientationText))
		{
			return Orient_Horizontal;
		}
		// The comparison ignores case, so "vertical" and "ORIENT_VERTICAL" both give vertical.
		if (OrientationText.Equals(TEXT("Orient_Vertical"), ESearchCase::IgnoreCase) || OrientationText.Equals(TEXT("Vertical"), ESearchCase::IgnoreCase))
		{
			return Orient_Vertical;
		}
		// Only text that names neither orientation warns; for example "Diagonal" is logged and
		// still gives horizontal.
		if (!OrientationText.Equals(TEXT("Orient_Horizontal"), ESearchCase::IgnoreCase) && !OrientationText.Equals(TEXT("Horizontal"), ESearchCase::IgnoreCase))
		{
			UE_LOG(Mimic, Warning, TEXT("Orientation Option: %s is wrong.  Supperted Orientation: \"Orient_Vertical\"  \"Orient_Horizontal\"."), *OrientationText);
		}
		return Orient_Horizontal;
	}

	// An expandable area's value of a structured key: the parser's reading when the key is
	// present (its own error value when the value is unusable), else the given default.
	const FSlateBrush* ReadAreaBrush(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
	{
		// The no-brush default is what the caller gets when the key is absent; when the key is
		// present, ParseStyleBrush may overwrite Brush.
		const FSlateBrush* Brush = FStyleDefaults::GetNoBrush();
		if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(Key))
		{
			ParseStyleBrush(Value, Brush);
		}
		return Brush;
	}

	// An expandable area's colour under Key: white when the key is absent, otherwise whatever
	// ParseLinearColorValues leaves in Color.
	FSlateColor ReadAreaColor(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key)
	{
		FLinearColor Color = FLinearColor::White;
		if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(Key))
		{
			ParseLinearColorValues(Value, Color);
		}
		return FSlateColor(Color);
	}
}

// This builder and the eight after it ignore WidgetObject and return the widget with default
// arguments.
TSharedRef<SWidget> ParseSBox(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SBox);
}

TSharedRef<SWidget> ParseSCanvas(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SCanvas);
}

TSharedRef<SWidget> ParseSHeader(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SHeader);
}

TSharedRef<SWidget> ParseSHorizontalBox(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SHorizontalBox);
}

TSharedRef<SWidget> ParseSVerticalBox(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SVerticalBox);
}

TSharedRef<SWidget> ParseSOverlay(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SOverlay);
}

TSharedRef<SWidget> ParseSScrollBox(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SScrollBox);
}

TSharedRef<SWidget> ParseSSpacer(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SSpacer);
}

TSharedRef<SWidget> ParseSUniformGridPanel(TSharedPtr<FJsonObject> WidgetObject)
{
	return SNew(SUniformGridPanel);
}

TSharedRef<SWidget> ParseSBorder(TSharedPtr<FJsonObject> WidgetObject)
{
	TSharedRef<SBorder> Border = SNew(SBorder);
	// The image is applied through the setter on the widget that has already been built.
	ApplyBorderImage(*Border, WidgetObject);
	return Border;
}

TSharedRef<SWidget> ParseSGridPanel(TSharedPtr<FJsonObject> WidgetObject)
{
	TSharedRef<SGridPanel> GridPanel = SNew(SGridPanel);
	TMap<int32, float> ColumnFills;
	// When ParseFillColumn reports failure, the panel is returned without column fills and nothing
	// is logged here.
	if (!ParseFillColumn(WidgetObject, ColumnFills))
	{
		return GridPanel;
	}
	// Logging here and in the loop happens only when bLogCreateWidget is set in the tool settings.
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("find Column sizes: %d"), ColumnFills.Num());
	}
	// Each entry maps a column index to its fill; for example {0: 1.0, 2: 0.5} sets column 0 to
	// 1.0 and column 2 to 0.5, and column 1 is left untouched.
	for (const TPair<int32, float>& ColumnFill : ColumnFills)
	{
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("SetColumnFill %d %f"), ColumnFill.Key, ColumnFill.Value);
		}
		GridPanel->SetColumnFill(ColumnFill.Key, ColumnFill.Value);
	}
	return GridPanel;
}

TSharedRef<SWidget> ParseSUniformWrapPanel(TSharedPtr<FJsonObject> WidgetObject)
{
	bool bEvenRowDistribution = false;
	// A missing or non-bool key leaves the distribution at false.
	WidgetObject->TryGetBoolField(TEXT("EvenRowDistribution"), bEvenRowDistribution);
	return SNew(SUniformWrapPanel).EvenRowDistribution(bEvenRowDistribution);
}

TSharedRef<SWidget> ParseSSplitter(TSharedPtr<FJsonObject> WidgetObject)
{
	// The mode stays at FixedPosition unless the key is present and ParseResizeMode changes it.
	ESplitterResizeMode::Type ResizeMode = ESplitterResizeMode::FixedPosition;
	if (const TSharedPtr<FJsonValue> Value = WidgetObject->TryGetField(TEXT("ResizeMode")))
	{
		ParseResizeMode(Value, ResizeMode);
	}
	// The default handle size comes from a fresh FArguments, so a missing key matches the size
	// SSplitter would use on its own.
	float PhysicalSplitterHandleSize = SSplitter::FArguments()._PhysicalSplitterHandleSize;
	WidgetObject->TryGetNumberField(TEXT("PhysicalSplitterHandleSize"), PhysicalSplitterHandleSize);
	return SNew(SSplitter).ResizeMode(ResizeMode).PhysicalSplitterHandleSize(PhysicalSplitterHandleSize);
}

TSharedRef<SWidget> ParseSSeparator(TSharedPtr<FJsonObject> WidgetObject)
{
	const EOrientation Orientation = ReadSeparatorOrientation(WidgetObject);
	// A missing key gives a thickness of 3.
	float Thickness = 3.0f;
	WidgetObject->TryGetNumberField(TEXT("Thickness"), Thickness);
	return SNew(SSeparator).Orientation(Orientation).Thickness(Thickness);
}

TSharedRef<SWidget> ParseSExpandableArea(TSharedPtr<FJsonObject> WidgetObject, FString ParentPath, int32 Depth, SMimicWidget* Host)
{
	// Sub-content paths hang under this path; for example, a parent of "Root/SVerticalBox" gives
	// "Root/SVerticalBox/SExpandableArea/HeaderContent" for the header.
	const FString AreaPath = ParentPath / TEXT("SExpandableArea");

	const FSlateBrush* BorderImage = ReadAreaBrush(WidgetObject, TEXT("BorderImage"));
	const FSlateBrush* BodyBorderImage = ReadAreaBrush(WidgetObject, TEXT("BodyBorderImage"));
	const FMargin BodyPadding = ReadMargin(WidgetObject, TEXT("Padding"));
	const FMargin HeaderPadding = ReadMargin(WidgetObject, TEXT("HeaderPadding"));
	// Without their keys, animated transition is on, the area starts expanded, and MinWidth and
	// MaxHeight are 0.
	bool bAllowAnimatedTransition = true;
	WidgetObject->TryGetBoolField(TEXT("AllowAnimatedTransition"), bAllowAnimatedTransition);
	bool bInitiallyCollapsed = false;
	WidgetObject->TryGetBoolField(TEXT("InitiallyCollapsed"), bInitiallyCollapsed);
	float MinWidth = 0.0f;
	WidgetObject->TryGetNumberField(TEXT("MinWidth"), MinWidth);
	float MaxHeight = 0.0f;
	WidgetObject->TryGetNumberField(TEXT("MaxHeight"), MaxHeight);
	const FSlateColor BorderBackgroundColor = ReadAreaColor(WidgetObject, TEXT("BorderBackgroundColor"));
	const FSlateColor BodyBorderBackgroundColor = ReadAreaColor(WidgetObject, TEXT("BodyBorderBackgroundColor"));

	// The header and body are built at the same Depth this builder received, each under its own
	// path, before the area itself exists.
	const TSharedRef<SWidget> Header = BuildSubContent(WidgetObject, TEXT("HeaderContent"), Depth, AreaPath / TEXT("HeaderContent"), Host);
	const TSharedRef<SWidget> Body = BuildSubContent(WidgetObject, TEXT("BodyContent"), Depth, AreaPath / TEXT("BodyContent"), Host);

	// The expansion delegate binds WidgetObject itself, so the command is read from that object
	// each time the area is toggled.
	return SNew(SExpandableArea)
		.BorderImage(BorderImage)
		.BodyBorderImage(BodyBorderImage)
		.Padding(BodyPadding)
		.HeaderPadding(HeaderPadding)
		.AllowAnimatedTransition(bAllowAnimatedTransition)
		.InitiallyCollapsed(bInitiallyCollapsed)
		.MinWidth(MinWidth)
		.MaxHeight(MaxHeight)
		.BorderBackgroundColor(BorderBackgroundColor)
		.BodyBorderBackgroundColor(BodyBorderBackgroundColor)
		.OnAreaExpansionChanged(FOnBooleanValueChanged::CreateStatic(&HandleAreaExpansionChanged, WidgetObject))
		.HeaderContent()
		[
			Header
		]
		.BodyContent()
		[
			Body
		];
}

// Does nothing when the object has no "OnAreaExpansionChanged" string; otherwise the Value
// placeholder is replaced by the text BoolValueText gives for the new state, and the result is run
// as Python.
void HandleAreaExpansionChanged(bool bIsExpanded, TSharedPtr<FJsonObject> WidgetObject)
{
	FString Command;
	if (!WidgetObject->TryGetStringField(TEXT("OnAreaExpansionChanged"), Command))
	{
		return;
	}
	RunPythonCommand(FillPlaceholder(Command, CommandPlaceholder::Value, BoolValueText(bIsExpanded)));
}
