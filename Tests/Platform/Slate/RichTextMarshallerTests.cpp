/*
 * Checks the default rich-text markup parser, and the marshaller that turns markup into the runs
 * of an FSlateTextLayout. The parser's results are rendered as strings by DescribeParse, the
 * layout's runs by DescribeLayout. The fixture gives the marshaller a style set and a default text
 * style of size 7. Each test builds a marshaller, optionally adds hyperlink decorators, lays out
 * markup through Lay and inspects the runs. Only a decorator whose id matches an element turns it
 * into a hyperlink, and the first such decorator is used.
 */
#include "SlateTestHelpers.h"
#include "Framework/Text/RichTextLayoutMarshaller.h"
#include "Framework/Text/RichTextMarkupProcessing.h"
#include "Framework/Text/SlateTextLayout.h"
#include "Framework/Text/SlateTextRun.h"
#include "Framework/Text/TextDecorators.h"
#include "Styling/SlateStyle.h"
#include "Styling/CoreStyle.h"

namespace
{
	// "Name[content]{attr=value}" per run, runs joined by "|", lines by "/"; plain runs have no name.
	FString DescribeParse(const TArray<FTextLineParseResults>& Lines, const FString& Output)
	{
		// Ranges index the parser's output string rather than the input, so after escapes are
		// resolved they must be applied to Output.
		auto Text = [&Output](const FTextRange& Range) { return Output.Mid(Range.BeginIndex, Range.Len()); };
		FString Description;
		for (const FTextLineParseResults& Line : Lines)
		{
			if (!Description.IsEmpty()) { Description += TEXT("/"); }
			for (int32 Index = 0; Index < Line.Runs.Num(); ++Index)
			{
				const FTextRunParseResults& Run = Line.Runs[Index];
				// A plain run has an empty name, so it shows as just its bracketed content.
				Description += (Index ? TEXT("|") : TEXT("")) + Run.Name + TEXT("[") + Text(Run.ContentRange) + TEXT("]");
				for (const auto& Pair : Run.MetaData)
				{
					// Each attribute's value is a range into Output, like the content.
					Description += TEXT("{") + Pair.Key + TEXT("=") + Text(Pair.Value) + TEXT("}");
				}
			}
		}
		return Description;
	}

	// The text of every run of every line, as "Name:text" joined by "|", lines by "/".
	FString DescribeLayout(const FTextLayout& Layout)
	{
		FString Description;
		for (const FTextLayout::FLineModel& Line : Layout.GetLineModels())
		{
			if (!Description.IsEmpty()) { Description += TEXT("/"); }
			for (int32 Index = 0; Index < Line.Runs.Num(); ++Index)
			{
				// The run's name comes from its run info. It is empty for plain text and the
				// element name for markup runs.
				const TSharedRef<IRun> Run = Line.Runs[Index].GetRun();
				FString RunText;
				Run->AppendTextTo(RunText);
				Description += (Index ? TEXT("|") : TEXT("")) + Run->GetRunInfo().Name + TEXT(":") + RunText;
			}
		}
		return Description;
	}

	// The static_cast does not check the run's type, so callers must only use this on runs that
	// are FSlateTextRun.
	const FSlateTextRun& TextRunAt(const FTextLayout& Layout, int32 LineIndex, int32 RunIndex)
	{
		return static_cast<const FSlateTextRun&>(*Layout.GetLineModels()[LineIndex].Runs[RunIndex].GetRun());
	}
}

TEST(RichTextMarkupParser, SplitsLinesIntoPlainAndElementRuns)
{
	struct FCase
	{
		const TCHAR* Input;
		const TCHAR* Output;
		const TCHAR* Runs;
	};
	// Each case gives the input, the processed output and the expected run description. For
	// example, "a <Bold>b</> c" gives a plain "a ", a Bold run "b" and a plain " c". "\r\n" and
	// "\n" each end a line, so "\r\n\n" leaves an empty plain line between them. Known escapes
	// such as &lt; become single characters in the output, while "&bogus;" is kept as written.
	const FCase Cases[] = {
		{ TEXT("plain"), TEXT("plain"), TEXT("[plain]") },
		{ TEXT("a <Bold>b</> c"), TEXT("a <Bold>b</> c"), TEXT("[a ]|Bold[b]|[ c]") },
		{ TEXT("<a id=\"browser\" href=\"x.y/z\">go</>"), TEXT("<a id=\"browser\" href=\"x.y/z\">go</>"), TEXT("a[go]{id=browser}{href=x.y/z}") },
		{ TEXT("x<img src=\"p\"/>y"), TEXT("x<img src=\"p\"/>y"), TEXT("[x]|img[]{src=p}|[y]") },
		// An element not closed on its line is plain text, and so is a tag with a malformed attribute.
		{ TEXT("<Bold>open"), TEXT("<Bold>open"), TEXT("[<Bold>open]") },
		{ TEXT("<Bold size=3>b</>"), TEXT("<Bold size=3>b</>"), TEXT("[<Bold size=3>b</>]") },
		// The first closing tag ends the element: elements do not nest.
		{ TEXT("<A>1<B>2</>3</>"), TEXT("<A>1<B>2</>3</>"), TEXT("A[1<B>2]|[3</>]") },
		{ TEXT("one\n<Bold>two</>\r\n\nfour"), TEXT("one\n<Bold>two</>\r\n\nfour"), TEXT("[one]/Bold[two]/[]/[four]") },
		// Escapes resolve in the output, and ranges point past them.
		{ TEXT("&lt;&amp;<B t=\"&quot;q&quot;\">&gt;x</>&bogus;"), TEXT("<&<B t=\"\"q\"\">>x</>&bogus;"), TEXT("[<&]|B[>x]{t=\"q\"}|[&bogus;]") },
	};
	for (const FCase& Case : Cases)
	{
		TArray<FTextLineParseResults> Lines;
		FString Output;
		FDefaultRichTextMarkupParser::Create()->Process(Lines, Case.Input, Output);
		EXPECT_EQ(Output, FString(Case.Output)) << Case.Input;
		EXPECT_EQ(DescribeParse(Lines, Output), FString(Case.Runs)) << Case.Input;
	}
}

class RichTextMarshallerTest : public ::testing::Test
{
protected:
	RichTextMarshallerTest()
	{
		// "Strong" makes text size 30 and "Fancy.Link" gives a link 5 units of padding, against a
		// default text size of 7.
		Style.Set(TEXT("Strong"), FTextBlockStyle().SetFontSize(30));
		Style.Set(TEXT("Fancy.Link"), FHyperlinkStyle().SetPadding(FMargin(5.0f)));
		DefaultStyle.SetFontSize(7);
	}

	TSharedRef<FSlateTextLayout> Lay(const TSharedRef<FRichTextLayoutMarshaller>& Marshaller, const TCHAR* Markup)
	{
		// The layout is created without an owner and uses the fixture's default style for runs
		// without one of their own.
		TSharedRef<FSlateTextLayout> Layout = FSlateTextLayout::Create(nullptr, DefaultStyle);
		Marshaller->SetText(Markup, *Layout);
		return Layout;
	}

	FSlateStyleSet Style{ TEXT("MarshallerTestStyle") };
	FTextBlockStyle DefaultStyle;
	// Each click handed to a hyperlink delegate appends its metadata here.
	TArray<TMap<FString, FString>> Clicks;
};

TEST_F(RichTextMarshallerTest, NamedStylesDrawTheirContentAndUnknownElementsStayAsWritten)
{
	TSharedRef<FRichTextLayoutMarshaller> Marshaller = FRichTextLayoutMarshaller::Create({}, &Style);
	// The element "strong" is looked up against the style named "Strong", and it gets size 30.
	// "Nope" matches no style, so it is kept as written, markup included, with the default size.
	TSharedRef<FSlateTextLayout> Layout = Lay(Marshaller, TEXT("a <strong>b</> <Nope k=\"v\">c</>\nd"));

	EXPECT_EQ(DescribeLayout(*Layout), FString(TEXT(":a |strong:b|: |Nope:<Nope k=\"v\">c</>/:d")));
	// The line's text drops the markup of styled runs, so "b" sits at range (2,3) of "a b ...".
	EXPECT_EQ(*Layout->GetLineModels()[0].Text, FString(TEXT("a b <Nope k=\"v\">c</>")));
	EXPECT_EQ(TextRunAt(*Layout, 0, 0).GetTextStyle().Font.Size, 7);
	EXPECT_EQ(TextRunAt(*Layout, 0, 1).GetTextStyle().Font.Size, 30);
	EXPECT_EQ(TextRunAt(*Layout, 0, 3).GetTextStyle().Font.Size, 7);
	// The attribute written as "k" is found under "K", because FString keys in a TMap compare
	// without regard to case.
	EXPECT_EQ(TextRunAt(*Layout, 0, 3).GetRunInfo().MetaData.FindRef(TEXT("K")), FString(TEXT("v")));
	EXPECT_EQ(TextRunAt(*Layout, 0, 1).GetTextRange(), FTextRange(2, 3));

	// Setting the text again replaces the lines.
	Marshaller->SetText(TEXT("x"), *Layout);
	// Only one run remains, so SetText cleared the previous two lines rather than adding to them.
	EXPECT_EQ(DescribeLayout(*Layout), FString(TEXT(":x")));
}

TEST_F(RichTextMarshallerTest, HyperlinkDecoratorTakesLinksOfItsIdAndClicksHandTheAttributes)
{
	TSharedRef<FRichTextLayoutMarshaller> Marshaller = FRichTextLayoutMarshaller::Create({}, &Style);
	// This decorator only claims links whose id is "browser", so the "other" link is left as
	// written text.
	Marshaller->AppendInlineDecorator(FHyperlinkDecorator::Create(TEXT("browser"),
		FSlateHyperlinkRun::FOnClick::CreateLambda([this](const FSlateHyperlinkRun::FMetadata& Metadata) { Clicks.Add(Metadata); })));
	TSharedRef<FSlateTextLayout> Layout = Lay(Marshaller,
		TEXT("<a id=\"browser\" href=\"https://x\">one</> <a id=\"browser\" style=\"Fancy.Link\">two</> <a id=\"other\">three</>"));

	EXPECT_EQ(DescribeLayout(*Layout), FString(TEXT("a:one|: |a:two|: |a:<a id=\"other\">three</>")));
	// Runs 0 and 2 are the two links, and runs 1 and 3 are the plain spaces between them.
	const TArray<FTextLayout::FRunModel>& Runs = Layout->GetLineModels()[0].Runs;
	const FSlateHyperlinkRun& First = static_cast<const FSlateHyperlinkRun&>(*Runs[0].GetRun());
	const FSlateHyperlinkRun& Second = static_cast<const FSlateHyperlinkRun&>(*Runs[2].GetRun());
	// Without a "style" attribute the link takes "Hyperlink", from the core style when the set lacks it.
	EXPECT_EQ(First.GetHyperlinkStyle().Padding, FCoreStyle::Get().GetWidgetStyle<FHyperlinkStyle>(TEXT("Hyperlink")).Padding);
	EXPECT_EQ(Second.GetHyperlinkStyle().Padding, FMargin(5.0f));

	// OnNavigate passes the link's attributes to the delegate. "ID" finds "id" because the keys
	// compare without regard to case.
	First.OnNavigate();
	ASSERT_EQ(Clicks.Num(), 1);
	EXPECT_EQ(Clicks[0].FindRef(TEXT("href")), FString(TEXT("https://x")));
	EXPECT_EQ(Clicks[0].FindRef(TEXT("ID")), FString(TEXT("browser")));
}

TEST_F(RichTextMarshallerTest, DecoratorsGivenAtCreationComeBeforeAppendedOnes)
{
	int32 FirstClicks = 0;
	int32 SecondClicks = 0;
	// Both decorators claim id "x". The one given at creation comes first, so it builds the run
	// and its delegate is the only one called.
	TSharedRef<FRichTextLayoutMarshaller> Marshaller = FRichTextLayoutMarshaller::Create(
		{ FHyperlinkDecorator::Create(TEXT("x"), FSlateHyperlinkRun::FOnClick::CreateLambda([&FirstClicks](const FSlateHyperlinkRun::FMetadata&) { ++FirstClicks; })) },
		&Style);
	Marshaller->AppendInlineDecorator(FHyperlinkDecorator::Create(TEXT("x"),
		FSlateHyperlinkRun::FOnClick::CreateLambda([&SecondClicks](const FSlateHyperlinkRun::FMetadata&) { ++SecondClicks; })));
	TSharedRef<FSlateTextLayout> Layout = Lay(Marshaller, TEXT("<a id=\"x\">go</>"));

	static_cast<const FSlateHyperlinkRun&>(*Layout->GetLineModels()[0].Runs[0].GetRun()).OnNavigate();
	EXPECT_EQ(FirstClicks, 1);
	EXPECT_EQ(SecondClicks, 0);
}
