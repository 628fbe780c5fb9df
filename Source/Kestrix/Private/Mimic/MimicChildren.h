#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Types/SlateEnums.h"
#include "Widgets/SWidget.h"
#include "Layout/Margin.h"
#include "Mimic/MimicLog.h"
#include "ToolsSettings.h"

class SMimicWidget;

// The two ways a widget object gives its widget children: "Slots", an array of slot elements
// for panels, and "Content", the single child of a border, box, button, check box or header.

// The slots pass: for each element, reads the slot attributes, hands every field of the element
// to Build with Parent as parent, and puts the first widget built from an object value into a
// new slot of Parent. Elements get the path <ParentPath>/<Key>_<index>.
void BuildSlots(const FString& Key, const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Parent, int32 Depth, const FString& ParentPath, SMimicWidget* Host);

// Adds one slot holding Child to Parent, made the way Parent's type (compared exactly) takes
// children; Element supplies the keys that only some panels read ("Column_Row", "Position",
// "Size", "Value", "MinSizeValue"). A FillWidth or FillHeight of -1 means none.
void AddToSlot(const TSharedRef<SWidget>& Child, const TSharedRef<SWidget>& Parent, const TSharedPtr<FJsonObject>& Element, const TArray<float>& Padding,
	bool bAutoHeight, bool bAutoWidth, EHorizontalAlignment HAlign, EVerticalAlignment VAlign, float FillWidth, float FillHeight);

// "Column_Row": [column, row] of a grid element; both -1 on failure, which includes an index above
// MaxGridIndex (with a warning).
bool ParseColumnRowValues(TSharedPtr<FJsonObject> Element, int32& Column, int32& Row);

// A value of the Number kind as a 32-bit float; any other kind leaves OutNumber untouched.
bool TryGetJsonNumber(TSharedPtr<FJsonValue> Value, float& OutNumber);

// Sets a slot's padding from 1 (uniform), 2 (horizontal, vertical) or 4 (left, top, right,
// bottom) values; any other count sets nothing and returns false.
template <typename SlotArgumentsType>
bool ApplySlotPadding(SlotArgumentsType& SlotArguments, const TArray<float>& Padding)
{
	FMargin Margin;
	switch (Padding.Num())
	{
	case 1:
		Margin = FMargin(Padding[0]);
		if (FToolsSettings::Get().bLogCreateWidget) { UE_LOG(Mimic, Log, TEXT("\tApply padding %f  "), Padding[0]); }
		break;
	case 2:
		Margin = FMargin(Padding[0], Padding[1]);
		if (FToolsSettings::Get().bLogCreateWidget) { UE_LOG(Mimic, Log, TEXT("\tApply padding %f %f"), Padding[0], Padding[1]); }
		break;
	case 4:
		Margin = FMargin(Padding[0], Padding[1], Padding[2], Padding[3]);
		if (FToolsSettings::Get().bLogCreateWidget) { UE_LOG(Mimic, Log, TEXT("\tApply padding %f %f %f %f"), Padding[0], Padding[1], Padding[2], Padding[3]); }
		break;
	default:
		if (FToolsSettings::Get().bLogCreateWidget) { UE_LOG(Mimic, Error, TEXT("Apply ParsePaddingValues Error Array Size: %d"), Padding.Num()); }
		return false;
	}
	SlotArguments.Padding(Margin);
	return true;
}

// The content pass: when the last segment of ParentPath names a widget type that takes a single
// child, builds the first two fields of the "Content" object with Parent as parent and makes
// each widget built Parent's content, the later one replacing the earlier.
void BuildContent(const FString& Key, const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Parent, int32 Depth, const FString& ParentPath, SMimicWidget* Host);

// Makes Child the single content of Parent according to Parent's type: SBorder, SCheckBox, SBox,
// SButton, or the middle of an SHeader.
void SetContentByType(TSharedRef<SWidget> Child, TSharedRef<SWidget> Parent);
