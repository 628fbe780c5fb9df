/*
 * Tests editable texts, search boxes and text blocks through their simulated input and setters.
 * The checks cover the change and commit events they fire, read-only handling, context menus,
 * scroll clamping, delayed search notifications, and how style defaults give way to values set on
 * a block. FTextEvents gathers every changed and committed text in order, so one list can cover
 * several widgets.
 */
#include "SlateTestHelpers.h"
#include "Widgets/Input/SEditableText.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Input/SSearchBox.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/Text/SRichTextBlock.h"
#include "Styling/CoreStyle.h"

namespace
{
	// Its delegates capture this, so an instance must outlive the widgets bound to it; each test
	// declares it before them.
	struct FTextEvents
	{
		TArray<FString> Changed;
		TArray<FString> Committed;
		FOnTextChanged OnChanged() { return FOnTextChanged::CreateLambda([this](const FText& Text) { Changed.Add(Text.ToString()); }); }
		FOnTextCommitted OnCommitted()
		{
			return FOnTextCommitted::CreateLambda([this](const FText& Text, ETextCommit::Type) { Committed.Add(Text.ToString()); });
		}
	};
}

// The same user actions on each editable text kind: typing reports each keystroke, a
// commit reports the text, code that sets the text reports nothing, read-only texts ignore typing.
TEST(EditableTexts, TypingAndCommitsRaiseTheirEventsOnEveryKind)
{
	FTextEvents Events;
	TSharedRef<SEditableText> Plain = SNew(SEditableText).OnTextChanged(Events.OnChanged()).OnTextCommitted(Events.OnCommitted());
	TSharedRef<SEditableTextBox> Box = SNew(SEditableTextBox).OnTextChanged(Events.OnChanged()).OnTextCommitted(Events.OnCommitted());
	TSharedRef<SMultiLineEditableTextBox> Multi = SNew(SMultiLineEditableTextBox).OnTextChanged(Events.OnChanged()).OnTextCommitted(Events.OnCommitted());

	Plain->SimulateTyping(TEXT("ab"));
	Plain->SimulateCommit();
	// Text set from code adds nothing to Changed, which is why "set" is absent from the expected
	// list.
	Box->SetText(FText::FromString(TEXT("set")));
	Box->SimulateTextChange(FText::FromString(TEXT("pasted")));
	Box->SimulateCommit(ETextCommit::OnUserMovedFocus);
	// Typing while read-only is dropped: "x" never appears in Changed, but "y" does once editing
	// is allowed again.
	Multi->SetIsReadOnly(true);
	Multi->SimulateTyping(TEXT("x"));
	Multi->SetIsReadOnly(false);
	Multi->SimulateTyping(TEXT("y"));

	// Typing reports the whole text after each key ("a", then "ab"). Box's simulated change and
	// its commit give "pasted" once each.
	EXPECT_EQ(Events.Changed, (TArray<FString>{ TEXT("a"), TEXT("ab"), TEXT("pasted"), TEXT("y") }));
	EXPECT_EQ(Events.Committed, (TArray<FString>{ TEXT("ab"), TEXT("pasted") }));
	EXPECT_EQ(Box->GetText().ToString(), FString(TEXT("pasted")));
	EXPECT_EQ(Box->GetEditableText()->GetParentWidget(), Box);
	// The dump of Box's subtree, with the root line removed, starts with the inner editable text
	// indented two spaces.
	EXPECT_EQ(ChildDumpLines(Box)[0], FString(TEXT("  SEditableText Text=\"pasted\"")));
}

TEST(EditableTexts, ContextMenuComesFromTheBoundEventOnly)
{
	TSharedRef<SWidget> Menu = SNew(STextBlock);
	TSharedRef<SEditableTextBox> Custom = SNew(SEditableTextBox).OnContextMenuOpening_Lambda([Menu]() { return TSharedPtr<SWidget>(Menu); });
	TSharedRef<SEditableTextBox> Standard = SNew(SEditableTextBox);
	// Only the bound event supplies a menu; the box without one returns none on a right click.
	EXPECT_EQ(Custom->SimulateRightClick(), TSharedPtr<SWidget>(Menu));
	EXPECT_TRUE(Custom->GetEditableText()->HasCustomContextMenu());
	EXPECT_FALSE(Standard->SimulateRightClick().IsValid());
	EXPECT_FALSE(Standard->GetEditableText()->HasCustomContextMenu());
}

TEST(EditableTexts, MultiLineScrollToClampsIntoTheTextAndFindsTheEnd)
{
	TSharedRef<SMultiLineEditableTextBox> Box = SNew(SMultiLineEditableTextBox)
		.Text(FText::FromString(TEXT("one\ntwo\nlast line")))
		.Padding(FMargin(4.0f, 2.0f))
		.AlwaysShowScrollbars(true);
	Box->ScrollTo(FTextLocation(1, 99));
	EXPECT_EQ(Box->GetEditableText()->GetScrollLocation(), FTextLocation(1, 3));
	Box->ScrollTo(ETextLocation::EndOfDocument);
	EXPECT_EQ(Box->GetEditableText()->GetScrollLocation(), FTextLocation(2, 9));
	EXPECT_EQ(Box->GetPadding(), FMargin(4.0f, 2.0f));
	EXPECT_TRUE(Box->GetAlwaysShowScrollbars());
}

class SearchBoxTest : public FSlateTest
{
};

TEST_F(SearchBoxTest, DelayedChangesWaitForAPauseInTypingAndACommitSendsThemAtOnce)
{
	FTextEvents Events;
	TSharedRef<SSearchBox> Delayed = SNew(SSearchBox).OnTextChanged(Events.OnChanged()).OnTextCommitted(Events.OnCommitted());
	AddWindow(Delayed);
	// A search box given no hint text shows "Search".
	EXPECT_EQ(Delayed->GetHintText().ToString(), FString(TEXT("Search")));

	Delayed->SimulateTyping(TEXT("ab"));
	// Two frames of 0.125 seconds each: the change is still held after the first and sent after
	// the second.
	FFrameDriver::AdvanceFrame(0.125);
	EXPECT_TRUE(Events.Changed.IsEmpty());
	FFrameDriver::AdvanceFrame(0.125);
	EXPECT_EQ(Events.Changed, (TArray<FString>{ TEXT("ab") }));

	Delayed->SimulateTyping(TEXT("c"));
	// The commit sends the pending "abc" change first, then the commit, and nothing more arrives
	// in the second that follows.
	Delayed->SimulateCommit();
	EXPECT_EQ(Events.Changed, (TArray<FString>{ TEXT("ab"), TEXT("abc") }));
	EXPECT_EQ(Events.Committed, (TArray<FString>{ TEXT("abc") }));
	FFrameDriver::AdvanceTime(1.0);
	EXPECT_EQ(Events.Changed.Num(), 2);

	FTextEvents ImmediateEvents;
	// This box is not put in a window. With delays off, each key and the cleared text are reported
	// at once, and the empty hint text stays empty.
	TSharedRef<SSearchBox> Immediate = SNew(SSearchBox).DelayChangeNotificationsWhileTyping(false).HintText(FText()).OnTextChanged(ImmediateEvents.OnChanged());
	Immediate->SimulateTyping(TEXT("xy"));
	Immediate->SimulateTextChange(FText());
	EXPECT_EQ(ImmediateEvents.Changed, (TArray<FString>{ TEXT("x"), TEXT("xy"), TEXT("") }));
	EXPECT_TRUE(Immediate->GetHintText().IsEmpty());
}

TEST(TextBlocks, StyleValuesApplyUntilSetOnTheirOwn)
{
	const FTextBlockStyle& NormalText = FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText"));
	TSharedRef<STextBlock> Block = SNew(STextBlock).Text(FText::FromString(TEXT("Hello")));
	// With nothing set, the font and color come from the core style's NormalText.
	EXPECT_EQ(Block->GetFont(), NormalText.Font);
	EXPECT_EQ(Block->GetColorAndOpacity(), NormalText.ColorAndOpacity);

	Block->SetColorAndOpacity(FSlateColor(FLinearColor::Red));
	Block->SetJustification(ETextJustify::Right);
	Block->SetAutoWrapText(true);
	Block->SetMinDesiredWidth(80.0f);
	// The dump lists only the values set on the block, so an unset font is left out.
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Block)[0],
		FString(TEXT("STextBlock Text=\"Hello\" ColorAndOpacity=(1,0,0,1) Justification=Right AutoWrapText MinDesiredWidth=80")));

	TSharedRef<SRichTextBlock> Rich = SNew(SRichTextBlock).Text(FText::FromString(TEXT("<Bold>x</>"))).DecoratorStyleSet(&FCoreStyle::Get());
	Rich->SetLineHeightPercentage(1.5f);
	Rich->SetWrappingPolicy(ETextWrappingPolicy::AllowPerCharacterWrapping);
	// The block keeps the style set it was given, not a copy.
	EXPECT_EQ(Rich->GetDecoratorStyleSet(), &FCoreStyle::Get());
	EXPECT_FLOAT_EQ(Rich->GetLineHeightPercentage(), 1.5f);
	EXPECT_EQ(Rich->GetWrappingPolicy(), ETextWrappingPolicy::AllowPerCharacterWrapping);
}

// The shadow, the highlight text and the double-click handler, given as arguments or set later:
// until then the style's shadow applies, the highlight is empty and a double click goes unhandled.
TEST(TextBlocks, ShadowHighlightAndDoubleClickTakeArgumentsOrSetters)
{
	const FTextBlockStyle& NormalText = FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText"));
	TSharedRef<STextBlock> Plain = SNew(STextBlock).Text(FText::FromString(TEXT("Plain")));
	EXPECT_EQ(Plain->GetShadowOffset(), NormalText.ShadowOffset);
	EXPECT_EQ(Plain->GetShadowColorAndOpacity(), NormalText.ShadowColorAndOpacity);
	EXPECT_TRUE(Plain->GetHighlightText().IsEmpty());
	// A block with no double-click handler leaves the event unhandled, even with a default
	// geometry and a left click.
	EXPECT_FALSE(Plain->OnMouseButtonDoubleClick(FGeometry(), MakeClick()).IsEventHandled());
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Plain)[0], FString(TEXT("STextBlock Text=\"Plain\"")));

	int32 DoubleClicks = 0;
	TSharedRef<STextBlock> Given = SNew(STextBlock)
		.Text(FText::FromString(TEXT("Given")))
		.ShadowOffset(FVector2D(1.0, 2.0))
		.HighlightText(FText::FromString(TEXT("iv")))
		.OnDoubleClicked_Lambda([&DoubleClicks](const FGeometry&, const FPointerEvent&) { ++DoubleClicks; return FReply::Handled(); });
	EXPECT_EQ(Given->GetShadowOffset(), FVector2D(1.0, 2.0));
	// Only the offset was given, so the shadow color still comes from the style.
	EXPECT_EQ(Given->GetShadowColorAndOpacity(), NormalText.ShadowColorAndOpacity);
	EXPECT_TRUE(Given->OnMouseButtonDoubleClick(FGeometry(), MakeClick()).IsEventHandled());
	EXPECT_EQ(DoubleClicks, 1);
	EXPECT_EQ(FWidgetTreeDump::DumpLines(Given)[0], FString(TEXT("STextBlock Text=\"Given\" ShadowOffset=(1,2) HighlightText=\"iv\"")));

	Plain->SetShadowColorAndOpacity(FLinearColor::Red);
	Plain->SetHighlightText(FText::FromString(TEXT("la")));
	// Setting the color later leaves the style's offset in place, and the block still has no
	// double-click handler.
	EXPECT_EQ(Plain->GetShadowOffset(), NormalText.ShadowOffset);
	EXPECT_EQ(Plain->GetShadowColorAndOpacity(), FLinearColor::Red);
	EXPECT_EQ(Plain->GetHighlightText().ToString(), FString(TEXT("la")));
	EXPECT_FALSE(Plain->OnMouseButtonDoubleClick(FGeometry(), MakeClick()).IsEventHandled());
}
