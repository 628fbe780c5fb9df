/*
 * Tests the global config cache GConfig against real files in a temporary folder: typed setters
 * and getters, Flush, reads after the cache drops a file, and the warnings logged under LogConfig.
 * Each test builds its file path inside an FTestTempFolder and works only through GConfig. Each
 * test that leaves a file cached ends with Flush(true, File), which writes pending changes and
 * drops the file from the cache, so no cached state leaks into the next test. Raw bytes are
 * written and read with the shared helpers to compare against what the cache does, and
 * FTestLogCapture counts exact warning texts.
 */
#include "CoreTestHelpers.h"
#include "TestFileFault.h"
#include "TestLogCapture.h"
#include "Misc/ConfigCacheIni.h"

using namespace std::string_literals;

namespace
{
	// Fixture files sit in the Core subfolder of the folder named by KESTRIX_FIXTURES_DIR; the /
	// operator joins the path parts.
	FString FixturePath(const TCHAR* Name) { return FString(KESTRIX_FIXTURES_DIR) / TEXT("Core") / Name; }
}

// Set then Flush writes a real file (folders included), and a read after dropping the cache
// loads what is on disk.
TEST(ConfigCacheTest, RoundTripsThroughAFileOnDisk)
{
	FTestTempFolder Temp;
	// The file is two missing folders deep, so the flush must create Deep and Er before it can
	// write Settings.ini.
	const FString File = Temp / TEXT("Deep/Er/Settings.ini");
	ASSERT_FALSE(FPaths::FileExists(File));

	GConfig->SetString(TEXT("Paths"), TEXT("Root"), TEXT("/some/where"), File);
	GConfig->SetInt(TEXT("Numbers"), TEXT("Count"), -12, File);
	GConfig->SetBool(TEXT("Flags"), TEXT("bOn"), true, File);
	GConfig->SetBool(TEXT("Flags"), TEXT("bOff"), false, File);
	GConfig->SetDouble(TEXT("Numbers"), TEXT("Ratio"), 0.25, File);
	// Flush with true writes the changed file and also takes it out of the cache, as IsCached
	// shows, so the Get calls below load it back from disk.
	GConfig->Flush(true, File);
	ASSERT_TRUE(FPaths::FileExists(File));
	EXPECT_FALSE(GConfig->IsCached(File));

	const std::string Written = ReadRawFile(File);
	// The section header is followed at once by its first key, one setting per line with LF
	// endings, and bools are written as True and False.
	EXPECT_NE(Written.find("[Paths]\nRoot=/some/where\n"), std::string::npos) << Written;
	EXPECT_NE(Written.find("bOn=True\n"), std::string::npos) << Written;
	EXPECT_NE(Written.find("bOff=False\n"), std::string::npos) << Written;
	EXPECT_NE(Written.find("Count=-12\n"), std::string::npos) << Written;

	FString Root;
	int32 Count = 0;
	bool bOn = false;
	// Each output starts opposite to the value stored, so a getter that did not write its output
	// would fail the checks below.
	bool bOff = true;
	double Ratio = 0.0;
	EXPECT_TRUE(GConfig->GetString(TEXT("Paths"), TEXT("Root"), Root, File));
	EXPECT_TRUE(GConfig->GetInt(TEXT("Numbers"), TEXT("Count"), Count, File));
	EXPECT_TRUE(GConfig->GetBool(TEXT("Flags"), TEXT("bOn"), bOn, File));
	// Section and key names match ignoring case: flags and BOFF find Flags and bOff.
	EXPECT_TRUE(GConfig->GetBool(TEXT("flags"), TEXT("BOFF"), bOff, File));
	EXPECT_TRUE(GConfig->GetDouble(TEXT("Numbers"), TEXT("Ratio"), Ratio, File));
	EXPECT_EQ(Root.ToStd(), "/some/where");
	EXPECT_EQ(Count, -12);
	EXPECT_TRUE(bOn);
	EXPECT_FALSE(bOff);
	EXPECT_EQ(Ratio, 0.25);

	// A change made on disk is seen once the cache lets the file go.
	WriteRawFile(File, "[Paths]\nRoot=/elsewhere\n");
	// The reads above cached the file again, so the edit made on disk is not seen yet.
	EXPECT_TRUE(GConfig->GetString(TEXT("Paths"), TEXT("Root"), Root, File));
	EXPECT_EQ(Root.ToStd(), "/some/where");
	GConfig->Flush(true, File);
	EXPECT_TRUE(GConfig->GetString(TEXT("Paths"), TEXT("Root"), Root, File));
	EXPECT_EQ(Root.ToStd(), "/elsewhere");
	// The reread file holds only Root, so Count from the earlier contents is gone.
	EXPECT_FALSE(GConfig->GetInt(TEXT("Numbers"), TEXT("Count"), Count, File));
	GConfig->Flush(true, File);
}

// A read from a file that does not exist fails and leaves every output as it was, and flushing it
// creates nothing, not even its folder. After a Set, only that exact section and key pair is
// found.
TEST(ConfigCacheTest, MissingKeysSectionsAndFilesFailWithoutWriting)
{
	FTestTempFolder Temp;
	const FString File = Temp / TEXT("Missing/Never.ini");
	FString Value(TEXT("untouched"));
	bool bValue = true;
	int32 Number = 7;
	EXPECT_FALSE(GConfig->GetString(TEXT("Section"), TEXT("Key"), Value, File));
	EXPECT_FALSE(GConfig->GetBool(TEXT("Section"), TEXT("Key"), bValue, File));
	EXPECT_FALSE(GConfig->GetInt(TEXT("Section"), TEXT("Key"), Number, File));
	EXPECT_EQ(Value.ToStd(), "untouched");
	EXPECT_TRUE(bValue);
	EXPECT_EQ(Number, 7);
	GConfig->Flush(true, File);
	EXPECT_FALSE(FPaths::DirectoryExists(Temp / TEXT("Missing")));

	GConfig->SetString(TEXT("Section"), TEXT("Key"), TEXT("v"), File);
	EXPECT_FALSE(GConfig->GetString(TEXT("Section"), TEXT("Other"), Value, File));
	EXPECT_FALSE(GConfig->GetString(TEXT("Elsewhere"), TEXT("Key"), Value, File));
	EXPECT_TRUE(GConfig->RemoveKey(TEXT("Section"), TEXT("Key"), File));
	// The key is already gone, so a second removal reports false.
	EXPECT_FALSE(GConfig->RemoveKey(TEXT("Section"), TEXT("Key"), File));
	EXPECT_FALSE(GConfig->GetString(TEXT("Section"), TEXT("Key"), Value, File));
	GConfig->Flush(true, File);
}

// Values keep their edge spaces, their own quotes and backslashes through a write and a read.
TEST(ConfigCacheTest, ValuesSurviveWithSpacesQuotesAndBackslashes)
{
	// Each value is stored under Key0, Key1 and so on by its index in this list; the cases cover
	// values a writer would have to quote or escape, ending with the empty string.
	const char* Values[] = {
		"plain",
		"  leading and trailing  ",
		"\ttab edged\t",
		"\"quoted\"",
		"\"  quoted with spaces  \"",
		"\"",
		"\"\"",
		"say \"hi\" there",
		"C:\\Path\\",
		" C:\\Path\\ ",
		"\\\"",
		"a=b=c",
		"; not a comment",
		"",
	};
	FTestTempFolder Temp;
	const FString File = Temp / TEXT("Values.ini");
	for (int32 Index = 0; Index < (int32)UE_ARRAY_COUNT(Values); ++Index)
	{
		GConfig->SetString(TEXT("Values"), *FString::Printf(TEXT("Key%d"), Index), Values[Index], File);
	}
	// The flush writes the file and drops it from the cache, so each GetString below parses the
	// written text rather than returning the stored string.
	GConfig->Flush(true, File);
	for (int32 Index = 0; Index < (int32)UE_ARRAY_COUNT(Values); ++Index)
	{
		FString Read;
		EXPECT_TRUE(GConfig->GetString(TEXT("Values"), *FString::Printf(TEXT("Key%d"), Index), Read, File)) << Values[Index];
		EXPECT_EQ(Read.ToStd(), Values[Index]) << "in file:\n" << ReadRawFile(File);
	}
	GConfig->Flush(true, File);
}

// A value read from a file may hold a NUL byte: writing the file back keeps what follows it.
TEST(ConfigCacheTest, AValueHoldingANulIsWrittenBackWhole)
{
	// sizeof counts the inner NUL and the closing one, so sizeof minus one is 10 bytes: the inner
	// NUL and the final newline are kept by std::string's length constructor.
	static const char Text[] = "[S]\nK=a\0b\n";
	FConfigFile Read;
	Read.ReadFromText(FString(std::string(Text, sizeof(Text) - 1)));
	FConfigFile Reread;
	// A result of 0 is expected for well-formed text, here and in the refusal test below.
	EXPECT_EQ(Reread.ReadFromText(Read.WriteToText()), 0);
	FString Value;
	ASSERT_TRUE(Reread.GetString(TEXT("S"), TEXT("K"), Value));
	// The expected string is built with length 3 so the NUL and the b after it are both compared.
	EXPECT_EQ(Value.ToStd(), std::string("a\0b", 3));
}

// GetBool accepts True/False, 1/0, Yes/No and On/Off in any letter case.
TEST(ConfigCacheTest, BoolsReadTheUsualSpellings)
{
	FTestTempFolder Temp;
	const FString File = Temp / TEXT("Bools.ini");
	WriteRawFile(File, "[B]\nA=True\nB=false\nC=1\nD=0\nE=yes\nF=Off\nG=on\nH=No\n");
	const std::pair<const char*, bool> Cases[] = { { "A", true }, { "B", false }, { "C", true }, { "D", false }, { "E", true }, { "F", false }, { "G", true }, { "H", false } };
	for (const auto& [Key, Expected] : Cases)
	{
		// The output starts as the opposite of the expected value so an unwritten output fails.
		bool bValue = !Expected;
		EXPECT_TRUE(GConfig->GetBool(TEXT("B"), Key, bValue, File)) << Key;
		EXPECT_EQ(bValue, Expected) << Key;
	}
	GConfig->Flush(true, File);
}

// A malformed file gives a Warning; its good lines are still read and comments are skipped.
TEST(ConfigCacheTest, MalformedLinesAreReportedAndSkipped)
{
	FTestTempFolder Temp;
	const FString File = Temp / TEXT("Malformed.ini");
	// The fixture is copied into the temp folder so the cache reads, and later flushes, a private
	// copy and never the fixture itself.
	WriteRawFile(File, ReadRawFile(FixturePath(TEXT("Malformed.ini"))));
	// The capture must exist before the first Get, because that call loads the file and logs the
	// warning.
	FTestLogCapture Capture;

	FString Value;
	EXPECT_TRUE(GConfig->GetString(TEXT("Good"), TEXT("Name"), Value, File));
	EXPECT_EQ(Value.ToStd(), "Alpha");
	EXPECT_TRUE(GConfig->GetString(TEXT("Good"), TEXT("Count"), Value, File));
	EXPECT_EQ(Value.ToStd(), "3");
	EXPECT_TRUE(GConfig->GetString(TEXT("Good"), TEXT("Flag"), Value, File));
	EXPECT_EQ(Value.ToStd(), "True");
	EXPECT_TRUE(GConfig->GetString(TEXT("Other"), TEXT("Quoted"), Value, File));
	EXPECT_EQ(Value.ToStd(), "  kept  ");
	EXPECT_FALSE(GConfig->GetString(TEXT("Good"), TEXT("Orphan"), Value, File));
	// An empty key is never found.
	EXPECT_FALSE(GConfig->GetString(TEXT("Good"), TEXT(""), Value, File));

	// Exactly one warning names the file and the count of malformed lines, 4 for this fixture.
	EXPECT_EQ(Capture.Count(TEXT("LogConfig"), ELogVerbosity::Warning,
		FString::Printf(TEXT("Config file %s has 4 malformed line(s); they are ignored"), *File)), 1);
	GConfig->Flush(true, File);
}

// A setting whose section, key or value the file cannot hold as one line that reads back as the
// same setting is refused with a Warning and nothing of it is kept or written; the settings beside
// it and odd but holdable keys read back exactly from disk.
TEST(ConfigCacheTest, SettingsTheFileCannotHoldAreRefusedWithAWarning)
{
	// Logged is the expected warning text with %s standing for the file path; in it a NUL in the
	// key or section shows as \0 and line breaks as \n or \r, while a tab stays as it is.
	struct FCase { std::string Section; std::string Key; std::string Value; const char* Logged; };
	// The s suffix makes a std::string from the whole literal so an embedded NUL is kept. A NUL or
	// line break anywhere in section, key or value is refused; a key may not be empty, start with
	// [, ; or #, start or end with a blank, or hold =.
	const FCase Refused[] = {
		{ "PathColor", "/Game/A\0Other"s, "(R=1)", "Can't set \"/Game/A\\0Other\" in [PathColor] of config file %s: it holds a NUL character" },
		{ "PathColor", "/Game/B", "(R=1)\0(R=0)"s, "Can't set \"/Game/B\" in [PathColor] of config file %s: it holds a NUL character" },
		{ "Path\0Color"s, "/Game/A", "(R=1)", "Can't set \"/Game/A\" in [Path\\0Color] of config file %s: it holds a NUL character" },
		{ "PathColor", "/Game/A\n[/Script/Other]\nX=1", "(R=1)", "Can't set \"/Game/A\\n[/Script/Other]\\nX=1\" in [PathColor] of config file %s: it holds a line break" },
		{ "PathColor", "/Game/A\r", "(R=1)", "Can't set \"/Game/A\\r\" in [PathColor] of config file %s: it holds a line break" },
		{ "PathColor", "/Game/A", "(R=1)\n[Other]", "Can't set \"/Game/A\" in [PathColor] of config file %s: it holds a line break" },
		{ "Path\nColor", "/Game/A", "(R=1)", "Can't set \"/Game/A\" in [Path\\nColor] of config file %s: it holds a line break" },
		{ "PathColor", "[/Script/Other]", "1", "Can't set \"[/Script/Other]\" in [PathColor] of config file %s: the key starts with '[', ';' or '#'" },
		{ "PathColor", ";Note", "1", "Can't set \";Note\" in [PathColor] of config file %s: the key starts with '[', ';' or '#'" },
		{ "PathColor", "#Note", "1", "Can't set \"#Note\" in [PathColor] of config file %s: the key starts with '[', ';' or '#'" },
		{ "PathColor", "", "1", "Can't set \"\" in [PathColor] of config file %s: the key is empty" },
		{ "PathColor", " /Game/A", "1", "Can't set \" /Game/A\" in [PathColor] of config file %s: the key starts or ends with a blank" },
		{ "PathColor", "/Game/A\t", "1", "Can't set \"/Game/A\t\" in [PathColor] of config file %s: the key starts or ends with a blank" },
		{ "PathColor", "/Game/A=B", "1", "Can't set \"/Game/A=B\" in [PathColor] of config file %s: the key holds '='" },
	};
	// These keys hold brackets, ; and #, quotes or a space past their first character and must
	// still read back as themselves; each is also stored as its own value.
	const char* const HoldableKeys[] = { "/Game/A [1]", "/Game/B]", "/Game/C;D", "/Game/E#", "/Game/\"F\"", "/Game/G H" };
	FTestTempFolder Temp;
	const FString File = Temp / TEXT("User.ini");
	FTestLogCapture Capture;
	for (const FCase& Case : Refused)
	{
		GConfig->SetString(FString(Case.Section), FString(Case.Key), FString(Case.Value), File);
		// Replace puts the path in place of %s; each refused Set must log its warning once.
		EXPECT_EQ(Capture.Count(TEXT("LogConfig"), ELogVerbosity::Warning, FString(Case.Logged).Replace(TEXT("%s"), *File)), 1) << Case.Key;
	}
	GConfig->Flush(true, File);
	EXPECT_FALSE(FPaths::FileExists(File)) << "nothing was set, so nothing is written";

	for (const char* Key : HoldableKeys) { GConfig->SetString(TEXT("PathColor"), Key, Key, File); }
	// The refused settings are sent again beside the holdable ones to show that refusing them
	// neither drops nor changes the others.
	for (const FCase& Case : Refused) { GConfig->SetString(FString(Case.Section), FString(Case.Key), FString(Case.Value), File); }
	GConfig->Flush(true, File);
	FConfigFile Reread;
	EXPECT_EQ(Reread.ReadFromText(FString(ReadRawFile(File))), 0);
	// Only PathColor is in the file: no refused section, and no section smuggled in through a line
	// break, reaches disk.
	ASSERT_EQ(Reread.GetSections().Num(), 1) << ReadRawFile(File);
	const FConfigFile::FSection* Colours = Reread.GetSections().Find(TEXT("PathColor"));
	ASSERT_TRUE(Colours);
	// The count must equal the holdable keys, so no refused key was written either.
	EXPECT_EQ(Colours->Num(), (int32)UE_ARRAY_COUNT(HoldableKeys)) << ReadRawFile(File);
	for (const char* Key : HoldableKeys)
	{
		const FString* Value = Colours->Find(Key);
		EXPECT_TRUE(Value && Value->ToStd() == Key) << Key << " in file:\n" << ReadRawFile(File);
	}
}

// A file that is there but could not be read is never written over with the little that is known
// of it: a flush of a change fails with the failed write's Warning and the file keeps every byte,
// whose settings a cache that lets the file go then reads again.
TEST(ConfigCacheTest, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
	FTestTempFolder Temp;
	const FString File = Temp / TEXT("User.ini");
	const std::string Settings = "[PathColor]\n/Game/A=(R=1)\n/Game/B=(R=0.5)\n\n[Advanced]\nLogNumberLimit=77\n";
	WriteRawFile(File, Settings);
	FTestLogCapture Capture;
	{
		// While the fault object lives the file can't be read, so the Set calls load nothing from
		// it and the cache holds only the two new settings.
		const FTestFileFault Unreadable(File, EFileSystemFault::Unreadable);
		GConfig->SetString(TEXT("PathColor"), TEXT("/Game/New"), TEXT("(R=0)"), File);
		GConfig->SetInt(TEXT("Advanced"), TEXT("LogNumberLimit"), 10240, File);
		// Each flush tries to write and fails with a warning, two in all, while the read failure
		// is logged once.
		GConfig->Flush(false, File);
		GConfig->Flush(true, File);
	}
	EXPECT_EQ(Capture.Count(TEXT("LogConfig"), ELogVerbosity::Warning, FString::Printf(TEXT("Can't read config file %s"), *File)), 1);
	EXPECT_EQ(Capture.Count(TEXT("LogConfig"), ELogVerbosity::Warning, FString::Printf(TEXT("Can't write config file %s"), *File)), 2);
	// The file on disk keeps every byte it had before.
	EXPECT_EQ(ReadRawFile(File), Settings);
	FString Value;
	// Flush(true) let the file go and the fault has ended, so this read loads the original
	// settings; the unsaved /Game/New is gone.
	EXPECT_TRUE(GConfig->GetString(TEXT("Advanced"), TEXT("LogNumberLimit"), Value, File));
	EXPECT_EQ(Value.ToStd(), "77");
	EXPECT_TRUE(GConfig->GetString(TEXT("PathColor"), TEXT("/Game/B"), Value, File));
	EXPECT_FALSE(GConfig->GetString(TEXT("PathColor"), TEXT("/Game/New"), Value, File));
	GConfig->Flush(true, File);
}

// A plain file stands where a folder is needed, so the write fails; the warning is logged and
// Flush(true) still drops the file from the cache.
TEST(ConfigCacheTest, UnwritableFileIsReportedNotCrashed)
{
	FTestTempFolder Temp;
	WriteRawFile(Temp / TEXT("NotAFolder"), "plain file");
	const FString File = Temp / TEXT("NotAFolder/Settings.ini");
	FTestLogCapture Capture;
	GConfig->SetString(TEXT("S"), TEXT("K"), TEXT("V"), File);
	GConfig->Flush(true, File);
	EXPECT_EQ(Capture.Count(TEXT("LogConfig"), ELogVerbosity::Warning, FString::Printf(TEXT("Can't write config file %s"), *File)), 1);
	EXPECT_FALSE(GConfig->IsCached(File));
}

// Flush with no name writes every changed file; an unchanged file is not rewritten.
TEST(ConfigCacheTest, FlushAllWritesOnlyChangedFiles)
{
	FTestTempFolder Temp;
	const FString Changed = Temp / TEXT("Changed.ini");
	const FString Unchanged = Temp / TEXT("Unchanged.ini");
	// The trailing ; text stays in the file only if the file is never rewritten.
	WriteRawFile(Unchanged, "[S]\nK=V ; kept as written\n");
	FString Value;
	EXPECT_TRUE(GConfig->GetString(TEXT("S"), TEXT("K"), Value, Unchanged));
	// Setting back the value just read must leave the file as it was, as the raw read below
	// checks.
	GConfig->SetString(TEXT("S"), TEXT("K"), *Value, Unchanged);
	GConfig->SetString(TEXT("S"), TEXT("K"), TEXT("new"), Changed);
	GConfig->Flush(false);
	EXPECT_TRUE(FPaths::FileExists(Changed));
	EXPECT_EQ(ReadRawFile(Unchanged), "[S]\nK=V ; kept as written\n");
	// Flush(false) writes changed files but keeps them cached; the last two calls drop both files.
	EXPECT_TRUE(GConfig->IsCached(Changed));
	GConfig->Flush(true, Changed);
	GConfig->Flush(true, Unchanged);
}
