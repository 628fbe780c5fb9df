#include "CoreTestHelpers.h"
#include "Misc/FileHelper.h"
#include <gtest/gtest.h>

// A line break ends a line; it never opens an empty last one. Blank lines inside stay.
TEST(FileTest, LoadFileToStringArraySplitsAtLineBreaks)
{
	struct FCase { const char* Bytes; std::vector<std::string> Lines; };
	const FCase Cases[] = {
		{ "", {} },
		{ "\n", { "" } },
		{ "a", { "a" } },
		{ "a\n", { "a" } },
		{ "a\r\nb\r\n", { "a", "b" } },
		{ "a\n\nb", { "a", "", "b" } },
		{ "a\rb\n\n", { "a", "b", "" } },
	};
	FScopedTempDir Temp;
	for (const FCase& Case : Cases)
	{
		WriteRawFile(Temp / TEXT("Lines.txt"), Case.Bytes);
		TArray<FString> Lines;
		ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *(Temp / TEXT("Lines.txt"))));
		EXPECT_EQ(ToStdStrings(Lines), Case.Lines) << "input: " << ::testing::PrintToString(std::string(Case.Bytes));
	}
}
