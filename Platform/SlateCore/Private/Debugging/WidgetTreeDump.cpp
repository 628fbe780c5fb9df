/*
 * Writes a widget tree as indented text, one line per widget, for debugging. FWidgetDumpFields
 * collects "name=value" entries or bare flags, with helpers that turn numbers, margins, vectors,
 * colors and enums into short strings. Slots and widgets fill their own field sets through
 * DescribeSlot and DescribeState. DumpLines walks the tree depth first with an explicit stack, and
 * Dump joins the lines it returns.
 */
#include "Debugging/WidgetTreeDump.h"
#include "Widgets/SWidget.h"
#include "Widgets/SNullWidget.h"
#include "Layout/Children.h"
#include "SlotBase.h"

void FWidgetDumpFields::Add(const TCHAR* Name, const FString& Value)
{
	// Entries keep the order they were added in, and Value is stored as given, with no quoting.
	Fields.Add(FString(Name) + TEXT("=") + Value);
}

void FWidgetDumpFields::AddFlag(const TCHAR* Name)
{
	// A flag is written as its name alone, with no "=" part.
	Fields.Add(FString(Name));
}

void FWidgetDumpFields::AddInt(const TCHAR* Name, int64 Value)
{
	Add(Name, FString::Printf(TEXT("%lld"), (long long)Value));
}

void FWidgetDumpFields::AddSlateColor(const TCHAR* Name, const FSlateColor& Value)
{
	switch (Value.GetColorUseRule())
	{
	// Foreground-following rules are written by name; every other rule writes its specified color.
	case ESlateColorStylingMode::UseColor_Foreground:
		Add(Name, TEXT("Foreground"));
		break;
	case ESlateColorStylingMode::UseColor_Foreground_Subdued:
		Add(Name, TEXT("SubduedForeground"));
		break;
	default:
		AddColor(Name, Value.GetSpecifiedColor());
		break;
	}
}

void FWidgetDumpFields::AddHAlign(const TCHAR* Name, EHorizontalAlignment Value)
{
	static const TCHAR* const Names[] = { TEXT("Fill"), TEXT("Left"), TEXT("Center"), TEXT("Right") };
	// Out-of-range values print "?" instead of indexing past the four names.
	Add(Name, Value >= HAlign_Fill && Value <= HAlign_Right ? Names[Value] : TEXT("?"));
}

void FWidgetDumpFields::AddVAlign(const TCHAR* Name, EVerticalAlignment Value)
{
	static const TCHAR* const Names[] = { TEXT("Fill"), TEXT("Top"), TEXT("Center"), TEXT("Bottom") };
	Add(Name, Value >= VAlign_Fill && Value <= VAlign_Bottom ? Names[Value] : TEXT("?"));
}

void FWidgetDumpFields::AddOrientation(const TCHAR* Name, EOrientation Value)
{
	// Any value other than Orient_Vertical prints as Horizontal.
	Add(Name, Value == Orient_Vertical ? TEXT("Vertical") : TEXT("Horizontal"));
}

FString FWidgetDumpFields::FormatNumber(double Value)
{
	FString Text = FString::Printf(TEXT("%.6f"), Value);
	// Trailing zeros go first, and the dot then stops the loop, so 10.0 becomes "10." and then
	// "10". 1.5 becomes "1.5", and -0.0000001 prints as "-0.000000", becomes "-0" and is then
	// returned as "0".
	while (Text.EndsWith(TEXT("0")))
	{
		Text.LeftChopInline(1);
	}
	if (Text.EndsWith(TEXT(".")))
	{
		Text.LeftChopInline(1);
	}
	return Text == TEXT("-0") ? FString(TEXT("0")) : Text;
}

FString FWidgetDumpFields::QuoteString(const FString& Value)
{
	FString Quoted(TEXT("\""));
	// Only the quote, backslash, newline, carriage return and tab are escaped; every other
	// character is copied as is.
	for (const TCHAR Character : Value)
	{
		switch (Character)
		{
		case '"': Quoted += TEXT("\\\""); break;
		case '\\': Quoted += TEXT("\\\\"); break;
		case '\n': Quoted += TEXT("\\n"); break;
		case '\r': Quoted += TEXT("\\r"); break;
		case '\t': Quoted += TEXT("\\t"); break;
		default: Quoted.AppendChar(Character); break;
		}
	}
	Quoted += TEXT("\"");
	return Quoted;
}

FString FWidgetDumpFields::FormatMargin(const FMargin& Value)
{
	// A margin equal on all sides prints as one number, so FMargin(4) gives "4"; any other margin
	// gives "(left,top,right,bottom)".
	if (Value.Left == Value.Top && Value.Left == Value.Right && Value.Left == Value.Bottom)
	{
		return FormatNumber(Value.Left);
	}
	return FString::Printf(TEXT("(%s,%s,%s,%s)"), *FormatNumber(Value.Left), *FormatNumber(Value.Top), *FormatNumber(Value.Right), *FormatNumber(Value.Bottom));
}

FString FWidgetDumpFields::FormatVector(const FVector2D& Value)
{
	return FString::Printf(TEXT("(%s,%s)"), *FormatNumber(Value.X), *FormatNumber(Value.Y));
}

FString FWidgetDumpFields::FormatColor(const FLinearColor& Value)
{
	return FString::Printf(TEXT("(%s,%s,%s,%s)"), *FormatNumber(Value.R), *FormatNumber(Value.G), *FormatNumber(Value.B), *FormatNumber(Value.A));
}

namespace
{
	struct FDumpEntry
	{
		TSharedRef<SWidget> Widget;
		// Null for the root and for children whose container has no slots.
		const FSlotBase* Slot;
		// Each level indents the line by two spaces.
		int32 Depth;
	};

	FString MakeDumpLine(const FDumpEntry& Entry, const FWidgetTreeDump::FOnAnnotateWidget& Annotate)
	{
		// The parts come in order: indent and type, annotation, slot fields, then state fields. An
		// empty part adds nothing, not even a space.
		FString Line = FString::ChrN(Entry.Depth * 2, ' ') + Entry.Widget->GetTypeAsString();
		if (Annotate.IsBound())
		{
			const FString Annotation = Annotate.Execute(Entry.Widget);
			if (!Annotation.IsEmpty())
			{
				Line += TEXT(" ") + Annotation;
			}
		}
		if (Entry.Slot)
		{
			FWidgetDumpFields SlotFields;
			Entry.Slot->DescribeSlot(SlotFields);
			if (!SlotFields.IsEmpty())
			{
				Line += TEXT(" slot(") + SlotFields.Join() + TEXT(")");
			}
		}
		FWidgetDumpFields StateFields;
		Entry.Widget->DescribeState(StateFields);
		if (!StateFields.IsEmpty())
		{
			Line += TEXT(" ") + StateFields.Join();
		}
		return Line;
	}

	// The children of a widget in order, with the slot of each when its children have slots.
	void PushChildren(const FDumpEntry& Parent, TArray<FDumpEntry>& Stack)
	{
		FChildren* Children = Parent.Widget->GetChildren();
		if (!Children)
		{
			return;
		}
		const bool bHasSlots = Children->SupportSlots();
		// Children are pushed from last to first, so the stack pops them in child order.
		for (int32 Index = Children->Num() - 1; Index >= 0; --Index)
		{
			TSharedRef<SWidget> Child = Children->GetChildAt(Index);
			// Null-widget placeholders are left out of the dump.
			if (Child == SNullWidget::NullWidget)
			{
				continue;
			}
			Stack.Add(FDumpEntry{ Child, bHasSlots ? &Children->GetSlotAt(Index) : nullptr, Parent.Depth + 1 });
		}
	}
}

TArray<FString> FWidgetTreeDump::DumpLines(const TSharedRef<SWidget>& Root, const FOnAnnotateWidget& Annotate)
{
	TArray<FString> Lines;
	TArray<FDumpEntry> Stack;
	// Pre-order walk: a root A with children B (which has child D) and C gives lines A, B, D, C at
	// depths 0, 1, 2, 1.
	Stack.Add(FDumpEntry{ Root, nullptr, 0 });
	while (!Stack.IsEmpty())
	{
		const FDumpEntry Entry = Stack.Pop();
		Lines.Add(MakeDumpLine(Entry, Annotate));
		PushChildren(Entry, Stack);
	}
	return Lines;
}

FString FWidgetTreeDump::Dump(const TSharedRef<SWidget>& Root, const FOnAnnotateWidget& Annotate)
{
	FString Text;
	for (const FString& Line : DumpLines(Root, Annotate))
	{
		Text += Line;
		// Every line, including the last, ends in a newline, and the root always yields at least
		// one line.
		Text += TEXT("\n");
	}
	return Text;
}
