/*
 * Tests the readers that pull single fields out of a tool's JSON file: the initial tab size and
 * position, the Python commands, the data path and tab label, and the tab context menu. It also
 * tests the function that shortens a tool path. Each case writes its JSON into a temporary
 * FToolFile, calls one reader, and checks both the returned flag and what happened to preset
 * outputs. A path that does not exist shows how each reader treats a file that fails to load, and
 * log captures count the VadadiDO messages.
 */
#include "Mimic/MimicToolHeader.h"
#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "TestLogCapture.h"
#include "TestTempFolder.h"
#include <gtest/gtest.h>

namespace
{
	// One generated tool file in a temporary folder, removed when the test ends.
	class FToolFile
	{
	public:
		// Folder is declared before Path, so it is constructed first and already exists when the
		// initializer writes the file into it.
		explicit FToolFile(const std::string& Json) : Path(Folder.Write("Tool.json", Json)) {}

		FTestTempFolder Folder;
		FString Path;
	};

	// Never created, so every reader given this path sees a load failure.
	const FString MissingFile = TEXT("/nonexistent/KestrixToolHeader/Missing.json");

	int32 CountInVadadiDO(const FTestLogCapture& Log)
	{
		return Log.CountInCategory(TEXT("VadadiDO"));
	}
}

TEST(ToolHeaderGeometry, ArraysStartingWithTwoNumbersGiveThePairAndAnythingElseMinusOne)
{
	struct FCase
	{
		const char* Json;
		FVector2D Size;
		FVector2D Position;
		bool bResult;
	};
	// Keys match in any case. Each output becomes the first two numbers of its array, or -1,-1
	// when the value is missing, not an array, too short or starts with a non-number; extra
	// elements are ignored. In these rows the result is true when size X or position X ends up
	// other than -1, so [-1, 500] gives false while [0, 0] gives true.
	const FCase Cases[] = {
		{ R"({"InitTabSize": [800, 600, 1], "InitTabPosition": [10.5, 20]})", FVector2D(800, 600), FVector2D(10.5, 20), true },
		{ R"({"InitTabSize": [800]})", FVector2D(-1, -1), FVector2D(-1, -1), false },
		{ R"({"InitTabSize": ["800", "600"]})", FVector2D(-1, -1), FVector2D(-1, -1), false },
		{ R"({"InitTabSize": 800, "InitTabPosition": {"x": 1}})", FVector2D(-1, -1), FVector2D(-1, -1), false },
		{ R"({"InitTabSize": [800, "600"], "InitTabPosition": [5, 6]})", FVector2D(-1, -1), FVector2D(5, 6), true },
		// Only the X components decide the result.
		{ R"({"InitTabSize": [-1, 500]})", FVector2D(-1, 500), FVector2D(-1, -1), false },
		{ R"({"inittabsize": [0, 0]})", FVector2D(0, 0), FVector2D(-1, -1), true },
		{ R"({})", FVector2D(-1, -1), FVector2D(-1, -1), false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		const FToolFile File(Case.Json);
		// Preset to 7 so each row shows that both outputs are overwritten even when the keys are
		// absent.
		FVector2D Size(7, 7);
		FVector2D Position(7, 7);
		EXPECT_EQ(ReadInitTabGeometry(File.Path, Size, Position), Case.bResult);
		EXPECT_EQ(Size, Case.Size);
		EXPECT_EQ(Position, Case.Position);
	}
}

TEST(ToolHeaderGeometry, AFileThatDoesNotLoadLeavesBothOutputsAndAddsNoMessage)
{
	FTestLogCapture Log;
	FVector2D Size(7, 8);
	FVector2D Position(9, 10);
	// Unlike the string readers, this one leaves both outputs as they were and logs nothing when
	// the file fails.
	EXPECT_FALSE(ReadInitTabGeometry(MissingFile, Size, Position));
	EXPECT_EQ(Size, FVector2D(7, 8));
	EXPECT_EQ(Position, FVector2D(9, 10));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json object is not Valid ") + MissingFile), 0);
}

TEST(ToolHeaderStrings, InitCommandIsFoundInAnyCaseAndItsAbsenceIsAnError)
{
	struct FCase
	{
		const char* Json;
		const TCHAR* Command;
		bool bResult;
		bool bMissingError;
	};
	// An empty command returns false without a message, while a missing key returns false, empties
	// the output and logs one error naming the key and the file.
	const FCase Cases[] = {
		{ R"J({"initpycmd": "print(%JsonPath)"})J", TEXT("print(%JsonPath)"), true, false },
		{ R"({"InitPyCmd": ""})", TEXT(""), false, false },
		{ R"({"Root": {}})", TEXT(""), false, true },
		// The engine's string getter writes a number as its text.
		{ R"({"InitPyCmd": 42})", TEXT("42"), true, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		const FToolFile File(Case.Json);
		FTestLogCapture Log;
		FString Command = TEXT("left over");
		EXPECT_EQ(ReadInitPyCmd(File.Path, Command), Case.bResult);
		EXPECT_EQ(Command, FString(Case.Command));
		EXPECT_EQ(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json File can't find: InitPyCmd  ") + File.Path), Case.bMissingError);
		EXPECT_EQ(CountInVadadiDO(Log), Case.bMissingError ? 1 : 0);
	}
}

TEST(ToolHeaderStrings, StringReadersEmptyTheOutputForAMissingKeyAndLeaveItWhenTheFileFails)
{
	// The raw string keeps a line comment inside the JSON to show that loading removes it before
	// parsing.
	const FToolFile File(R"J({
		// comments are stripped as for every tool file
		"OnClosePyCmd": "print('bye %JsonPath')",
		"OnMapChangedCmd": "print(%map_change_type)"
	})J");
	FString Close;
	EXPECT_TRUE(ReadOnClosePyCmd(File.Path, Close));
	EXPECT_EQ(Close, FString(TEXT("print('bye %JsonPath')")));
	FString MapCommand;
	// The generic reader finds a field by a lowercase key, the same case-insensitive match the
	// named readers use.
	EXPECT_TRUE(ReadToolStringField(File.Path, TEXT("onmapchangedcmd"), MapCommand));
	EXPECT_EQ(MapCommand, FString(TEXT("print(%map_change_type)")));
	FString Absent = TEXT("left over");
	// A missing key clears the output rather than leaving the caller's text.
	EXPECT_FALSE(ReadToolStringField(File.Path, TEXT("Nothing"), Absent));
	EXPECT_TRUE(Absent.IsEmpty());

	FTestLogCapture Log;
	FString Untouched = TEXT("left over");
	// On a load failure both readers leave the output and each logs the not-valid error once; the
	// missing-key error is not added on top.
	EXPECT_FALSE(ReadOnClosePyCmd(MissingFile, Untouched));
	EXPECT_FALSE(ReadInitPyCmd(MissingFile, Untouched));
	EXPECT_EQ(Untouched, FString(TEXT("left over")));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json object is not Valid ") + MissingFile), 2);
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json File can't find: InitPyCmd  ") + MissingFile), 0);
}

TEST(ToolHeaderFields, HeaderReadsDataPathAndLabelWithTheirMessages)
{
	struct FCase
	{
		const char* Json;
		const TCHAR* MimicData;
		const TCHAR* Label;
		ELogVerbosity::Type Verbosity;
		const TCHAR* Message;
	};
	// An absent MimicData clears the caller's value silently, and empty fields log "Default data
	// used." at Log level. A data path that names nothing keeps that path and logs one error, and
	// a missing TabLabel leaves the caller's label.
	const FCase Cases[] = {
		{ R"({"TabLabel": "My Tool"})", TEXT(""), TEXT("My Tool"), ELogVerbosity::NoLogging, nullptr },
		{ R"({"TabLabel": "", "MimicData": ""})", TEXT(""), TEXT(""), ELogVerbosity::Log, TEXT("Default data used.") },
		{ R"({"MimicData": "/Game/NoSuch/Data"})", TEXT("/Game/NoSuch/Data"), TEXT("caller's"), ELogVerbosity::Error,
			TEXT("Json File can't find: MimicData, Default data used. @ /Game/NoSuch/Data") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Json);
		const FToolFile File(Case.Json);
		FTestLogCapture Log;
		FString MimicData = TEXT("stale");
		FString Label = TEXT("caller's");
		EXPECT_TRUE(ReadToolHeader(File.Path, MimicData, Label));
		EXPECT_EQ(MimicData, FString(Case.MimicData));
		EXPECT_EQ(Label, FString(Case.Label));
		EXPECT_EQ(CountInVadadiDO(Log), Case.Message ? 1 : 0);
		if (Case.Message)
		{
			EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), Case.Verbosity, Case.Message));
		}
	}

	FTestLogCapture Log;
	FString MimicData = TEXT("stale");
	FString Label = TEXT("caller's");
	// The header reader returns false and leaves both outputs unchanged on a load failure, without
	// logging the not-valid error.
	EXPECT_FALSE(ReadToolHeader(MissingFile, MimicData, Label));
	EXPECT_EQ(MimicData, FString(TEXT("stale")));
	EXPECT_EQ(Label, FString(TEXT("caller's")));
	EXPECT_EQ(Log.Count(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json object is not Valid ") + MissingFile), 0);
}

TEST(ToolHeaderFields, TabContextMenuIsTheObjectWhenTheKeyExists)
{
	TSharedPtr<FJsonObject> Menu;
	const FToolFile WithMenu(R"({"OnTabContextMenu": {"name": "Tool", "items": [{"name": "Reload", "command": "pass"}]}})");
	ASSERT_TRUE(ReadOnTabContextMenu(WithMenu.Path, Menu));
	ASSERT_TRUE(Menu.IsValid());
	EXPECT_EQ(Menu->GetArrayField(TEXT("items")).Num(), 1);

	// A value that is not an object still succeeds and yields a valid but empty object.
	const FToolFile NotAnObject(R"({"OnTabContextMenu": "entries"})");
	EXPECT_TRUE(ReadOnTabContextMenu(NotAnObject.Path, Menu));
	ASSERT_TRUE(Menu.IsValid());
	EXPECT_EQ(Menu->Values.Num(), 0);

	const TSharedPtr<FJsonObject> Before = MakeShared<FJsonObject>();
	Menu = Before;
	const FToolFile WithoutMenu(R"({"Root": {}})");
	// A missing key returns false and leaves the pointer as it was. A file that fails to load does
	// the same and also logs an error.
	EXPECT_FALSE(ReadOnTabContextMenu(WithoutMenu.Path, Menu));
	FTestLogCapture Log;
	EXPECT_FALSE(ReadOnTabContextMenu(MissingFile, Menu));
	EXPECT_EQ(Menu, Before);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Error, TEXT("Json object is not Valid ") + MissingFile));
}

TEST(ToolHeaderShortPath, TextAfterTheFirstMarkerInAnyCaseOrTheWholePath)
{
	// The result is the text after the first "kestrix/python/" found in any case, using forward
	// slashes only. Backslash paths and a marker with no trailing slash return the input, and a
	// path ending in the marker returns empty.
	const TPair<const TCHAR*, const TCHAR*> Cases[] = {
		{ TEXT("/Project/KX/kestrix/PYTHON/A/B.json"), TEXT("A/B.json") },
		{ TEXT("A/B.json"), TEXT("A/B.json") },
		{ TEXT("C:\\Project\\KX\\Kestrix\\Python\\A\\B.json"), TEXT("C:\\Project\\KX\\Kestrix\\Python\\A\\B.json") },
		{ TEXT("/P/Kestrix/Python/X/Kestrix/Python/B.json"), TEXT("X/Kestrix/Python/B.json") },
		{ TEXT("/P/Kestrix/Python/"), TEXT("") },
		{ TEXT("/P/Kestrix/Python"), TEXT("/P/Kestrix/Python") },
	};
	for (const TPair<const TCHAR*, const TCHAR*>& Case : Cases)
	{
		EXPECT_EQ(GetShortToolPath(Case.Key).ToStd(), FString(Case.Value).ToStd());
	}
}
