/*
 * Checks the text dump of a widget tree. Each widget gets one line, indented two spaces per level,
 * showing the type name, then the annotation, then non-default state, with text quoted and
 * escaped. It also checks the compact number, margin and colour formats the dump uses.
 */
#include "SlateCoreTestWidgets.h"

TEST(WidgetTreeDump, WritesOneIndentedLinePerWidgetWithAnnotationAndStateAndSkipsEmptySlots)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf).Label(FText::FromString(TEXT("say \"hi\"\n")));
	TSharedRef<STestCompound> Inner = SNew(STestCompound)[Leaf];
	Inner->GetChildSlot().Padding(4.0f).HAlign(HAlign_Right);
	TSharedRef<STestCompound> Root = SNew(STestCompound).Visibility(EVisibility::Hidden)[Inner];
	TSharedRef<STestCompound> Empty = SNew(STestCompound);

	// Only Leaf gets an annotation, and it is written after the type name, before the state
	// fields.
	const FString Dump = FWidgetTreeDump::Dump(Root, FWidgetTreeDump::FOnAnnotateWidget::CreateLambda([&Leaf](const TSharedRef<SWidget>& Widget)
	{
		return Widget == Leaf ? FString(TEXT("Path=/A/B")) : FString();
	}));

	// The settings on Inner's own slot appear on Inner's line, not on its child's, and the quotes
	// and newline in the label are escaped.
	EXPECT_EQ(Dump, FString(
		"STestCompound Visibility=Hidden\n"
		"  STestCompound HAlign=Right Padding=4\n"
		"    STestLeaf Path=/A/B Label=\"say \\\"hi\\\"\\n\"\n"));
	// A compound with no content dumps only its own line.
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Empty).Num(), 1);
}

TEST(WidgetTreeDump, FormatsNumbersMarginsAndColoursCompactly)
{
	EXPECT_EQ(FWidgetDumpFields::FormatNumber(2.0), FString(TEXT("2")));
	// The float 0.1 prints as 0.1, not as the longer value it becomes when widened to double.
	EXPECT_EQ(FWidgetDumpFields::FormatNumber(0.1f), FString(TEXT("0.1")));
	EXPECT_EQ(FWidgetDumpFields::FormatNumber(-16.0), FString(TEXT("-16")));
	// A uniform margin prints as one number; any other margin prints as four values in
	// parentheses.
	EXPECT_EQ(FWidgetDumpFields::FormatMargin(FMargin(4.0f)), FString(TEXT("4")));
	EXPECT_EQ(FWidgetDumpFields::FormatMargin(FMargin(10.0f, 2.0f)), FString(TEXT("(10,2,10,2)")));
	EXPECT_EQ(FWidgetDumpFields::FormatColor(FLinearColor(1.0f, 0.0f, 0.5f, 1.0f)), FString(TEXT("(1,0,0.5,1)")));
	FWidgetDumpFields Fields;
	Fields.AddSlateColor(TEXT("A"), FSlateColor::UseForeground());
	Fields.AddSlateColor(TEXT("B"), FSlateColor(FLinearColor::White));
	// Fields are joined with spaces, and a foreground colour prints as Foreground.
	EXPECT_EQ(Fields.Join(), FString(TEXT("A=Foreground B=(1,1,1,1)")));
}
