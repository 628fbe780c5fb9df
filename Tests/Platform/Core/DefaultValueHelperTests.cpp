/*
 * Checks FDefaultValueHelper::ParseInt on a table of texts: whole decimal, hex and leading-zero
 * octal numbers with a sign and edge blanks are accepted, out-of-range values clamp to the int32
 * limits, and any other text fails and leaves the output at its prior 1234.
 */
#include "Misc/DefaultValueHelper.h"
#include <gtest/gtest.h>

namespace
{
	struct FParseIntCase
	{
		const char* Text;
		bool bValid;
		int32 Expected;
	};

	const FParseIntCase ParseIntCases[] = {
		{ "12", true, 12 },
		{ "-1", true, -1 },
		{ "+7", true, 7 },
		{ "  42\t", true, 42 },
		{ "0x1F", true, 31 },
		{ "-0x10", true, -16 },
		{ "010", true, 8 },
		{ "99999999999", true, MAX_int32 },
		{ "-99999999999", true, MIN_int32 },
		{ "", false, 0 },
		{ "-", false, 0 },
		{ "0x", false, 0 },
		{ "12a", false, 0 },
		{ "1 2", false, 0 },
		{ "1.5", false, 0 },
		{ "Italic", false, 0 },
	};
}

TEST(DefaultValueHelper, ParseIntReadsWholeIntegersOnly)
{
	for (const FParseIntCase& Case : ParseIntCases)
	{
		int32 Value = 1234;
		EXPECT_EQ(FDefaultValueHelper::ParseInt(Case.Text, Value), Case.bValid) << Case.Text;
		EXPECT_EQ(Value, Case.bValid ? Case.Expected : 1234) << Case.Text;
	}
}
