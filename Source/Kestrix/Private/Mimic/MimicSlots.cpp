/*
 * Attaches the widgets built from a "Slots" array to slots of their parent panel. BuildSlots walks
 * the array and hands each object element to BuildSlotElement. That function first reads the
 * element's slot attributes (padding, auto sizes, alignments, fills), then passes every field to
 * Build with the panel as parent, and puts the first child built from an object value into a slot.
 * AddToSlot picks the kind of slot by the parent's class: grids take "Column_Row", canvases
 * "Position" and "Size", and splitters "Value" and "MinSizeValue", all read straight from the
 * element. A parent that matches none of these panels is logged as an Error, and the child stays
 * unattached.
 */
#include "Mimic/MimicChildren.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicParsers.h"
#include "Mimic/MimicWidgetTypes.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCanvas.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Layout/SGridPanel.h"
#include "Widgets/Layout/SHeader.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SSplitter.h"
#include "Widgets/Layout/SUniformGridPanel.h"
#include "Widgets/Layout/SUniformWrapPanel.h"

namespace
{
	// The slot attributes of one element, as pass 1 reads them.
	struct FSlotAttributes
	{
		TArray<float> Padding;
		bool bAutoHeight = false;
		bool bAutoWidth = false;
		EVerticalAlignment VAlign = VAlign_Fill;
		EHorizontalAlignment HAlign = HAlign_Fill;
		// -1 means "not given": the slot functions call FillWidth or FillHeight only when the
		// value differs from -1. A non-number such as "FillWidth": "2" leaves -1 in place, because
		// TryGetJsonNumber does not write on failure.
		float FillWidth = -1.0f;
		float FillHeight = -1.0f;
	};

	// One entry per key in SlotAttributeKeys, so that ReadSlotAttribute can switch over a key that
	// has already been matched instead of comparing strings again.
	enum class ESlotAttribute : uint8
	{
		Padding,
		AutoHeight,
		AutoWidth,
		VAlign,
		HAlign,
		FillWidth,
		FillHeight,
	};

	// The slot attribute keys; the map's keys ignore case.
	const TMap<FString, ESlotAttribute>& SlotAttributeKeys()
	{
		static const TMap<FString, ESlotAttribute> Keys = {
			{ TEXT("Padding"), ESlotAttribute::Padding },
			{ TEXT("AutoHeight"), ESlotAttribute::AutoHeight },
			{ TEXT("AutoWidth"), ESlotAttribute::AutoWidth },
			{ TEXT("VAlign"), ESlotAttribute::VAlign },
			{ TEXT("HAlign"), ESlotAttribute::HAlign },
			{ TEXT("FillWidth"), ESlotAttribute::FillWidth },
			{ TEXT("FillHeight"), ESlotAttribute::FillHeight },
		};
		return Keys;
	}

	// Writes one parsed field into Attributes; a field that fails to parse leaves the default from
	// FSlotAttributes in place, except where the parser itself writes on failure.
	void ReadSlotAttribute(ESlotAttribute Attribute, const TSharedPtr<FJsonValue>& Value, FSlotAttributes& Attributes)
	{
		switch (Attribute)
		{
		case ESlotAttribute::Padding:
		{
			// ParsePaddingValues also produces an FMargin; only the raw list is kept, because
			// ApplySlotPadding applies it per panel later.
			FMargin Unused;
			ParsePaddingValues(Value, Attributes.Padding, Unused);
			break;
		}
		case ESlotAttribute::AutoHeight: Attributes.bAutoHeight = Value->AsBool(); break;
		case ESlotAttribute::AutoWidth: Attributes.bAutoWidth = Value->AsBool(); break;
		case ESlotAttribute::VAlign: ParseVAlign(Value, Attributes.VAlign); break;
		case ESlotAttribute::HAlign: ParseHAlign(Value, Attributes.HAlign); break;
		case ESlotAttribute::FillWidth: TryGetJsonNumber(Value, Attributes.FillWidth); break;
		case ESlotAttribute::FillHeight: TryGetJsonNumber(Value, Attributes.FillHeight); break;
		}
	}

	// Pass 1: every field of the element that names a slot attribute, in the element's order.
	FSlotAttributes ReadSlotAttributes(const FJsonObject& Element)
	{
		FSlotAttributes Attributes;
		for (const TPair<FString, TSharedPtr<FJsonValue>>& Field : Element.Values)
		{
			if (const ESlotAttribute* Attribute = SlotAttributeKeys().Find(Field.Key))
			{
				ReadSlotAttribute(*Attribute, Field.Value, Attributes);
			}
		}
		return Attributes;
	}

	// Pass 2: every field goes to Build with the panel as parent; the first widget built from
	// an object value goes into a new slot, any later one is built and attached nowhere.
	void BuildSlotElement(const TSharedPtr<FJsonObject>& Element, const FString& ElementPath, const TSharedRef<SWidget>& Parent, int32 Depth, SMimicWidget* Host)
	{
		const FSlotAttributes Attributes = ReadSlotAttributes(*Element);
		bool bAttached = false;
		for (const TPair<FString, TSharedPtr<FJsonValue>>& Field : Element->Values)
		{
			// Slot-attribute fields such as "Padding" go to Build as well. Build returns Parent
			// for any field it does not turn into a widget of its own, and the check below skips
			// those fields.
			const TSharedRef<SWidget> Child = Build(Field.Key, Field.Value, Parent, Depth + 1, ElementPath, Host);
			// Only object values can describe a child widget, so an array such as "Column_Row" or
			// a number never takes the slot, even when Build returned something other than Parent.
			if (bAttached || Child == Parent || Field.Value->Type != EJson::Object)
			{
				continue;
			}
			if (FToolsSettings::Get().bLogCreateWidget)
			{
				UE_LOG(Mimic, Log, TEXT("%sAddSlot: %s -> %s"), *TabIndent(Depth), *Field.Key, *Parent->GetTypeAsString());
			}
			// The attributes were read once, before the loop, so every field of the element sees
			// the same padding and alignment whatever its position.
			AddToSlot(Child, Parent, Element, Attributes.Padding, Attributes.bAutoHeight, Attributes.bAutoWidth, Attributes.HAlign, Attributes.VAlign,
				Attributes.FillWidth, Attributes.FillHeight);
			bAttached = true;
		}
	}

	// The entries of "Column_Row" as written, for the message about entries that are no numbers.
	FString DescribeColumnRow(const TArray<TSharedPtr<FJsonValue>>& Entries)
	{
		FString Text;
		// Condensed policy keeps the entries on one line, e.g. ["a",1], so the Error stays a
		// single log line.
		FJsonSerializer::Serialize(Entries, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
		return Text;
	}

	// False when "Column_Row" is missing or unusable; the child is then left out of the grid, and
	// AddToSlot also logs an Error.
	bool AddToGridSlot(const TSharedRef<SWidget>& Child, SGridPanel& Grid, const TSharedPtr<FJsonObject>& Element, const TArray<float>& Padding)
	{
		int32 Column = -1;
		int32 Row = -1;
		if (!ParseColumnRowValues(Element, Column, Row))
		{
			UE_LOG(Mimic, Error, TEXT("Cant't find  GetColumnRowNum  @GridPanel"));
			return false;
		}
		{
			// The inner braces end the scoped slot arguments here, so the slot is added to the
			// grid before the attach message below is logged.
			SGridPanel::FScopedWidgetSlotArguments Slot = Grid.AddSlot(Column, Row, SGridPanel::Layer(0));
			if (!Padding.IsEmpty()) { ApplySlotPadding(Slot, Padding); }
			Slot[Child];
		}
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("AttachWidget to Grid @ Col:%d Row:%d "), Column, Row);
		}
		return true;
	}

	// Same as the grid case, but the uniform grid ignores padding and takes no layer.
	bool AddToUniformGridSlot(const TSharedRef<SWidget>& Child, SUniformGridPanel& Grid, const TSharedPtr<FJsonObject>& Element)
	{
		int32 Column = -1;
		int32 Row = -1;
		if (!ParseColumnRowValues(Element, Column, Row))
		{
			UE_LOG(Mimic, Error, TEXT("Cant't find  GetColumnRowNum  @SUniformGridPanel"));
			return false;
		}
		Grid.AddSlot(Column, Row)[Child];
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("AttachWidget to UniromGrid @ Col:%d Row:%d "), Column, Row);
		}
		return true;
	}

	// Child is set before AutoHeight, alignment and fill height. Fill height is applied only when
	// one was given, so a slot with neither AutoHeight nor FillHeight keeps the box's default
	// sizing.
	void AddToVerticalBoxSlot(const TSharedRef<SWidget>& Child, SVerticalBox& Box, const TArray<float>& Padding, bool bAutoHeight,
		EHorizontalAlignment HAlign, EVerticalAlignment VAlign, float FillHeight)
	{
		SVerticalBox::FScopedWidgetSlotArguments Slot = Box.AddSlot();
		if (!Padding.IsEmpty()) { ApplySlotPadding(Slot, Padding); }
		Slot[Child];
		if (bAutoHeight) { Slot.AutoHeight(); }
		Slot.HAlign(HAlign);
		Slot.VAlign(VAlign);
		if (FillHeight != -1.0f) { Slot.FillHeight(FillHeight); }
	}

	// Logs only the first padding value; callers reach it only after checking that the list is not
	// empty.
	void TracePaddingValues(const TArray<float>& Padding)
	{
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("Apply PaddingValues: %f"), Padding[0]);
		}
	}

	// A header is a horizontal box: its slots go after the ones it was made with.
	void AddToHorizontalBoxSlot(const TSharedRef<SWidget>& Child, SHorizontalBox& Box, const TArray<float>& Padding, bool bAutoWidth,
		EHorizontalAlignment HAlign, EVerticalAlignment VAlign, float FillWidth)
	{
		SHorizontalBox::FScopedWidgetSlotArguments Slot = Box.AddSlot();
		if (!Padding.IsEmpty())
		{
			ApplySlotPadding(Slot, Padding);
			TracePaddingValues(Padding);
		}
		Slot[Child];
		if (bAutoWidth) { Slot.AutoWidth(); }
		Slot.HAlign(HAlign);
		Slot.VAlign(VAlign);
		if (FillWidth != -1.0f) { Slot.FillWidth(FillWidth); }
	}

	void AddToOverlaySlot(const TSharedRef<SWidget>& Child, SOverlay& Overlay, const TArray<float>& Padding, EHorizontalAlignment HAlign, EVerticalAlignment VAlign)
	{
		// Index -1 asks for the next free z-order, so later elements are drawn over earlier ones.
		SOverlay::FScopedWidgetSlotArguments Slot = Overlay.AddSlot(-1);
		if (!Padding.IsEmpty())
		{
			ApplySlotPadding(Slot, Padding);
			TracePaddingValues(Padding);
		}
		Slot[Child];
		Slot.HAlign(HAlign);
		Slot.VAlign(VAlign);
	}

	void AddToCanvasSlot(const TSharedRef<SWidget>& Child, SCanvas& Canvas, const FJsonObject& Element, EHorizontalAlignment HAlign, EVerticalAlignment VAlign)
	{
		SCanvas::FScopedWidgetSlotArguments Slot = Canvas.AddSlot();
		Slot[Child];
		Slot.HAlign(HAlign);
		Slot.VAlign(VAlign);
		FVector2D Vector;
		// Position and Size are optional, and each applies only when ParseVector2D accepts it. A
		// failed Position leaves Vector unchanged, but Size parses into it again before using it.
		if (const TSharedPtr<FJsonValue> Position = Element.TryGetField(TEXT("Position")); Position.IsValid() && ParseVector2D(Position, Vector))
		{
			Slot.Position(Vector);
		}
		if (const TSharedPtr<FJsonValue> Size = Element.TryGetField(TEXT("Size")); Size.IsValid() && ParseVector2D(Size, Vector))
		{
			Slot.Size(Vector);
		}
	}

	// Splitter slots are sized from the element's own "Value" (size value) and "MinSizeValue"
	// (minimum size), not from the slot attributes read in pass 1; padding and alignment are
	// ignored.
	void AddToSplitterSlot(const TSharedRef<SWidget>& Child, SSplitter& Splitter, const FJsonObject& Element)
	{
		SSplitter::FScopedWidgetSlotArguments Slot = Splitter.AddSlot(-1);
		Slot[Child];
		float Number = 0.0f;
		if (Element.TryGetNumberField(TEXT("Value"), Number))
		{
			Slot.GetSlot()->SetSizeValue(Number);
		}
		if (Element.TryGetNumberField(TEXT("MinSizeValue"), Number))
		{
			Slot.GetSlot()->SetMinSize(Number);
		}
	}

	// The panels that take slots, by their class; false when no slot was made.
	bool AddToPanelSlot(const TSharedRef<SWidget>& Child, SWidget& Parent, const TSharedPtr<FJsonObject>& Element,
		const TArray<float>& Padding, bool bAutoHeight, bool bAutoWidth, EHorizontalAlignment HAlign, EVerticalAlignment VAlign, float FillWidth, float FillHeight)
	{
		// The checks run in a fixed order and the first match wins, so a class that would match
		// more than one of these types takes the earliest branch.
		const FMimicTypedWidget Panel(Parent);
		if (SGridPanel* Grid = Panel.As<SGridPanel>())
		{
			return AddToGridSlot(Child, *Grid, Element, Padding);
		}
		if (SUniformGridPanel* UniformGrid = Panel.As<SUniformGridPanel>())
		{
			return AddToUniformGridSlot(Child, *UniformGrid, Element);
		}
		if (SUniformWrapPanel* WrapPanel = Panel.As<SUniformWrapPanel>())
		{
			WrapPanel->AddSlot()[Child];
			if (FToolsSettings::Get().bLogCreateWidget) { UE_LOG(Mimic, Log, TEXT("AttachWidget to SUniformWrapPanel.")); }
			return true;
		}
		if (SScrollBox* ScrollBox = Panel.As<SScrollBox>())
		{
			SScrollBox::FScopedWidgetSlotArguments Slot = ScrollBox->AddSlot();
			if (!Padding.IsEmpty()) { ApplySlotPadding(Slot, Padding); }
			Slot[Child];
			return true;
		}
		if (SVerticalBox* VerticalBox = Panel.As<SVerticalBox>())
		{
			AddToVerticalBoxSlot(Child, *VerticalBox, Padding, bAutoHeight, HAlign, VAlign, FillHeight);
			return true;
		}
		// The assignment of an SHeader pointer to SHorizontalBox* shows that a header is a
		// horizontal box, so it takes the same slot code after the slots it was constructed with.
		SHorizontalBox* HorizontalBox = Panel.As<SHorizontalBox>();
		if (!HorizontalBox)
		{
			HorizontalBox = Panel.As<SHeader>();
		}
		if (HorizontalBox)
		{
			AddToHorizontalBoxSlot(Child, *HorizontalBox, Padding, bAutoWidth, HAlign, VAlign, FillWidth);
			return true;
		}
		if (SOverlay* Overlay = Panel.As<SOverlay>())
		{
			AddToOverlaySlot(Child, *Overlay, Padding, HAlign, VAlign);
			return true;
		}
		if (SCanvas* Canvas = Panel.As<SCanvas>())
		{
			AddToCanvasSlot(Child, *Canvas, *Element, HAlign, VAlign);
			return true;
		}
		if (SSplitter* Splitter = Panel.As<SSplitter>())
		{
			AddToSplitterSlot(Child, *Splitter, *Element);
			return true;
		}
		// Reached for every other parent class; no slot was made and the built child is attached
		// nowhere.
		return false;
	}
}

// The key is usually "Slots"; Depth is passed on to Build one level deeper for each element, and
// is used only for log indentation here.
void BuildSlots(const FString& Key, const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Parent, int32 Depth, const FString& ParentPath, SMimicWidget* Host)
{
	const FString SlotsPath = ParentPath / Key;
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("%sIsSlots: %s"), *TabIndent(Depth), *Key);
	}
	const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
	// A non-array value is logged at Log level (not Error) and builds nothing.
	if (!Value->TryGetArray(Elements))
	{
		UE_LOG(Mimic, Log, TEXT("%sSlots Should be Array Type, KeyName: %s  parent: %s"), *TabIndent(Depth), *Key, *Parent->GetTypeAsString());
		return;
	}
	for (int32 Index = 0; Index < Elements->Num(); ++Index)
	{
		const TSharedPtr<FJsonValue>& Element = (*Elements)[Index];
		const TSharedPtr<FJsonObject>* ElementObject = nullptr;
		// Skipped elements still use up an index, so the path suffixes keep matching positions in
		// the array.
		if (!Element->TryGetObject(ElementObject))
		{
			UE_LOG(Mimic, Log, TEXT("%sSlots Element should be Object Type, KeyName: %s  parent: %s"), *TabIndent(Depth), *Key, *Parent->GetTypeAsString());
			continue;
		}
		// E.g. ParentPath "Root", Key "Slots", Index 2 gives "Root/Slots_2". The reserve of 12
		// covers "_" plus the 11 characters of the longest int32 text.
		FString ElementPath;
		ElementPath.Reserve(SlotsPath.Len() + 12);
		ElementPath += SlotsPath;
		ElementPath += TEXT("_");
		ElementPath += FString::FromInt(Index);
		BuildSlotElement(*ElementObject, ElementPath, Parent, Depth, Host);
	}
}

// Shared entry point for attaching one built child; a parent that takes no slots is reported here
// with its type name.
void AddToSlot(const TSharedRef<SWidget>& Child, const TSharedRef<SWidget>& Parent, const TSharedPtr<FJsonObject>& Element, const TArray<float>& Padding,
	bool bAutoHeight, bool bAutoWidth, EHorizontalAlignment HAlign, EVerticalAlignment VAlign, float FillWidth, float FillHeight)
{
	if (!AddToPanelSlot(Child, *Parent, Element, Padding, bAutoHeight, bAutoWidth, HAlign, VAlign, FillWidth, FillHeight))
	{
		UE_LOG(Mimic, Error, TEXT("AddToSlot missed shot: %s"), *Parent->GetTypeAsString());
	}
}

// Expects "Column_Row": [column, row] with exactly two numbers. Column and Row are set to -1 first
// and keep -1 on every failure path.
bool ParseColumnRowValues(TSharedPtr<FJsonObject> Element, int32& Column, int32& Row)
{
	Column = -1;
	Row = -1;
	const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
	if (!Element->TryGetArrayField(TEXT("Column_Row"), Entries))
	{
		UE_LOG(Mimic, Warning, TEXT("Can't find ArrayFiled: Column_Row"));
		return false;
	}
	if (Entries->Num() != 2)
	{
		UE_LOG(Mimic, Error, TEXT("ColumnRowValues->Num() != 2"));
		return false;
	}
	int32 ReadColumn = -1;
	int32 ReadRow = -1;
	// One unreadable entry fails the pair, and the whole array is logged as written.
	if (!(*Entries)[0]->TryGetNumber(ReadColumn) || !(*Entries)[1]->TryGetNumber(ReadRow))
	{
		UE_LOG(Mimic, Error, TEXT("Parse ColumnRowValues error %s"), *DescribeColumnRow(*Entries));
		return false;
	}
	// Values above MaxGridIndex are refused with a Warning instead of making the grid grow to that
	// size.
	if (ReadColumn > MaxGridIndex || ReadRow > MaxGridIndex)
	{
		UE_LOG(Mimic, Warning, TEXT("Column_Row %d, %d is above %d, skipped."), ReadColumn, ReadRow, MaxGridIndex);
		return false;
	}
	Column = ReadColumn;
	Row = ReadRow;
	return true;
}

// Accepts only JSON numbers; strings and bools return false with OutNumber unchanged, and the
// double is narrowed to float.
bool TryGetJsonNumber(TSharedPtr<FJsonValue> Value, float& OutNumber)
{
	if (Value->Type != EJson::Number)
	{
		return false;
	}
	OutNumber = (float)Value->AsNumber();
	return true;
}
