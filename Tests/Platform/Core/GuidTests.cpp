/*
 * Tests FGuid's text forms, its parsing and its validity and ordering. A single sample guid and
 * the ParsableForms table drive the round-trip test. The same table also supplies texts that
 * ParseExact must refuse when it is told a different format. Parse finds the format from the text
 * itself. ParseExact is told the format and accepts only that one.
 */
#include "CoreTestHelpers.h"
#include "TestLogCapture.h"

namespace
{
	// Each of the four 32-bit parts has distinct digits, so a part written in the wrong place or
	// order shows up in the text.
	const FGuid Sample(0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210);

	struct FFormatCase
	{
		EGuidFormats Format;
		const char* Text;
	};

	// Every text form that Parse reads back, with the sample's text in it.
	const FFormatCase ParsableForms[] = {
		{ EGuidFormats::Digits, "0123456789ABCDEFFEDCBA9876543210" },
		{ EGuidFormats::DigitsLower, "0123456789abcdeffedcba9876543210" },
		{ EGuidFormats::DigitsWithHyphens, "01234567-89AB-CDEF-FEDC-BA9876543210" },
		{ EGuidFormats::DigitsWithHyphensLower, "01234567-89ab-cdef-fedc-ba9876543210" },
		{ EGuidFormats::DigitsWithHyphensInBraces, "{01234567-89AB-CDEF-FEDC-BA9876543210}" },
		{ EGuidFormats::DigitsWithHyphensInParentheses, "(01234567-89AB-CDEF-FEDC-BA9876543210)" },
		{ EGuidFormats::HexValuesInBraces, "{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10}}" },
		{ EGuidFormats::UniqueObjectGuid, "01234567-89ABCDEF-FEDCBA98-76543210" },
	};
}

TEST(GuidTest, EveryParsableFormRoundTrips)
{
	for (const FFormatCase& Case : ParsableForms)
	{
		SCOPED_TRACE(Case.Text);
		// ToString must give exactly the table's text; Parse and ParseExact must then both read
		// the same text back to the sample.
		const FString Text = Sample.ToString(Case.Format);
		EXPECT_EQ(Text.ToStd(), Case.Text);

		FGuid Parsed;
		EXPECT_TRUE(FGuid::Parse(Text, Parsed));
		EXPECT_EQ(Parsed, Sample);

		FGuid Exact;
		EXPECT_TRUE(FGuid::ParseExact(Text, Case.Format, Exact));
		EXPECT_EQ(Exact, Sample);

		// A fresh value survives too, whatever its digits.
		const FGuid Fresh = FGuid::NewGuid();
		FGuid FreshParsed;
		EXPECT_TRUE(FGuid::Parse(Fresh.ToString(Case.Format), FreshParsed));
		EXPECT_EQ(FreshParsed, Fresh);
	}
	// The length is 68: two outer braces, "0x01234567", "0x89AB" and "0xCDEF" with their three
	// commas, then an inner brace pair holding eight four-character bytes and seven commas
	// (2+10+6+6+3+2+32+7).
	EXPECT_EQ(Sample.ToString(EGuidFormats::HexValuesInBraces).Len(), 68);
	// With no argument, ToString uses the Digits form, and so does LexToString.
	EXPECT_EQ(Sample.ToString().ToStd(), ParsableForms[0].Text);
	EXPECT_EQ(LexToString(Sample).ToStd(), ParsableForms[0].Text);
}

TEST(GuidTest, MalformedTextIsRejectedAndLeavesTheOutputAlone)
{
	// Each text differs from a valid form by one thing: its length, a digit, a separator, a
	// mismatched or missing bracket, or a leading space.
	const char* Cases[] = {
		"",
		"0123456789ABCDEFFEDCBA987654321",
		"0123456789ABCDEFFEDCBA98765432100",
		"0123456789ABCDEFFEDCBA987654321G",
		" 123456789ABCDEFFEDCBA9876543210",
		"01234567-89AB-CDEF-FEDC_BA9876543210",
		"0123456789AB-CDEF-FEDC-BA9876543210-",
		"01234567-89AB-CDEF-FEDC-BA987654321Z",
		"{01234567-89AB-CDEF-FEDC-BA9876543210)",
		"(01234567-89AB-CDEF-FEDC-BA9876543210}",
		"[01234567-89AB-CDEF-FEDC-BA9876543210]",
		"{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10}",
		"{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10}}}",
		"{0x01234567;0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10}}",
		"{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32;0x10}}",
		"{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0xG0}}",
		"{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10]}",
		"01234567-89ABCDEF-FEDCBA98+76543210",
		"not a guid at all",
	};
	// A nonzero starting value shows whether a failed parse wrote anything into its output.
	const FGuid Untouched(1, 2, 3, 4);
	for (const char* Case : Cases)
	{
		FGuid Guid = Untouched;
		EXPECT_FALSE(FGuid::Parse(Case, Guid)) << Case;
		EXPECT_EQ(Guid, Untouched) << Case;
	}
	FGuid Guid = Untouched;
	// These texts are valid in another form, which Parse would accept, but ParseExact refuses them
	// because they do not match the format it is given.
	EXPECT_FALSE(FGuid::ParseExact(ParsableForms[2].Text, EGuidFormats::Digits, Guid));
	EXPECT_FALSE(FGuid::ParseExact(ParsableForms[4].Text, EGuidFormats::DigitsWithHyphensInParentheses, Guid));
	EXPECT_EQ(Guid, Untouched);
}

TEST(GuidTest, NewGuidsAreValidAndDistinct)
{
	EXPECT_FALSE(FGuid().IsValid());
	TSet<FGuid> Seen;
	for (int32 Index = 0; Index < 64; ++Index)
	{
		const FGuid Guid = FGuid::NewGuid();
		EXPECT_TRUE(Guid.IsValid());
		Seen.Add(Guid);
	}
	// All 64 new guids went into a set, so a count of 64 means none of them repeated.
	EXPECT_EQ(Seen.Num(), 64);
	FGuid Guid = FGuid::NewGuid();
	Guid.Invalidate();
	EXPECT_FALSE(Guid.IsValid());
	// An earlier part outweighs a later one: the third parts, 0 against 1, decide the order even
	// though the left guid's last part is larger.
	EXPECT_TRUE(FGuid(0, 0, 0, 1) < FGuid(0, 0, 1, 0));
}

// The short and base-36 forms are not built in the stand-in: asking for one is loud and gives no text.
TEST(GuidTest, UnbuiltFormsAreLoud)
{
	for (EGuidFormats Format : { EGuidFormats::Short, EGuidFormats::Base36Encoded })
	{
		// The capture is made anew for each format, so each format must log exactly one line of
		// its own.
		FTestLogCapture Capture;
		EXPECT_TRUE(Sample.ToString(Format).IsEmpty());
		ASSERT_EQ(Capture.Lines.Num(), 1);
		EXPECT_EQ(Capture.Lines[0].Category.ToStd(), "LogStandIn");
		EXPECT_EQ(Capture.Lines[0].Verbosity, ELogVerbosity::Error);
		EXPECT_TRUE(Capture.Lines[0].Text.Contains(TEXT("FGuid::ToString")));
	}
}
