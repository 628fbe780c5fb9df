/*
 * Tests three engine services: FMessageDialog, FEngineVersion::Current, and console commands
 * registered through IConsoleManager. FMessageDialog answers each box from a queue of answers
 * filled beforehand and keeps a global record of every box it showed. Because that queue and
 * record outlive a test, the dialog test calls ResetStandIn both before and after its checks. The
 * console test registers a command for one block only, so the command is gone again before the
 * last two checks.
 */
#include "CoreTestHelpers.h"
#include "TestLogCapture.h"
#include "HAL/IConsoleManager.h"
#include "Misc/EngineVersion.h"
#include "Misc/MessageDialog.h"

TEST(MessageDialogTest, EachBoxTakesTheOldestQueuedAnswerAndCancelWhenNoneIsLeft)
{
	// Clears answers and records left by earlier tests, so the two answers queued next are the
	// only ones and are taken in order: Yes, then No.
	FMessageDialog::ResetStandIn();
	FMessageDialog::QueueAnswer(EAppReturnType::Yes);
	FMessageDialog::QueueAnswer(EAppReturnType::No);
	const FText Title = FText::FromString(TEXT("Title"));
	EXPECT_EQ(FMessageDialog::Open(EAppMsgType::YesNoCancel, FText::FromString(TEXT("First?")), &Title), EAppReturnType::Yes);
	EXPECT_EQ(FMessageDialog::Open(EAppMsgType::YesNo, FText::FromString(TEXT("Second?"))), EAppReturnType::No);
	// The capture only sees lines logged from here on, so the warning checked below can only come
	// from the third box.
	FTestLogCapture Log;
	// Both queued answers are used up by now, so this box gets Cancel and logs a warning that
	// names its title.
	EXPECT_EQ(FMessageDialog::Open(EAppMsgType::Ok, FText::FromString(TEXT("Third")), &Title), EAppReturnType::Cancel);
	EXPECT_TRUE(Log.Contains(TEXT("LogStandIn"), ELogVerbosity::Warning, TEXT("No answer queued for the message dialog \"Title\": answering Cancel")));

	const TArray<FMessageDialog::FShownDialog>& Shown = FMessageDialog::GetShownDialogs();
	ASSERT_EQ(Shown.Num(), 3);
	EXPECT_EQ(Shown[0].MessageType, EAppMsgType::YesNoCancel);
	EXPECT_EQ(Shown[0].Message.ToStd(), "First?");
	EXPECT_EQ(Shown[0].Title.ToStd(), "Title");
	// The second box was opened without a title pointer, so its record holds an empty title.
	EXPECT_EQ(Shown[1].Title.ToStd(), "");
	EXPECT_EQ(Shown[1].Answer, EAppReturnType::No);
	EXPECT_EQ(Shown[2].Answer, EAppReturnType::Cancel);
	EXPECT_STREQ(LexToString(EAppMsgType::YesNoYesAll), "YesNoYesAll");
	EXPECT_STREQ(LexToString(EAppReturnType::Continue), "Continue");
	// Resetting again leaves the global record empty for any later test, as the next check shows.
	FMessageDialog::ResetStandIn();
	EXPECT_EQ(FMessageDialog::GetShownDialogs().Num(), 0);
}

TEST(EngineVersionTest, TheRunningEngineIsTheFiveZeroRelease)
{
	const FEngineVersion& Version = FEngineVersion::Current();
	EXPECT_EQ(Version.GetMajor(), 5);
	EXPECT_EQ(Version.GetMinor(), 0);
	EXPECT_EQ(Version.GetPatch(), 3);
	EXPECT_EQ(Version.ToString().ToStd(), "5.0.3-20979098+++UE5+Release-5.0");
}

TEST(ConsoleCommandTest, CommandsRunWithTheirWordsTheWorldAndTheOutputDevice)
{
	struct FDevice : public FOutputDevice
	{
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override { Lines.Add(V); }
		using FOutputDevice::Serialize;
		TArray<FString> Lines;
	} Device;
	TArray<FString> Seen;
	UWorld* SeenWorld = nullptr;
	// The lambda only stores and compares this pointer, so the address of a local serves as a
	// distinct world to check that it reaches the command unchanged.
	UWorld* const World = reinterpret_cast<UWorld*>(&Seen);
	{
		// The command is registered only for this block and is unregistered at its end, which the
		// lookup after the block checks.
		FAutoConsoleCommandWithWorldArgsAndOutputDevice Command(TEXT("CoreTests.Echo"), TEXT("Echoes."),
			FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateLambda([&](const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& Ar)
			{
				Seen = Args;
				SeenWorld = InWorld;
				Ar.Log(TEXT("echoed"));
			}));
		// The name matches regardless of case, and the spaces around and between the words are
		// dropped, so the arguments come out as exactly "one" and "two".
		EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("  coretests.echo  one   two "), Device, World));
		EXPECT_EQ(Seen, TArray<FString>({ TEXT("one"), TEXT("two") }));
		EXPECT_EQ(SeenWorld, World);
		EXPECT_EQ(Device.Lines, TArray<FString>({ TEXT("echoed") }));
		// Without a device or world, the command still runs, gets no words and gets a null world.
		EXPECT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("CoreTests.Echo")));
		EXPECT_TRUE(Seen.IsEmpty());
		EXPECT_EQ(SeenWorld, nullptr);

		FTestLogCapture Log;
		// A name already held by a command cannot also be given to a variable: the call returns
		// null and logs one line in LogConsoleManager.
		EXPECT_EQ(IConsoleManager::Get().RegisterConsoleVariable(TEXT("CoreTests.Echo"), 1, TEXT("Taken.")), nullptr);
		EXPECT_EQ(Log.CountInCategory(TEXT("LogConsoleManager")), 1);
	}
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject(TEXT("CoreTests.Echo")), nullptr);
	// Once unregistered, the name is no longer handled, so the input is refused.
	EXPECT_FALSE(IConsoleManager::Get().ProcessUserConsoleInput(TEXT("CoreTests.Echo now"), Device, World));
}
