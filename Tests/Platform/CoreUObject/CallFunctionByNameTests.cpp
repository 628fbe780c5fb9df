/*
 * Tests calling a reflected function from console-style text: the function name, case-insensitive,
 * followed by arguments read in order. Missing trailing arguments take their defaults and quoted
 * text keeps its spaces and escaped quotes. A function not marked for the console runs only when
 * forced, and a bad argument is reported to the output device. The fixture class creates one
 * rooted object per test and sends calls through a recording device, so the messages of each call
 * can be checked.
 */
#include "ReflectionFixture.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
	// An output device that keeps what a call tells it.
	struct FRecordingDevice : public FOutputDevice
	{
		// Only the text is kept; verbosity and category are dropped.
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override { Lines.Add(V); }
		using FOutputDevice::Serialize;
		TArray<FString> Lines;
	};

	class CallFunctionByName : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Fixture = NewObject<UReflectionFixture>();
			// Rooting keeps the object from being garbage-collected during the test, and TearDown
			// undoes it.
			Fixture->AddToRoot();
		}
		void TearDown() override { Fixture->RemoveFromRoot(); }

		// No executor is passed, and bForce allows functions that are not console-callable.
		bool Call(const TCHAR* Text, bool bForce = false) { return Fixture->CallFunctionByNameWithArguments(Text, Device, nullptr, bForce); }

		UReflectionFixture* Fixture = nullptr;
		FRecordingDevice Device;
	};
}

TEST_F(CallFunctionByName, ArgumentsAreReadInOrderAndMissingOnesTakeTheirDefaults)
{
	struct FCase
	{
		const TCHAR* Text;
		int32 Int;
		FVector Vector;
		const char* Name;
		const char* String;
	};
	// The second case shows leading and trailing spaces, a tab, a lowercase name, double-quoted
	// words and quotes escaped with backslashes. The third leaves out the name and string, which
	// then take "Unnamed" and "none".
	const FCase Cases[] = {
		{ TEXT("SetFromConsole 5 (X=1,Y=2,Z=3) Tag some words here"), 5, FVector(1.0, 2.0, 3.0), "Tag", "some words here" },
		{ TEXT("  setfromconsole\t-7 (X=0.5, Y=0, Z=-1)  \"Two Words\"  \"quoted \\\"text\\\"\"  "), -7, FVector(0.5, 0.0, -1.0), "Two Words", "quoted \"text\"" },
		{ TEXT("SetFromConsole 9 (X=1,Y=1,Z=1)"), 9, FVector(1.0, 1.0, 1.0), "Unnamed", "none" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Call(Case.Text)) << Case.Text;
		EXPECT_EQ(Fixture->IntValue, Case.Int) << Case.Text;
		EXPECT_EQ(Fixture->VectorValue, Case.Vector) << Case.Text;
		EXPECT_EQ(Fixture->NameValue.ToString().ToStd(), Case.Name) << Case.Text;
		EXPECT_EQ(Fixture->StringValue.ToStd(), Case.String) << Case.Text;
	}
	EXPECT_TRUE(Device.Lines.IsEmpty());
}

TEST_F(CallFunctionByName, UnknownAndNonConsoleFunctionsAreNotRunAndBadArgumentsAreReported)
{
	Fixture->IntValue = 1;
	EXPECT_FALSE(Call(TEXT("NoSuchFunction 1")));
	EXPECT_FALSE(Call(TEXT("")));
	// SetIntValue is not console-callable, so it is refused unless forced.
	EXPECT_FALSE(Call(TEXT("SetIntValue 5")));
	EXPECT_EQ(Fixture->IntValue, 1);
	EXPECT_TRUE(Call(TEXT("SetIntValue 5"), true));
	EXPECT_EQ(Fixture->IntValue, 5);

	const TCHAR* const Bad[] = { TEXT("SetFromConsole"), TEXT("SetFromConsole five (X=1,Y=2,Z=3)"), TEXT("SetFromConsole 3 (X=1,Y=2"),
		TEXT("SetFromConsole 3x (X=1,Y=2,Z=3)"), TEXT("SetFromConsole 3 \"unclosed") };
	for (const TCHAR* Text : Bad)
	{
		// A call whose function exists returns true even when an argument is bad. The value stays
		// 5 and one line names the first bad property. "five" and "3x" fail as integers, while the
		// cut vector and the unclosed quote both fail at the vector.
		EXPECT_TRUE(Call(Text)) << Text;
		EXPECT_EQ(Fixture->IntValue, 5) << Text;
	}
	std::vector<std::string> Lines;
	for (const FString& Line : Device.Lines) { Lines.push_back(Line.ToStd()); }
	EXPECT_EQ(Lines, std::vector<std::string>({ "'SetFromConsole': Bad or missing property 'NewValue'", "'SetFromConsole': Bad or missing property 'NewValue'",
		"'SetFromConsole': Bad or missing property 'NewVector'", "'SetFromConsole': Bad or missing property 'NewValue'",
		"'SetFromConsole': Bad or missing property 'NewVector'" }));

	FTestLogCapture Log;
	// With the object itself as the executor, the call returns false and logs once under
	// LogStandIn.
	EXPECT_FALSE(Fixture->CallFunctionByNameWithArguments(TEXT("SetFromConsole 1 (X=1,Y=2,Z=3)"), Device, Fixture));
	EXPECT_EQ(Log.CountInCategory(TEXT("LogStandIn")), 1);
}
