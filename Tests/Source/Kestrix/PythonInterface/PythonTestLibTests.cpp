/*
 * Tests UPythonTestLib's reading of the log capture kept by the Kestrix module. Each test resets
 * the project, links the repository plug-in and loads the module. StartAndLogFixtureLines clears
 * the capture and logs nine lines in three categories. GetLogs filters them by a category
 * expression and keeps the newest lines up to a count limit, while ClearLogBuffer empties the
 * capture. TearDown unloads both modules, so the next test loads them afresh on a reset project.
 */
#include "PythonInterface/PythonTestLib.h"
#include "Kestrix.h"
#include "KestrixLogCapture.h"
#include "Modules/ModuleManager.h"
#include "TestProject.h"
#include <gtest/gtest.h>
#include <ostream>
#include "TestPrinters.h"

// The first two names both contain "Python", so unanchored expressions match both, and only
// "^KxPython$" tells them apart.
DEFINE_LOG_CATEGORY_STATIC(KxPython, Log, All);
DEFINE_LOG_CATEGORY_STATIC(KxPythonEditor, Log, All);
DEFINE_LOG_CATEGORY_STATIC(KxOther, Log, All);

namespace
{
	// Captured lines are read back through the plug-in module, loaded by name on a fresh project.
	class PythonTestLibLogsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestProject::Reset();
			TestProject::LinkRepositoryPlugin();
		}

		void TearDown() override
		{
			FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
			FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
			TestProject::Reset();
		}

		// Starts the module with an empty capture buffer, then logs the fixture lines: seven in
		// KxPython, interleaved with one each in KxPythonEditor and KxOther.
		static void StartAndLogFixtureLines()
		{
			ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("Kestrix")), nullptr);
			UPythonTestLib::ClearLogBuffer();
			for (int32 Line = 1; Line <= 7; ++Line)
			{
				UE_LOG(KxPython, Log, TEXT("line %d"), Line);
				if (Line == 2) { UE_LOG(KxPythonEditor, Warning, TEXT("editor line")); }
				if (Line == 4) { UE_LOG(KxOther, Log, TEXT("other line")); }
			}
		}

		// The message of each captured line, without the time, category and verbosity prefix
		// (the fixture messages hold no ": " of their own).
		static TArray<FString> Messages(const TArray<FString>& Lines)
		{
			TArray<FString> Result;
			for (const FString& Line : Lines)
			{
				// The prefix ends in "category: verbosity: ", so the last ": " marks where the
				// message starts.
				const int32 Colon = Line.Find(TEXT(": "), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
				Result.Add(Colon == INDEX_NONE ? Line : Line.Mid(Colon + 2));
			}
			return Result;
		}

		static TArray<FString> Lines(std::initializer_list<const TCHAR*> Texts)
		{
			TArray<FString> Result;
			for (const TCHAR* Text : Texts) { Result.Add(Text); }
			return Result;
		}
	};
}

TEST_F(PythonTestLibLogsTest, NumberLimitKeepsTheNewestMatchingLinesInCaptureOrder)
{
	StartAndLogFixtureLines();
	struct FCase
	{
		int32 NumberLimit;
		TArray<FString> Expected;
	};
	const FCase Cases[] = {
		{ 5, Lines({ TEXT("line 3"), TEXT("line 4"), TEXT("line 5"), TEXT("line 6"), TEXT("line 7") }) },
		{ 1, Lines({ TEXT("line 7") }) },
		{ -1, Lines({ TEXT("line 1"), TEXT("line 2"), TEXT("line 3"), TEXT("line 4"), TEXT("line 5"), TEXT("line 6"), TEXT("line 7") }) },
		{ 100, Lines({ TEXT("line 1"), TEXT("line 2"), TEXT("line 3"), TEXT("line 4"), TEXT("line 5"), TEXT("line 6"), TEXT("line 7") }) },
		{ 0, Lines({}) },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Messages(UPythonTestLib::GetLogs(Case.NumberLimit, TEXT("^KxPython$"))), Case.Expected) << "NumberLimit " << Case.NumberLimit;
	}
}

TEST_F(PythonTestLibLogsTest, CategoryExpressionMatchesAnywhereInTheNameCaseSensitivelyUnlessAnchored)
{
	StartAndLogFixtureLines();
	// "Python" matches both KxPython and KxPythonEditor, giving seven lines plus one, with the
	// editor line third.
	const TArray<FString> Matching = UPythonTestLib::GetLogs(-1, TEXT("Python"));
	ASSERT_EQ(Matching.Num(), 8);
	EXPECT_TRUE(Matching[2].EndsWith(TEXT("editor line")));
	EXPECT_TRUE(Matching[2].Contains(TEXT("KxPythonEditor: Warning: ")));

	EXPECT_EQ(UPythonTestLib::GetLogs(-1, TEXT("^KxPython$")).Num(), 7);
	EXPECT_EQ(Messages(UPythonTestLib::GetLogs(-1, TEXT("Editor|Other"))), Lines({ TEXT("editor line"), TEXT("other line") }));
	// Matching is case-sensitive, and an expression that does not parse ("Kx(") matches nothing.
	// An empty expression matches every category.
	EXPECT_EQ(UPythonTestLib::GetLogs(-1, TEXT("python")).Num(), 0);
	EXPECT_EQ(UPythonTestLib::GetLogs(-1, TEXT("Kx(")).Num(), 0);
	EXPECT_EQ(UPythonTestLib::GetLogs(2, TEXT("")).Num(), 2);
}

TEST_F(PythonTestLibLogsTest, FilterKeepsTheRecordTextsThemselvesInCaptureOrder)
{
	StartAndLogFixtureLines();
	const FKestrixLogCapture& Capture = *FKestrixModule::Get()->GetLogCapture();
	const TArray<TSharedRef<FString>> Texts = UPythonTestLib::FilterLogRecordsByCategory(Capture, TEXT("Other|Editor"));
	ASSERT_EQ(Texts.Num(), 2);
	EXPECT_EQ(Texts[0].Get(), Capture.Records[2]->Message.Get());
	EXPECT_EQ(Texts[1].Get(), Capture.Records[5]->Message.Get());
	EXPECT_EQ(UPythonTestLib::FilterLogRecordsByCategory(Capture, TEXT("")).Num(), Capture.Records.Num());
}

TEST_F(PythonTestLibLogsTest, ClearLogBufferCountsWhatGetLogsSawAndCaptureGoesOn)
{
	StartAndLogFixtureLines();
	const int32 Before = UPythonTestLib::GetLogs(-1, TEXT("")).Num();
	// At least nine, since lines from other categories may be captured too.
	EXPECT_GE(Before, 9);
	// ClearLogBuffer returns how many lines it removed, and 0 on an empty buffer.
	EXPECT_EQ(UPythonTestLib::ClearLogBuffer(), Before);
	EXPECT_EQ(UPythonTestLib::GetLogs(-1, TEXT("")).Num(), 0);
	EXPECT_EQ(UPythonTestLib::ClearLogBuffer(), 0);

	UE_LOG(KxOther, Log, TEXT("after clearing"));
	EXPECT_EQ(Messages(UPythonTestLib::GetLogs(-1, TEXT(""))), Lines({ TEXT("after clearing") }));
}

TEST_F(PythonTestLibLogsTest, WithTheCaptureSwitchedOffNothingIsReturnedOrCleared)
{
	// LogNumberLimit=0 turns the capture off, so the module has no capture object and both calls
	// return nothing.
	TestProject::WriteFile("KX/Kestrix/Config/Config.ini", TEXT("[Advanced]\nLogNumberLimit=0\n"));
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("Kestrix")), nullptr);
	ASSERT_EQ(FKestrixModule::Get()->GetLogCapture(), nullptr);
	UE_LOG(KxPython, Log, TEXT("not captured"));
	EXPECT_EQ(UPythonTestLib::GetLogs(-1, TEXT("")).Num(), 0);
	EXPECT_EQ(UPythonTestLib::ClearLogBuffer(), 0);
}
