#include "CoreTestHelpers.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/FileHelper.h"
#include <gtest/gtest.h>

// A line break ends a line; it never opens an empty last one. Blank lines inside stay. The line
// visitor sees the same lines as the array, by the file's name or from the file opened.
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
		{ "a\r\r\nb\n\r", { "a", "", "b", "" } },
		{ "\xEF\xBB\xBF" "a\r", { "a" } },
	};
	FTestTempFolder Temp;
	for (const FCase& Case : Cases)
	{
		WriteRawFile(Temp / TEXT("Lines.txt"), Case.Bytes);
		TArray<FString> Lines;
		ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *(Temp / TEXT("Lines.txt"))));
		EXPECT_EQ(ToStdStrings(Lines), Case.Lines) << "input: " << ::testing::PrintToString(std::string(Case.Bytes));

		std::vector<std::string> Visited;
		ASSERT_TRUE(FFileHelper::LoadFileToStringWithLineVisitor(*(Temp / TEXT("Lines.txt")), [&Visited](FStringView Line) { Visited.emplace_back(Line.View()); }));
		EXPECT_EQ(Visited, Case.Lines) << "input: " << ::testing::PrintToString(std::string(Case.Bytes));

		Visited.clear();
		TUniquePtr<IFileHandle> File(FPlatformFileManager::Get().GetPlatformFile().OpenRead(*(Temp / TEXT("Lines.txt"))));
		ASSERT_TRUE(File);
		ASSERT_TRUE(FFileHelper::LoadFileToStringWithLineVisitor(*File, [&Visited](FStringView Line) { Visited.emplace_back(Line.View()); }));
		EXPECT_EQ(Visited, Case.Lines) << "input: " << ::testing::PrintToString(std::string(Case.Bytes));
	}
	int32 Visits = 0;
	EXPECT_FALSE(FFileHelper::LoadFileToStringWithLineVisitor(*(Temp / TEXT("Missing.txt")), [&Visits](FStringView) { ++Visits; }));
	EXPECT_FALSE(FFileHelper::LoadFileToStringWithLineVisitor(*Temp.Dir(), [&Visits](FStringView) { ++Visits; }));
	EXPECT_EQ(Visits, 0);
}

// A file's text is UTF-8 without its byte-order mark, or UTF-16 of either byte order when its
// byte-order mark says so; a UTF-16 file's odd last byte is left out.
TEST(FileTest, LoadFileToStringReadsUtf8AndUtf16ByTheirByteOrderMarks)
{
	struct FCase { std::string Bytes; std::string Text; };
	const FCase Cases[] = {
		{ "v 1\n", "v 1\n" },
		{ "\xEF\xBB\xBF" "v 1\n", "v 1\n" },
		{ std::string("\xFF\xFE" "v\0 \0\xE9\0\n\0", 10), "v \xC3\xA9\n" },
		{ std::string("\xFE\xFF\0v\0 \0\xE9\0\n", 10), "v \xC3\xA9\n" },
		{ std::string("\xFF\xFE\x3D\xD8\x00\xDE" "a", 7), "\xF0\x9F\x98\x80" },
		{ "\xFF\xFE", "" },
	};
	FTestTempFolder Temp;
	for (const FCase& Case : Cases)
	{
		const FString Filename = Temp / TEXT("Text.txt");
		WriteRawFile(Filename, Case.Bytes);
		FString Text;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *Filename));
		EXPECT_EQ(std::string(*Text, Text.Len()), Case.Text) << ::testing::PrintToString(Case.Bytes);
	}
}
