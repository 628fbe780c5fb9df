/*
 * Tests the data object in four areas: its reflected class, its case-insensitive registry of named
 * widgets, the warnings when a lookup misses, and typed lookups. It also tests the menu-item path:
 * a can-execute expression becomes one Python exec command, the answer comes back through a static
 * setter, and it is stored per 32-bit id in a map owned by the loaded Kestrix module. An id with
 * no stored answer reads as executable and logs a warning. MenuItemAnswersTest loads the module on
 * a fresh project before each test and unloads it afterwards, so each test starts with no stored
 * answers.
 */
#include "Mimic/MimicData.h"
#include "ContextMenu.h"
#include "Kestrix.h"
#include "MimicParserTestSupport.h"
#include "Modules/ModuleManager.h"
#include "TestProject.h"
#include "UObject/Class.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Text/STextBlock.h"

using namespace MimicParserTest;

// Checks the reflected path and the metadata that let Blueprints derive from the class.
TEST(MimicData, IsAScriptClassThatDataBlueprintsMayExtend)
{
	UClass* Class = UMimicData::StaticClass();
	EXPECT_EQ(Class->GetPathName().ToStd(), "/Script/Kestrix.MimicData");
	EXPECT_EQ(Class->GetMetaData(TEXT("BlueprintType")).ToStd(), "true");
	EXPECT_EQ(Class->GetMetaData(TEXT("IsBlueprintBase")).ToStd(), "true");
}

// Registering a name again, in any case, returns false and logs one line. The entry keeps its
// first spelling and position, but the widget and path are replaced by the new ones.
TEST(MimicData, ANameRegisteredAgainKeepsItsPlaceAndSpellingAndTakesTheNewWidget)
{
	UMimicData* Data = NewObject<UMimicData>();
	const TSharedRef<SWidget> Text = SNew(STextBlock);
	const TSharedRef<SWidget> Button = SNew(SButton);
	FTestLogCapture Log;
	EXPECT_TRUE(Data->AddNamedWidget(TEXT("OkButton"), TEXT("/SVerticalBox/Slots_0/STextBlock"), Text));
	// The same widget may sit under two names. Only name collisions count as duplicates.
	EXPECT_TRUE(Data->AddNamedWidget(TEXT("Other"), TEXT("/SVerticalBox"), Text));
	EXPECT_FALSE(Data->AddNamedWidget(TEXT("okbutton"), TEXT("/SVerticalBox/Slots_1/SButton"), Button));

	const TArray<FName> Names = Data->GetNamedWidgetNames();
	ASSERT_EQ(Names.Num(), 2);
	EXPECT_EQ(Names[0].ToString().ToStd(), "OkButton");
	EXPECT_EQ(Data->FindNamedWidget(TEXT("OKBUTTON")), TSharedPtr<SWidget>(Button));
	ASSERT_NE(Data->FindNamedWidgetPath(TEXT("OkButton")), nullptr);
	EXPECT_EQ(Data->FindNamedWidgetPath(TEXT("OkButton"))->ToStd(), "/SVerticalBox/Slots_1/SButton");
	// The log line shows the new spelling and the new widget's type, followed by the data object's
	// name.
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Log: Key: okbutton Has existed in NamedWidget, Widget: SButton @ " + Data->GetName().ToStd() });
}

// A miss warns and lists every name in its first spelling, each followed by ", ". An empty
// registry prints "[]".
TEST(MimicData, AMissingNameIsReportedWithTheNamesThatExistInTheirFirstSpelling)
{
	UMimicData* Data = NewObject<UMimicData>();
	FTestLogCapture Log;
	EXPECT_EQ(Data->GetWidgetByName(TEXT("Anything")), nullptr);

	const TSharedRef<SWidget> Button = SNew(SButton);
	Data->AddNamedWidget(TEXT("ButtonA"), TEXT("/SButton"), Button);
	Data->AddNamedWidget(TEXT("ButtonB"), TEXT("/SVerticalBox"), SNew(STextBlock));
	Data->AddNamedWidget(TEXT("buttona"), TEXT("/SButton"), Button);
	EXPECT_EQ(Data->GetWidgetByName(TEXT("BUTTONA")), TSharedPtr<SWidget>(Button));
	EXPECT_EQ(Data->GetWidgetByName(TEXT("Missing")), nullptr);

	// Lines appear in call order: the first miss, the duplicate registration, then the second
	// miss.
	EXPECT_EQ(Lines(Log), (std::vector<std::string>{
		"VadadiDO Warning: Cant't find Widget by name: Anything  Availables: []",
		"VadadiDO Log: Key: buttona Has existed in NamedWidget, Widget: SButton @ " + Data->GetName().ToStd(),
		"VadadiDO Warning: Cant't find Widget by name: Missing  Availables: [ButtonA, ButtonB, ]",
	}));
}

// At Error verbosity a missed lookup puts nothing in the category.
TEST(MimicData, ALookupBelowWarningVerbosityBuildsNoMessage)
{
	UMimicData* Data = NewObject<UMimicData>();
	FTestLogCapture Log;
	UE_SET_LOG_VERBOSITY(VadadiDO, Error);
	EXPECT_EQ(Data->GetWidgetByName(TEXT("Missing")), nullptr);
	// Verbosity is raised again before the count, so later tests see warnings.
	UE_SET_LOG_VERBOSITY(VadadiDO, VeryVerbose);
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);
}

// A typed lookup returns a typed pointer only when the widget really is that type. It returns null
// for any other type, without logging. Quiet also silences the warning for a missing name; the
// default lookup still warns.
TEST(MimicData, ANamedWidgetOfTheTestedTypeComesBackTypedAndAnyOtherAsNull)
{
	UMimicData* Data = NewObject<UMimicData>();
	const TSharedRef<SButton> Button = SNew(SButton);
	Data->AddNamedWidget(TEXT("ConfirmTypedButton"), TEXT("/SButton"), Button);
	Data->AddNamedWidget(TEXT("HelpTypedLink"), TEXT("/SHyperlink"), SNew(SHyperlink));

	FTestLogCapture Log;
	EXPECT_EQ(Data->GetNamedWidgetOfType<SButton>(TEXT("confirmtypedbutton")), TSharedPtr<SButton>(Button));
	EXPECT_EQ(Data->GetNamedWidgetOfType<SButton>(TEXT("HelpTypedLink")), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0) << "a wrong type is left to the caller to report";

	EXPECT_EQ(Data->GetNamedWidgetOfType<SButton>(TEXT("Gone"), EAkaLookup::Quiet), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);
	EXPECT_EQ(Data->GetNamedWidgetOfType<SButton>(TEXT("Gone")), nullptr);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Warning: Cant't find Widget by name: Gone  Availables: [ConfirmTypedButton, HelpTypedLink, ]" });
}

// A leading "return" is dropped in any case, after leading spaces. The expression is assigned to
// _can_execute, and a call to the setter follows on a new line. The whole script goes into exec as
// one single-quoted literal with quotes escaped. The id prints as a signed 32-bit number, so
// 4000000000 becomes 4000000000 - 4294967296 = -294967296.
TEST(MenuItemCanExecute, TheExpressionGoesToExecAsOneEscapedLiteralThatHandsTheAnswerBackUnderTheSame32Bits)
{
	struct FCase
	{
		uint32 ID;
		const TCHAR* Expression;
		const char* Expected;
	};
	const FCase Cases[] = {
		{ 1234, TEXT("return x > 0"), R"(exec('_can_execute = x > 0\nunreal.MimicData.set_menu_item_can_execute(1234, _can_execute)'))" },
		{ 7, TEXT("True"), R"(exec('_can_execute = True\nunreal.MimicData.set_menu_item_can_execute(7, _can_execute)'))" },
		{ 7, TEXT("  RETURN False"), R"(exec('_can_execute = False\nunreal.MimicData.set_menu_item_can_execute(7, _can_execute)'))" },
		// Only a leading "return " is rewritten; quotes and backslashes stay inside the literal.
		{ 7, TEXT("return x if 'return y' else \"C:\\d\""),
			R"(exec('_can_execute = x if \'return y\' else \"C:\\d\"\nunreal.MimicData.set_menu_item_can_execute(7, _can_execute)'))" },
		{ 2147483647u, TEXT("True"), R"(exec('_can_execute = True\nunreal.MimicData.set_menu_item_can_execute(2147483647, _can_execute)'))" },
		{ 4000000000u, TEXT("True"), R"(exec('_can_execute = True\nunreal.MimicData.set_menu_item_can_execute(-294967296, _can_execute)'))" },
	};
	for (const FCase& Case : Cases)
	{
		// Compares the whole command string exactly.
		EXPECT_EQ(MakeMenuItemCanExecuteCommand(Case.ID, Case.Expression).ToStd(), Case.Expected);
	}
}

namespace
{
	// The answers belong to the running module: a fresh project with the module started.
	class MenuItemAnswersTest : public ::testing::Test
	{
	protected:
		// The answer store comes from the loaded module, so it is looked up only after LoadModule
		// succeeds. Either assert aborts the test.
		void SetUp() override
		{
			TestProject::Reset();
			TestProject::LinkRepositoryPlugin();
			ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("Kestrix")), nullptr);
			Answers = FindMenuItemAnswers();
			ASSERT_NE(Answers, nullptr);
		}

		// Unloads and resets so the next test starts with no stored answers.
		void TearDown() override
		{
			FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
			TestProject::Reset();
		}

		// Points into the loaded module, so it is valid only between SetUp and TearDown.
		FMenuItemAnswers* Answers = nullptr;
	};
}

// A later answer for an id replaces the earlier one, so 501 reads false. The id -2 is stored under
// 4294967294, which is 2^32 - 2. An id never answered, such as 502, reads true and logs a warning.
TEST_F(MenuItemAnswersTest, AnswersAreKeptByIdAndAnUnansweredIdCountsAsExecutable)
{
	UMimicData::SetMenuItemCanExecute(501, true);
	UMimicData::SetMenuItemCanExecute(501, false);
	UMimicData::SetMenuItemCanExecute(-2, true);
	FTestLogCapture Log;
	EXPECT_FALSE(IsMenuItemExecutable(501));
	EXPECT_TRUE(Answers->MenuItemExecutableMap.FindRef(4294967294u));
	EXPECT_TRUE(IsMenuItemExecutable(502));
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Warning: ID: 502 not existed in MenuItemExecutableMap" });
}

// Runs the real Python round trip. Each query re-evaluates, so 601 first reads false and then
// true. The id 4000000001 goes to Python as -294967295 and still lands under the same unsigned
// key.
TEST_F(MenuItemAnswersTest, PythonAnswersThroughTheDataObjectClassWithinTheQuery)
{
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	FTestLogCapture Log;
	EXPECT_FALSE(QueryMenuItemCanExecute(601, TEXT("return 1 > 2")));
	EXPECT_TRUE(QueryMenuItemCanExecute(601, TEXT("True")));
	EXPECT_FALSE(QueryMenuItemCanExecute(4000000001u, TEXT("RETURN False")));
	EXPECT_FALSE(Answers->MenuItemExecutableMap.FindRef(4000000001u));
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);

	// Escaped quotes and a backslash pass through exec unchanged, so Python compares the intended
	// strings.
	EXPECT_TRUE(QueryMenuItemCanExecute(603, TEXT(R"(return 'it\'s' == "it's" and '\\' in 'a\\b')"))) << "quotes and backslashes reach Python intact";
	EXPECT_FALSE(QueryMenuItemCanExecute(603, TEXT(R"('x' in "yz")")));
	EXPECT_EQ(Log.CountInCategory(TEXT("VadadiDO")), 0);

	// Division by zero stops the script before the setter runs, so no answer is stored.
	EXPECT_TRUE(QueryMenuItemCanExecute(602, TEXT("return 1 / 0"))) << "never answered: executable, with the warning";
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("ID: 602 not existed in MenuItemExecutableMap")));
	// This id was answered False above. The true result can only come from the no-answer path, as
	// the warning confirms.
	EXPECT_TRUE(QueryMenuItemCanExecute(4000000001u, TEXT("return undefined_name"))) << "a failure leaves no earlier answer standing";
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("ID: 4000000001 not existed in MenuItemExecutableMap")));
	// Unloads the scripting plugin this test loaded.
	FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
}
