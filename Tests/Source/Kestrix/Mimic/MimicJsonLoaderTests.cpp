#include "Mimic/MimicJsonLoader.h"
#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "TestLogCapture.h"
#include "TestTempFolder.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace
{
	const FString FixturesDir = FString(KESTRIX_FIXTURES_DIR) / TEXT("ToolJson");

	FString Fixture(const TCHAR* Relative) { return FixturesDir / Relative; }

	int32 CountLines(const FTestLogCapture& Log, ELogVerbosity::Type Verbosity, const TCHAR* Prefix)
	{
		int32 Count = 0;
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(TEXT("VadadiDO")) && Line.Verbosity == Verbosity && Line.Text.StartsWith(Prefix, ESearchCase::CaseSensitive)) { ++Count; }
		}
		return Count;
	}

	// The loader's Warning lines, in the order they were written.
	std::vector<std::string> WarningTexts(const FTestLogCapture& Log)
	{
		std::vector<std::string> Texts;
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(TEXT("VadadiDO")) && Line.Verbosity == ELogVerbosity::Warning) { Texts.push_back(Line.Text.ToStd()); }
		}
		return Texts;
	}

	int32 CountWarnings(const FTestLogCapture& Log)
	{
		int32 Count = 0;
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(TEXT("VadadiDO")) && Line.Verbosity == ELogVerbosity::Warning) { ++Count; }
		}
		return Count;
	}

	FString CycleWarning(const TCHAR* IncludePath)
	{
		return FString::Printf(TEXT("JsonFile %s has already import in parents, recursively import"), IncludePath);
	}

	std::vector<std::string> FieldNames(const FJsonObject& Object)
	{
		std::vector<std::string> Names;
		for (const auto& Field : Object.Values) { Names.push_back(Field.Key.ToStd()); }
		return Names;
	}
}

TEST(FindToolJsonCommentTest, FirstSlashesOutsideStrings)
{
	struct FCase { const char* Line; int32 Position; };
	const FCase Cases[] = {
		{ "// all comment", 0 },
		{ "\"a\": 1, // tail", 8 },
		{ "\"Url\": \"http://x\"", INDEX_NONE },
		{ "\"Url\": \"http://x\" // tail", 18 },
		{ "\"Cmd\": \"a // b\", \"c\": 1 // d", 24 },
		{ "\"Q\": \"say \\\"x // y\\\" ok\" // z", 25 },
		{ "\"P\": \"C:\\\\\" // z", 12 },
		{ "\"Open\": \"never closed // x", INDEX_NONE },
		{ "/ / not a comment", INDEX_NONE },
		{ "1 /// three", 2 },
		{ "", INDEX_NONE },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FindToolJsonComment(FString(Case.Line)), Case.Position) << Case.Line;
	}
}

// Comments go, whole comment lines without a trace; "//" inside a string value stays text.
TEST(LoadToolJsonTest, CommentsAreCutOutsideStrings)
{
	FTestLogCapture Log;
	FString Error(TEXT("untouched"));
	TSharedPtr<FJsonObject> Object = LoadToolJson(Fixture(TEXT("Comments.json")), Error);
	ASSERT_TRUE(Object.IsValid());
	EXPECT_EQ(Error.ToStd(), "untouched");
	EXPECT_EQ(Object->GetStringField(TEXT("Url")).ToStd(), "https://example.com/a");
	EXPECT_EQ(Object->GetStringField(TEXT("Command")).ToStd(), "print(7 // 2)");
	EXPECT_EQ(Object->GetStringField(TEXT("Quoted")).ToStd(), "say \"hi\" // still text");
	EXPECT_EQ(Object->GetStringField(TEXT("Path")).ToStd(), "C:\\dir\\");
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);

	EXPECT_EQ(LoadExternalJson(Fixture(TEXT("Comments.json")), {}).ToStd(),
		"{\n"
		"\t\"Url\": \"https://example.com/a\", \n"
		"\t\"Command\": \"print(7 // 2)\",\n"
		"\t\"Quoted\": \"say \\\"hi\\\" // still text\",\n"
		"\t\"Path\": \"C:\\\\dir\\\\\" \n"
		"}\n");
	EXPECT_EQ(LoadExternalJson(Fixture(TEXT("EmptyObject.json")), {}).ToStd(), "{\n}\n");
	TSharedPtr<FJsonObject> Empty = LoadToolJson(Fixture(TEXT("EmptyObject.json")), Error);
	ASSERT_TRUE(Empty.IsValid());
	EXPECT_TRUE(Empty->Values.IsEmpty());
}

// Relative includes nest (a file in a subfolder including one beside it), the key matches in any
// case, siblings naming one file both splice it, the include replaces its whole line, and a
// comment hides an include key that follows it.
TEST(LoadToolJsonTest, IncludesSpliceTheirFiles)
{
	FTestLogCapture Log;
	FString Error;
	TSharedPtr<FJsonObject> Object = LoadToolJson(Fixture(TEXT("Includes/Main.json")), Error);
	ASSERT_TRUE(Object.IsValid()) << Error.ToStd();
	EXPECT_EQ(FieldNames(*Object), (std::vector<std::string>{ "Title", "Color", "Body", "Disabled", "ExternalJson" }));
	EXPECT_EQ(Object->GetArrayField(TEXT("Color")).Num(), 3);
	const TArray<TSharedPtr<FJsonValue>>& Items = Object->GetObjectField(TEXT("Body"))->GetArrayField(TEXT("Items"));
	ASSERT_EQ(Items.Num(), 3);
	EXPECT_EQ(Items[0]->AsNumber() + Items[1]->AsNumber() + Items[2]->AsNumber(), 5.0);
	EXPECT_EQ(Object->GetStringField(TEXT("ExternalJson")).ToStd(), "not an include");

	const char* Imports[] = { "Parts/Header.json", "../Shared/Colors.json", "Parts/Body.json", "Item.json", "Item.json" };
	std::vector<std::string> Logged;
	for (const FTestLogCapture::FLine& Line : Log.Lines) { Logged.push_back(Line.Text.ToStd()); }
	std::vector<std::string> Expected;
	for (const char* Import : Imports) { Expected.push_back(std::string("Import External Json Path: ") + Import); }
	EXPECT_EQ(Logged, Expected);
	EXPECT_EQ(CountLines(Log, ELogVerbosity::Log, TEXT("Import External Json Path: ")), 5);

	// An include whose last line is a comment ends with its last kept line.
	EXPECT_EQ(LoadExternalJson(TEXT("Item.json"), { Fixture(TEXT("Includes/Parts/Body.json")) }).ToStd(), "1,\n");
}

TEST(LoadToolJsonTest, IncludeCyclesAreRefused)
{
	struct FCase { const TCHAR* Path; const TCHAR* Refused; std::vector<std::string> Fields; };
	const FCase Cases[] = {
		{ TEXT("Cycles/SelfInclude.json"), TEXT("SelfInclude.json"), { "A" } },
		{ TEXT("Cycles/DottedSelfInclude.json"), TEXT("./Sub/../DottedSelfInclude.json"), { "A" } },
		{ TEXT("Cycles/CycleA.json"), TEXT("CycleA.json"), { "B", "A" } },
		// Another spelling of the tool path itself: refused at once, not one level deeper.
		{ TEXT("Cycles/../Cycles/./SelfInclude.json"), TEXT("SelfInclude.json"), { "A" } },
	};
	for (const FCase& Case : Cases)
	{
		FTestLogCapture Log;
		FString Error;
		TSharedPtr<FJsonObject> Object = LoadToolJson(Fixture(Case.Path), Error);
		ASSERT_TRUE(Object.IsValid()) << Error.ToStd();
		EXPECT_EQ(FieldNames(*Object), Case.Fields) << Case.Path;
		EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, CycleWarning(Case.Refused))) << Case.Path;
		EXPECT_EQ(CountWarnings(Log), 1) << Case.Path;
	}
}

// Includes nest 32 levels deep below the tool file; the 33rd is refused with the cycle warning.
TEST(LoadToolJsonTest, IncludeDepthIsBounded)
{
	FTestTempFolder Folder;
	Folder.Write("Level0.json", "{ \"Levels\": [\n\"ExternalJson\": \"Level1.json\"\n0 ] }\n");
	for (int32 Level = 1; Level <= 40; ++Level)
	{
		Folder.Write("Level" + std::to_string(Level) + ".json", std::to_string(Level) + ",\n\"ExternalJson\": \"Level" + std::to_string(Level + 1) + ".json\"\n");
	}
	FTestLogCapture Log;
	FString Error;
	TSharedPtr<FJsonObject> Object = LoadToolJson(Folder / "Level0.json", Error);
	ASSERT_TRUE(Object.IsValid()) << Error.ToStd();
	EXPECT_EQ(Object->GetArrayField(TEXT("Levels")).Num(), MaxToolJsonIncludeDepth + 1);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, CycleWarning(TEXT("Level33.json"))));
	EXPECT_EQ(CountWarnings(Log), 1);
}

// A folder link makes every level a new spelling of one file; the depth bound ends it.
TEST(LoadToolJsonTest, LinkedFolderCycleEndsAtTheDepthBound)
{
	FTestTempFolder Folder;
	std::error_code LinkError;
	std::filesystem::create_directory_symlink(Folder.Path(), Folder.Path() / "Loop", LinkError);
	ASSERT_FALSE(LinkError) << LinkError.message();
	Folder.Write("Self.json", "1,\n\"ExternalJson\": \"Loop/Self.json\"\n");
	Folder.Write("Tool.json", "{ \"Ones\": [\n\"ExternalJson\": \"Self.json\"\n0 ] }\n");
	FTestLogCapture Log;
	FString Error;
	TSharedPtr<FJsonObject> Object = LoadToolJson(Folder / "Tool.json", Error);
	ASSERT_TRUE(Object.IsValid()) << Error.ToStd();
	EXPECT_EQ(Object->GetArrayField(TEXT("Ones")).Num(), MaxToolJsonIncludeDepth + 1);
	EXPECT_EQ(CountLines(Log, ELogVerbosity::Warning, TEXT("JsonFile Loop/Self.json has already import")), 1);
}

// A tool split into many small includes loads whole: the load limit counts the bytes read.
TEST(LoadToolJsonTest, ManySmallIncludesLoad)
{
	FTestTempFolder Folder;
	constexpr int32 PartCount = 1500;
	std::string Tool = "{ \"Parts\": [\n";
	for (int32 Part = 0; Part < PartCount; ++Part)
	{
		const std::string Name = "Parts/Part" + std::to_string(Part) + ".json";
		Folder.Write(Name, std::to_string(Part) + ",\n");
		Tool += "\"ExternalJson\": \"" + Name + "\"\n";
	}
	Folder.Write("Tool.json", Tool + "-1 ] }\n");
	FTestLogCapture Log;
	FString Error;
	TSharedPtr<FJsonObject> Object = LoadToolJson(Folder / "Tool.json", Error);
	ASSERT_TRUE(Object.IsValid()) << Error.ToStd();
	const TArray<TSharedPtr<FJsonValue>>& Parts = Object->GetArrayField(TEXT("Parts"));
	ASSERT_EQ(Parts.Num(), PartCount + 1);
	EXPECT_EQ(Parts[PartCount - 1]->AsNumber(), PartCount - 1);
	EXPECT_EQ(CountWarnings(Log), 0);
}

// Files that include each other side by side blow up exponentially; the load limits stop them,
// and the load fails whole with the Warning rather than handing out a half-joined text. Padded
// files reach the byte limit after a few hundred reads, small ones the include limit.
TEST(LoadToolJsonTest, SiblingFanOutPastTheLimitsFailsTheLoad)
{
	struct FCase { size_t Padding; const TCHAR* Refusal; };
	const FCase Cases[] = {
		{ 256 * 1024, TEXT(".json not imported, the tool json would pass 64 MB") },
		{ 0, TEXT(".json not imported, the tool json would pass 16384 includes") },
	};
	for (const FCase& Case : Cases)
	{
		FTestTempFolder Folder;
		const std::string Padding = Case.Padding > 0 ? "// " + std::string(Case.Padding, 'p') + "\n" : "";
		Folder.Write("Fan0.json", "{ \"Ones\": [\n\"ExternalJson\": \"Fan1.json\"\n0 ] }\n");
		for (int32 Level = 1; Level < 30; ++Level)
		{
			const std::string Next = "\"ExternalJson\": \"Fan" + std::to_string(Level + 1) + ".json\"\n";
			Folder.Write("Fan" + std::to_string(Level) + ".json", Padding + "1,\n" + Next + Next);
		}
		Folder.Write("Fan30.json", "1,\n");
		FTestLogCapture Log;
		FString Error = TEXT("unchanged");
		EXPECT_FALSE(LoadToolJson(Folder / "Fan0.json", Error).IsValid());
		EXPECT_TRUE(Error.StartsWith(TEXT("JsonFile Fan"), ESearchCase::CaseSensitive)) << Error.ToStd();
		EXPECT_TRUE(Error.EndsWith(Case.Refusal, ESearchCase::CaseSensitive)) << Error.ToStd();
		EXPECT_EQ(WarningTexts(Log), std::vector<std::string>{ Error.ToStd() });

		// One include alone past a limit gives no text, with the same Warning.
		Log.Lines.Reset();
		EXPECT_EQ(LoadExternalJson(TEXT("Fan1.json"), { Folder / "Fan0.json" }), FString());
		ASSERT_EQ(CountWarnings(Log), 1);
		EXPECT_TRUE(FString(WarningTexts(Log)[0]).EndsWith(Case.Refusal, ESearchCase::CaseSensitive));
	}
}

// An include that cannot be read contributes nothing; the rest of the file loads.
TEST(LoadToolJsonTest, UnreadableIncludesAreSkipped)
{
	FTestLogCapture Log;
	FString Error;
	TSharedPtr<FJsonObject> Object = LoadToolJson(Fixture(TEXT("Missing/MissingIncludes.json")), Error);
	ASSERT_TRUE(Object.IsValid()) << Error.ToStd();
	EXPECT_EQ(FieldNames(*Object), (std::vector<std::string>{ "A" }));
	// Each missing include: "Can't ", then the line that names the file it could not read.
	const std::string Dir = Fixture(TEXT("Missing")).ToStd();
	EXPECT_EQ(WarningTexts(Log), (std::vector<std::string>{ "Can't ", "File: " + Dir + "/Nowhere.json not exists.", "Can't ",
		"File: " + Dir + " not exists.", "Can't ", "File: " + Dir + "/ not exists." }));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("Import External Json Path: ")));
}

// A NUL byte after a file name would make every spelling a new file to the cycle check while the
// file system reads the same file; such a path names no file.
TEST(LoadToolJsonTest, PathsWithNulBytesNameNoFile)
{
	FTestTempFolder Folder;
	using namespace std::string_literals;
	Folder.Write("Self.json", "1,\n\"ExternalJson\": \"Self.json\0a\"\n\"ExternalJson\": \"Self.json\0b\"\n"s);
	Folder.Write("Tool.json", "{ \"Ones\": [\n\"ExternalJson\": \"Self.json\"\n0 ] }\n");
	FTestLogCapture Log;
	FString Error;
	TSharedPtr<FJsonObject> Object = LoadToolJson(Folder / "Tool.json", Error);
	ASSERT_TRUE(Object.IsValid()) << Error.ToStd();
	EXPECT_EQ(Object->GetArrayField(TEXT("Ones")).Num(), 2);
	EXPECT_EQ(CountLines(Log, ELogVerbosity::Warning, *FString::Printf(TEXT("File: %s not exists."), *(Folder / "Self.json"))), 2);
	EXPECT_EQ(CountLines(Log, ELogVerbosity::Warning, TEXT("Can't ")), 2);
	EXPECT_EQ(CountWarnings(Log), 4);
}

// A tool file that cannot become one object: the error text, logged as a Warning, and null.
TEST(LoadToolJsonTest, ToolFileFailures)
{
	FTestTempFolder Folder;
	std::string Binary;
	for (int32 Byte = 0; Byte < 256; ++Byte) { Binary.push_back((char)Byte); }
	// Each failure is its one Warning: where the reader stopped is for the tools that check a file.
	// A number past the double range fails the parse whatever its exponent.
	const FString Deserialize = TEXT("Deserialize File %s failed, check: '\\' ");
	struct FCase { FString Path; FString Format; };
	const FCase Cases[] = {
		{ Fixture(TEXT("Nowhere.json")), TEXT("Json File: %s is Not exists") },
		{ Fixture(TEXT("Cycles")), TEXT("Json File: %s is Not exists") },
		{ Fixture(TEXT("Empty.json")), TEXT("Json File: %s is Empty") },
		{ Fixture(TEXT("NotJson.json")), Deserialize },
		{ Fixture(TEXT("TopLevelArray.json")), Deserialize },
		{ Folder.Write("Binary.json", Binary), Deserialize },
		{ Folder.Write("BadUtf8.json", "{ \"A\": \"\xC3\x28\" }"), Deserialize },
		{ Folder.Write("Deep.json", std::string(200000, '[')), Deserialize },
		{ Folder.Write("HugeNumber.json", "{ \"A\": 1e400 }"), Deserialize },
		{ Folder.Write("HugeNegative.json", "{ \"Root\": { \"SBox\": { \"WidthOverride\": -1e999 } } }"), Deserialize },
		{ Folder.Write("HugeInArray.json", "{ \"InitTabSize\": [1E+400, 300] }"), Deserialize },
		{ Folder.Write("HugeDigits.json", "{ \"A\": 1" + std::string(400, '0') + " }"), Deserialize },
		{ Folder.Write("HugeExponent.json", "{ \"A\": 1e99999 }"), Deserialize },
	};
	for (const FCase& Case : Cases)
	{
		FTestLogCapture Log;
		FString Error(TEXT("old"));
		EXPECT_FALSE(LoadToolJson(Case.Path, Error).IsValid()) << Case.Path.ToStd();
		const FString Expected = FString::Printf(*Case.Format, *Case.Path);
		EXPECT_EQ(Error.ToStd(), Expected.ToStd());
		EXPECT_EQ(WarningTexts(Log), std::vector<std::string>{ Expected.ToStd() }) << Case.Path.ToStd();
		EXPECT_EQ(Log.Lines.Num(), 1) << Case.Path.ToStd() << " (one line, nothing more)";
	}
}

// For a tool that checks a file, the reader's message is followed by the file, line and column
// (in characters) that the reader stopped at, past dropped comment lines and into includes; the
// load logs its one Warning and no more, and the check without a load logs nothing at all.
TEST(LoadToolJsonTest, ASyntaxErrorIsPlacedInTheFileLineAndColumnItCameFrom)
{
	FTestTempFolder Folder;
	const FString Part = Folder.Write("Part.json", "  \"B\": 2,\n  \"C\" 3,\n");
	const FString Tool = Folder.Write("Tool.json", "{\n  // a comment line leaves no line behind\n  \"A\": 1,\n  \"ExternalJson\": \"Part.json\"\n  \"D\": 4\n}\n");
	const FString Broken = Folder.Write("Broken.json", "{\n  // note\n  \"A\": 1\n  \"B\": 2\n}\n");
	// Two letters of two bytes each stand before the fault on its line.
	const FString Wide = Folder.Write("Wide.json", "{\n  \"Text\": \"Gr\xC3\xBC\xC3\x9F\" \"B\": 2 // \xC3\xBC\n}\n");
	// The text ends too early: the reader stops past the end of the last line read, 10 characters.
	const FString Short = Folder.Write("Short.json", "{\n  \"A\": [1,\n// the end\n");
	struct FCase { FString Path; int32 ReaderLine; int32 SourceLine; int32 ColumnLess; FString SourceFile; };
	const FCase Cases[] = {
		// Reworked: "{", "A", "B" and "C" of the include: the fourth line is the include's second.
		{ Tool, 4, 2, 0, Part },
		// Reworked: "{", "A", "B": the missing comma shows on the third, the file's fourth.
		{ Broken, 3, 4, 0, Broken },
		{ Wide, 2, 2, 2, Wide },
	};
	for (const FCase& Case : Cases)
	{
		FTestLogCapture Log;
		FString Error;
		FString Problem;
		EXPECT_FALSE(LoadToolJson(Case.Path, Error, Problem).IsValid());
		EXPECT_EQ(WarningTexts(Log), std::vector<std::string>{ Error.ToStd() });
		EXPECT_EQ(Log.Lines.FilterByPredicate([](const FTestLogCapture::FLine& Line) { return Line.Text.Contains(TEXT("Json reader")); }).Num(), 0);
		const int32 LoadLines = Log.Lines.Num();
		EXPECT_EQ(FindToolJsonReaderProblem(Case.Path).ToStd(), Problem.ToStd());
		EXPECT_EQ(Log.Lines.Num(), LoadLines) << "the check logs nothing";

		const std::string Text = Problem.ToStd();
		EXPECT_TRUE(Text.starts_with("Json reader: ")) << Text;
		const std::string Position = " Line: " + std::to_string(Case.ReaderLine) + " Ch: ";
		const size_t At = Text.find(Position);
		ASSERT_NE(At, std::string::npos) << Text;
		const int32 ReaderColumn = std::stoi(Text.substr(At + Position.size()));
		EXPECT_TRUE(Text.ends_with(", which is line " + std::to_string(Case.SourceLine) + ", column " + std::to_string(ReaderColumn - Case.ColumnLess) + " of " + Case.SourceFile.ToStd())) << Text;
	}

	FString Error;
	FString Problem;
	EXPECT_FALSE(LoadToolJson(Short, Error, Problem).IsValid());
	EXPECT_TRUE(Problem.EndsWith(TEXT(", which is line 2, column 11 of ") + Short, ESearchCase::CaseSensitive)) << Problem.ToStd();
	EXPECT_EQ(FindToolJsonReaderProblem(Fixture(TEXT("Nowhere.json"))), FString()) << "a file that is not there has no reader's position";
}


// The reader's message and where it stopped read as one sentence, whether the message ends in a
// period of its own or not.
TEST(LoadToolJsonTest, TheReadersMessageAndItsPlaceAreOneSentence)
{
	FTestTempFolder Folder;
	struct FCase { FString Path; FString Expected; };
	const FCase Cases[] = {
		{ Fixture(TEXT("TopLevelArray.json")), TEXT("Json reader: Json text holds no object at its top level, which is line 1, column 1 of %s") },
		{ Folder.Write("MissingComma.json", "{\n  \"A\": 1\n  \"B\": 2\n}\n"),
			TEXT("Json reader: syntax error while parsing object - unexpected string literal; expected '}' Line: 3 Ch: 5, which is line 3, column 5 of %s") },
	};
	for (const FCase& Case : Cases)
	{
		FString Error;
		FString Problem;
		EXPECT_FALSE(LoadToolJson(Case.Path, Error, Problem).IsValid()) << Case.Path.ToStd();
		EXPECT_EQ(Problem.ToStd(), FString::Printf(*Case.Expected, *Case.Path).ToStd());
	}
}
