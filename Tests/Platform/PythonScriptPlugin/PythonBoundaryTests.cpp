/*
 * Tests the boundary between the engine and embedded Python. The fixture loads the Python script
 * plugin before each test and unloads it after. Run sends a command to ExecPythonCommand, and
 * ErrorLines keeps only the Error-level LogPython lines from a log capture. The tests check that
 * each failing command returns false, logs exactly the expected error lines and still lets the
 * next command run. They also check that the interpreter reports UTF-8 mode and how
 * SplitFileCommand separates a script path from its arguments.
 */
#include "PythonScriptPlugin.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
	class PythonBoundaryTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// A fatal failure here skips the test body, so Run is never used without the plugin
			// loaded.
			ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
		}

		void TearDown() override
		{
			FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
		}

		static bool Run(const FString& Command)
		{
			return IPythonScriptPlugin::Get()->ExecPythonCommand(*Command);
		}

		// Keeps the lines in log order, so each case compares its whole traceback line by line.
		static std::vector<std::string> ErrorLines(const FTestLogCapture& Log)
		{
			std::vector<std::string> Lines;
			for (const FTestLogCapture::FLine& Line : Log.Lines)
			{
				if (Line.Category.Equals(TEXT("LogPython")) && Line.Verbosity == ELogVerbosity::Error)
				{
					Lines.push_back(Line.Text.ToStd());
				}
			}
			return Lines;
		}
	};
}

// Whatever fails in Python, at compile time or at run time, ends as Error lines in the log and the
// next command runs: nothing unwinds into the caller.
TEST_F(PythonBoundaryTest, EveryKindOfFailureBecomesErrorLinesAndTheNextCommandRuns)
{
	struct FCase
	{
		const char* Command;
		std::vector<std::string> Errors;
	};
	// Syntax errors log the file line, the source and a caret. Run-time errors log a traceback. A
	// SystemExit carrying a message logs one line with no traceback.
	const FCase Cases[] = {
		{ "def", { "  File \"<string>\", line 1", "    def", "       ^", "SyntaxError: invalid syntax" } },
		{ "x%", { "  File \"<string>\", line 1", "    x%", "      ^", "SyntaxError: invalid syntax" } },
		{ "print(", { "  File \"<string>\", line 1", "    print(", "         ^", "SyntaxError: '(' was never closed" } },
		{ "print('\xff')", { "  File \"<string>\", line 1", "    print('\xef\xbf\xbd')", "             ^",
			"SyntaxError: (unicode error) 'utf-8' codec can't decode byte 0xff in position 0: invalid start byte" } },
		{ "raise ValueError('\\udc80')", { "Traceback (most recent call last):", "  File \"<string>\", line 1, in <module>", "ValueError: \\udc80" } },
		{ "class Mute(Exception):\n    def __str__(self): raise RuntimeError()\nraise Mute()",
			{ "Traceback (most recent call last):", "  File \"<string>\", line 3, in <module>", "Mute: <exception str() failed>" } },
		{ "raise SystemExit('bye')", { "SystemExit: bye" } },
	};
	for (const FCase& Case : Cases)
	{
		// Each case gets a fresh capture, so its expected lines are compared on their own.
		FTestLogCapture Log;
		EXPECT_FALSE(Run(FString(Case.Command))) << Case.Command;
		EXPECT_EQ(ErrorLines(Log), Case.Errors) << Case.Command;
		// A later print must succeed and log at Log level, which shows the interpreter survived
		// the failure.
		EXPECT_TRUE(Run(TEXT("print('alive')"))) << Case.Command;
		EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("alive"))) << Case.Command;
	}
	FTestLogCapture Log;
	// Unlike a SystemExit carrying a message, sys.exit(0) counts as success and logs no error.
	EXPECT_TRUE(Run(TEXT("import sys\nsys.exit(0)")));
	EXPECT_TRUE(ErrorLines(Log).empty());
}

TEST_F(PythonBoundaryTest, PythonRunsInUtf8ModeWhateverTheLocale)
{
	FTestLogCapture Log;
	ASSERT_TRUE(Run(TEXT("import sys; print(sys.flags.utf8_mode, sys.getfilesystemencoding())")));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("1 utf-8")));
}

TEST(PythonFileCommand, APathMayHoldBlanksAndQuotesAndArgumentsSplitAsTheEngineSplitsThem)
{
	// Starts from a reset project so the script files are written to a known root, and resets
	// again at the end.
	TestProject::Reset();
	const FString Dir = FString(TestProject::Root().c_str()) / TEXT("my dir");
	const FString Spaced = Dir / TEXT("a b.py");
	const FString Quoted = Dir / TEXT("it's \"q\".py");
	TestProject::WriteFile("my dir/a b.py", TEXT("pass"));
	TestProject::WriteFile("my dir/it's \"q\".py", TEXT("pass"));
	struct FCase
	{
		FString Command;
		bool bIsFile;
		FString Filename;
		TArray<FString> Arguments;
	};
	// A command counts as a file when it begins with a .py path, even if that file is missing.
	// Quoted arguments keep their blanks, and tabs separate arguments. Python code, a path on a
	// later line, and an empty command are not files and leave both outputs empty.
	const FCase Cases[] = {
		{ Spaced, true, Spaced, {} },
		{ TEXT("  ") + Spaced + TEXT(" one \"two three\"\tit's "), true, Spaced, { TEXT("one"), TEXT("two three"), TEXT("it's") } },
		{ Quoted + TEXT(" -x"), true, Quoted, { TEXT("-x") } },
		{ TEXT("\"") + Spaced + TEXT("\" last"), true, Spaced, { TEXT("last") } },
		{ TEXT("missing.py arg"), true, TEXT("missing.py"), { TEXT("arg") } },
		{ TEXT("print('a.py')"), false, FString(), {} },
		{ TEXT("x = 1\n") + Spaced, false, FString(), {} },
		{ FString(), false, FString(), {} },
	};
	for (const FCase& Case : Cases)
	{
		FString Filename;
		TArray<FString> Arguments;
		// Filename and Arguments are fresh for each case, so an empty expectation checks that
		// nothing was written.
		EXPECT_EQ(FPythonScriptPlugin::SplitFileCommand(Case.Command, Filename, Arguments), Case.bIsFile) << *Case.Command;
		EXPECT_EQ(Filename, Case.Filename) << *Case.Command;
		EXPECT_EQ(Arguments, Case.Arguments) << *Case.Command;
	}
	TestProject::Reset();
}
