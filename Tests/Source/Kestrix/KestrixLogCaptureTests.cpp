/*
 * Tests how FKestrixLogCapture turns one log message into records in an FKestrixLogRecords list.
 * AppendRecords splits the text into lines and drops the empty ones. It puts the timestamped
 * prefix only on the first line, cuts long lines into pieces of at most 600 characters, expands
 * tabs and picks a style name. The constructor's argument caps how many of the newest records
 * stay: a negative value keeps all of them and 0 keeps none. The fixture pins the clock so that
 * the prefix built by Prefix matches the one the capture writes, and the last test attaches a
 * capture to GLog and checks that destroying it detaches it.
 */
#include "KestrixLogCapture.h"
#include "Misc/DateTime.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

namespace
{
	class KestrixLogCaptureTest : public ::testing::Test
	{
	protected:
		// Every prefix in these tests uses this fixed moment, so the expected and the captured
		// prefixes agree to the millisecond; the 42 shows as :042 in the checked text.
		void SetUp() override { FDateTime::SetNowOverride([] { return FDateTime(2026, 12, 14, 17, 5, 9, 42); }); }
		// Clearing the override gives the real clock back to tests outside this fixture.
		void TearDown() override { FDateTime::SetNowOverride(nullptr); }

		// Builds the same prefix the capture puts before a record's first line, in local time, so
		// that tests can work out lengths and category offsets from it.
		static FString Prefix(ELogVerbosity::Type Verbosity, const FName& Category)
		{
			return FOutputDeviceHelper::FormatLogLine(Verbosity, Category, nullptr, ELogTimes::Local);
		}

		// Every test appends into this list, and each test gets a fresh fixture, so it starts
		// empty.
		FKestrixLogRecords Records;
	};
}

// With a prefix of length P, the first record holds P plus 600 - P characters of text and the
// second holds 600 more. The third holds the rest, 1500 - (600 - P) - 600, which is 300 + P.
TEST_F(KestrixLogCaptureTest, LongLineIsCutIntoPiecesOfAtMost600WithThePrefixOnlyOnTheFirst)
{
	FKestrixLogCapture Capture(-1);
	const FName Category(TEXT("LogLongLines"));
	const FString Text = FString::ChrN(1500, 'x');
	const FString ExpectedPrefix = Prefix(ELogVerbosity::Log, Category);

	ASSERT_TRUE(Capture.AppendRecords(*Text, ELogVerbosity::Log, Category, Records));

	ASSERT_EQ(Records.Num(), 3);
	EXPECT_EQ(Records[0]->Message->Len(), 600);
	EXPECT_TRUE(Records[0]->Message->StartsWith(ExpectedPrefix, ESearchCase::CaseSensitive));
	EXPECT_TRUE(Records[0]->Message->StartsWith(TEXT("[2026.12.14-17.05.09:042]["), ESearchCase::CaseSensitive));
	// CategoryStartIndex points at the category inside the prefix; later pieces carry no prefix
	// and so hold -1.
	EXPECT_EQ(Records[0]->CategoryStartIndex, ExpectedPrefix.Find(TEXT("LogLongLines")));
	EXPECT_EQ(Records[1]->Message->Len(), 600);
	EXPECT_EQ(Records[2]->Message->Len(), 1500 - (600 - ExpectedPrefix.Len()) - 600);
	for (int32 Index = 1; Index < 3; ++Index)
	{
		EXPECT_EQ(Records[Index]->CategoryStartIndex, -1);
		EXPECT_FALSE(Records[Index]->Message->Contains(TEXT("LogLongLines")));
	}
	EXPECT_EQ(Records[0]->Category, Category);
	EXPECT_EQ(Records[0]->Verbosity, (uint8)ELogVerbosity::Log);
}

TEST_F(KestrixLogCaptureTest, LinesBecomeRecordsInReadingOrderAndEmptyLinesAreDropped)
{
	FKestrixLogCapture Capture(-1);
	// Both the \r\n pair and the lone \n end a line, so the empty middle line yields no record,
	// and only "first" carries the prefix.
	ASSERT_TRUE(Capture.AppendRecords(TEXT("first\r\n\nthird"), ELogVerbosity::Warning, TEXT("LogTemp"), Records));

	ASSERT_EQ(Records.Num(), 2);
	EXPECT_EQ(*Records[0]->Message, Prefix(ELogVerbosity::Warning, TEXT("LogTemp")) + TEXT("first"));
	EXPECT_EQ(*Records[1]->Message, FString(TEXT("third")));
	EXPECT_EQ(Records[1]->CategoryStartIndex, -1);
}

TEST_F(KestrixLogCaptureTest, MessagesWithoutTextAndColourEventsAddNothing)
{
	FKestrixLogCapture Capture(-1);
	// AppendRecords returns false when it adds nothing: for an empty text, for a text of only line
	// breaks, and for SetColor verbosity whatever its text.
	EXPECT_FALSE(Capture.AppendRecords(TEXT(""), ELogVerbosity::Log, TEXT("LogTemp"), Records));
	EXPECT_FALSE(Capture.AppendRecords(TEXT("\n\r\n"), ELogVerbosity::Log, TEXT("LogTemp"), Records));
	EXPECT_FALSE(Capture.AppendRecords(TEXT("colour"), ELogVerbosity::SetColor, TEXT("LogTemp"), Records));
	EXPECT_EQ(Records.Num(), 0);
}

TEST_F(KestrixLogCaptureTest, StyleFollowsCategoryThenVerbosityThenText)
{
	struct FCase
	{
		const TCHAR* Text;
		ELogVerbosity::Type Verbosity;
		FName Category;
		const TCHAR* Style;
	};
	// NAME_Cmd gives Log.Command even for Error verbosity with "Error:" in the text. Otherwise
	// "error:" in any letter case outranks Warning verbosity, "WARNING:" lifts a Log line to
	// Log.Warning, and Display counts as normal.
	const FCase Cases[] = {
		{ TEXT("plain"), ELogVerbosity::Log, TEXT("LogTemp"), TEXT("Log.Normal") },
		{ TEXT("plain"), ELogVerbosity::Error, TEXT("LogTemp"), TEXT("Log.Error") },
		{ TEXT("plain"), ELogVerbosity::Warning, TEXT("LogTemp"), TEXT("Log.Warning") },
		{ TEXT("a warning with eRRoR: inside"), ELogVerbosity::Warning, TEXT("LogTemp"), TEXT("Log.Error") },
		{ TEXT("says WARNING: here"), ELogVerbosity::Log, TEXT("LogTemp"), TEXT("Log.Warning") },
		{ TEXT("an Error: in a command"), ELogVerbosity::Error, NAME_Cmd, TEXT("Log.Command") },
		{ TEXT("display"), ELogVerbosity::Display, TEXT("LogTemp"), TEXT("Log.Normal") },
	};
	FKestrixLogCapture Capture(-1);
	for (const FCase& Case : Cases)
	{
		// Emptying the list between cases makes Records[0] the record of the current case.
		Records.Reset();
		ASSERT_TRUE(Capture.AppendRecords(Case.Text, Case.Verbosity, Case.Category, Records)) << Case.Text;
		EXPECT_EQ(Records[0]->Style, FName(Case.Style)) << Case.Text;
	}
}

TEST_F(KestrixLogCaptureTest, TabsExpandFromTheStartOfTheLineNotOfThePrefix)
{
	FKestrixLogCapture Capture(-1);
	// Tab stops are counted from the "a", not from the prefix: "a" plus a tab to column 4 gives
	// "a" and three spaces.
	Capture.AppendRecords(TEXT("a\tb"), ELogVerbosity::Log, TEXT("LogTemp"), Records);
	ASSERT_EQ(Records.Num(), 1);
	EXPECT_TRUE(Records[0]->Message->EndsWith(TEXT(": a   b"), ESearchCase::CaseSensitive));
}

TEST_F(KestrixLogCaptureTest, LimitKeepsTheNewestRecordsAndANegativeLimitKeepsAll)
{
	// With limit 3, the messages one, two and three are followed by the two-line message that adds
	// four and five, which pushes out one and two.
	FKestrixLogCapture Limited(3);
	for (const TCHAR* Text : { TEXT("one"), TEXT("two"), TEXT("three") })
	{
		Limited.AppendRecords(Text, ELogVerbosity::Log, NAME_None, Records);
	}
	Limited.AppendRecords(TEXT("four\nfive"), ELogVerbosity::Log, NAME_None, Records);
	ASSERT_EQ(Records.Num(), 3);
	// EndsWith is used because three was the first line of its message and carries a prefix, while
	// five was a later line and has none.
	EXPECT_TRUE(Records[0]->Message->EndsWith(TEXT("three")));
	EXPECT_EQ(*Records[2]->Message, FString(TEXT("five")));

	FKestrixLogRecords Unlimited;
	// Any negative limit, not only -1, keeps every record.
	FKestrixLogCapture KeepAll(-5);
	for (int32 Index = 0; Index < 50; ++Index)
	{
		KeepAll.AppendRecords(TEXT("line"), ELogVerbosity::Log, NAME_None, Unlimited);
	}
	EXPECT_EQ(Unlimited.Num(), 50);
}

TEST_F(KestrixLogCaptureTest, ARingOfRecordsKeepsTheNewestInOrderThroughWrapsAndLimitChanges)
{
	// Limit 4 over 11 appends keeps 8 to 11. Raising the limit to 6 lets 12 and 13 join without
	// dropping any, and lowering it to 2 keeps only the newest, 14 and 15.
	FKestrixLogCapture Capture(4);
	// Each message after its prefix, read by iteration and checked against reading by index.
	auto Texts = [this]
	{
		// Cuts after the last ']' to drop the prefix. For a record without a prefix, rfind gives
		// npos and npos + 1 wraps to 0, so the whole text stays.
		auto MessageOf = [](const TSharedPtr<FKestrixLogRecord>& Record) { const std::string Text = Record->Message->ToStd(); return Text.substr(Text.rfind(']') + 1); };
		std::vector<std::string> Out;
		for (const TSharedPtr<FKestrixLogRecord>& Record : Records) { Out.push_back(MessageOf(Record)); }
		// Both ways of reading are compared record by record, so each is checked against the other
		// after wraps.
		for (int32 Index = 0; Index < Records.Num(); ++Index) { EXPECT_EQ(MessageOf(Records[Index]), Out[(size_t)Index]); }
		return Out;
	};
	auto Append = [&Capture, this](int32 First, int32 Last)
	{
		for (int32 Index = First; Index <= Last; ++Index)
		{
			Capture.AppendRecords(*FString::FromInt(Index), ELogVerbosity::Log, NAME_None, Records);
		}
	};
	Append(1, 11);
	EXPECT_EQ(Texts(), (std::vector<std::string>{ "8", "9", "10", "11" }));
	Capture.RecordLimit = 6;
	Append(12, 13);
	EXPECT_EQ(Texts(), (std::vector<std::string>{ "8", "9", "10", "11", "12", "13" }));
	Append(14, 14);
	Capture.RecordLimit = 2;
	Append(15, 15);
	EXPECT_EQ(Texts(), (std::vector<std::string>{ "14", "15" }));
	Capture.RecordLimit = 0;
	// A limit of 0 still returns true, yet it keeps nothing and drops the records already held.
	EXPECT_TRUE(Capture.AppendRecords(TEXT("16"), ELogVerbosity::Log, NAME_None, Records));
	EXPECT_TRUE(Records.IsEmpty());
	Capture.RecordLimit = 3;
	Append(17, 18);
	// The list is emptied from outside while the limit is 3, and later appends still fill it
	// correctly: 19 to 23 leave 21, 22 and 23.
	Records.Empty();
	Append(19, 23);
	EXPECT_EQ(Texts(), (std::vector<std::string>{ "21", "22", "23" }));
}

TEST_F(KestrixLogCaptureTest, PrefixOfAWholeRecordOrMoreStillAdvancesEveryPiece)
{
	FKestrixLogCapture Capture(-1);
	// A 700-character category makes the prefix longer than a whole piece. The first piece still
	// takes one character of text, "a", so splitting always moves forward, and "bc" becomes the
	// second record.
	const FName HugeCategory(*FString::ChrN(700, 'C'));
	ASSERT_TRUE(Capture.AppendRecords(TEXT("abc"), ELogVerbosity::Log, HugeCategory, Records));
	ASSERT_EQ(Records.Num(), 2);
	EXPECT_TRUE(Records[0]->Message->EndsWith(TEXT("a"), ESearchCase::CaseSensitive));
	EXPECT_EQ(*Records[1]->Message, FString(TEXT("bc")));
}

TEST_F(KestrixLogCaptureTest, AttachedDeviceCapturesGlobalLogLinesAndDetachesOnDestruction)
{
	TSharedPtr<FKestrixLogCapture> Capture = MakeShared<FKestrixLogCapture>(10);
	// Once the capture is added to the global log, a UE_LOG line is expected in its records
	// immediately after the call.
	GLog->AddOutputDevice(Capture.Get());
	UE_LOG(LogTemp, Warning, TEXT("captured %d"), 7);
	ASSERT_EQ(Capture->Records.Num(), 1);
	EXPECT_TRUE(Capture->Records[0]->Message->EndsWith(TEXT("LogTemp: Warning: captured 7"), ESearchCase::CaseSensitive));
	FOutputDevice* Raw = Capture.Get();
	// Dropping the only shared reference destroys the capture, and its destruction must remove it
	// from GLog; the raw pointer kept beforehand makes that checkable.
	Capture.Reset();
	EXPECT_FALSE(GLog->IsRedirectingTo(Raw));
}
