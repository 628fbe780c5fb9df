/*
 * Tests the console manager and the module manager, both reached through their Get() singletons.
 * Console variables are registered, found by name ignoring case, set from text or numbers, and
 * unregistered by name or by pointer; each test unregisters what it registers so names stay free
 * for later tests. The module tests register factories that build FJournalModule objects sharing
 * one journal vector, then read its entries to see when each module starts, shuts down and is
 * deleted, and in what order.
 */
#include "CoreTestHelpers.h"
#include "TestLogCapture.h"
#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include <memory>

TEST(ConsoleManagerTest, RegistersFindsIgnoringCaseSetsAndUnregisters)
{
	IConsoleManager& Console = IConsoleManager::Get();
	IConsoleVariable* IntVariable = Console.RegisterConsoleVariable(TEXT("CoreTests.Int"), 3, TEXT("An int."));
	IConsoleVariable* FloatVariable = Console.RegisterConsoleVariable(TEXT("CoreTests.Float"), 0.5f, TEXT("A float."));
	IConsoleVariable* StringVariable = Console.RegisterConsoleVariable(TEXT("CoreTests.String"), FString(TEXT("text")), TEXT("A string."));
	ASSERT_NE(IntVariable, nullptr);
	ASSERT_NE(FloatVariable, nullptr);
	ASSERT_NE(StringVariable, nullptr);

	EXPECT_EQ(Console.FindConsoleVariable(TEXT("coretests.INT")), IntVariable);
	EXPECT_EQ(Console.FindConsoleObject(TEXT("CORETESTS.FLOAT")), FloatVariable);
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("CoreTests.Missing")), nullptr);
	EXPECT_EQ(IntVariable->GetHelp().ToStd(), "An int.");
	EXPECT_EQ(IntVariable->GetInt(), 3);
	EXPECT_EQ(FloatVariable->GetFloat(), 0.5f);
	// GetInt on a float variable truncates toward zero: 0.5 gives 0 here and 2.75 gives 2 below.
	EXPECT_EQ(FloatVariable->GetInt(), 0);
	EXPECT_EQ(StringVariable->GetString().ToStd(), "text");

	// Set takes text, parsed by the variable's type, or a typed value; GetString of an int gives
	// its decimal text.
	IntVariable->Set(TEXT("42"));
	EXPECT_EQ(IntVariable->GetInt(), 42);
	IntVariable->Set(7);
	EXPECT_EQ(IntVariable->GetString().ToStd(), "7");
	FloatVariable->Set(2.75f);
	EXPECT_EQ(FloatVariable->GetFloat(), 2.75f);
	EXPECT_EQ(FloatVariable->GetInt(), 2);

	{
		FTestLogCapture Capture;
		// Registering a name that exists, in any letter case, returns the existing variable, keeps
		// its value 7 rather than the new default 99, and logs a warning.
		EXPECT_EQ(Console.RegisterConsoleVariable(TEXT("coretests.int"), 99, TEXT("Again.")), IntVariable);
		EXPECT_EQ(IntVariable->GetInt(), 7);
		EXPECT_TRUE(Capture.Contains(TEXT("LogConsoleManager"), ELogVerbosity::Warning, TEXT("Console object named 'coretests.int' already exists")));

		// The first word names the variable and the rest of the line, with its edge spaces
		// trimmed, is the new value; a name alone logs the current value at Display and returns
		// true, and an unknown name returns false.
		EXPECT_TRUE(Console.ProcessUserConsoleInput(TEXT("  CoreTests.String   new value ")));
		EXPECT_EQ(StringVariable->GetString().ToStd(), "new value");
		EXPECT_TRUE(Console.ProcessUserConsoleInput(TEXT("coretests.string")));
		EXPECT_TRUE(Capture.Contains(TEXT("LogConsoleManager"), ELogVerbosity::Display, TEXT("coretests.string = \"new value\"")));
		EXPECT_FALSE(Console.ProcessUserConsoleInput(TEXT("CoreTests.Unknown 1")));
	}

	Console.UnregisterConsoleObject(TEXT("CORETESTS.INT"));
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("CoreTests.Int")), nullptr);
	// Unregistering a name that is already gone is allowed.
	Console.UnregisterConsoleObject(TEXT("CoreTests.Int"));
	Console.UnregisterConsoleObject(FloatVariable);
	Console.UnregisterConsoleObject(StringVariable);
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("CoreTests.Float")), nullptr);
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("CoreTests.String")), nullptr);

	// A freed name can be registered afresh with a new default.
	IConsoleVariable* Fresh = Console.RegisterConsoleVariable(TEXT("CoreTests.Int"), 5, TEXT("Fresh."));
	EXPECT_EQ(Fresh->GetInt(), 5);
	Console.UnregisterConsoleObject(Fresh);
}

TEST(ConsoleManagerTest, AutoConsoleVariableLivesAsLongAsItsObject)
{
	{
		// The wrapper registers the variable when built and unregisters it when destroyed, as the
		// check after the block shows.
		TAutoConsoleVariable<int32> Variable(TEXT("CoreTests.Auto"), 12, TEXT("Scoped."));
		EXPECT_EQ(Variable.GetValueOnGameThread(), 12);
		IConsoleVariable* Found = IConsoleManager::Get().FindConsoleVariable(TEXT("coretests.auto"));
		ASSERT_EQ(Found, Variable.AsVariable());
		// A change made through the manager's variable is seen through the wrapper, both by
		// GetValueOnGameThread and through ->.
		Found->Set(TEXT("13"));
		EXPECT_EQ(Variable.GetValueOnGameThread(), 13);
		EXPECT_EQ(Variable->GetInt(), 13);
	}
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("CoreTests.Auto")), nullptr);

	// These two wrappers live to the end of the test and unregister their names then.
	TAutoConsoleVariable<FString> Text(TEXT("CoreTests.AutoText"), FString(TEXT("a b")), TEXT("Text."));
	EXPECT_EQ(Text.GetValueOnGameThread().ToStd(), "a b");
	TAutoConsoleVariable<float> Number(TEXT("CoreTests.AutoFloat"), 1.25f, TEXT("Float."));
	EXPECT_EQ(Number.GetValueOnGameThread(), 1.25f);
}

namespace
{
	// A module that writes each step of its life into a shared journal.
	class FJournalModule : public IModuleInterface
	{
	public:
		FJournalModule(std::shared_ptr<std::vector<std::string>> InJournal, std::string InName) : Journal(std::move(InJournal)), Name(std::move(InName)) {}
		// Recording deletion shows in the journal whether the manager deletes the module right
		// after ShutdownModule.
		virtual ~FJournalModule() override { Journal->push_back(Name + " deleted"); }
		// Start-up code finds its own module already listed, as engine modules' Get() functions expect.
		virtual void StartupModule() override
		{
			// If the manager ran StartupModule before listing the module, the entry would read
			// differently and the journal comparisons would fail.
			const bool bListed = FModuleManager::Get().GetModule(FName(Name.c_str())) == this;
			Journal->push_back(Name + (bListed ? " startup" : " startup before being listed"));
		}
		virtual void ShutdownModule() override { Journal->push_back(Name + " shutdown"); }

	private:
		// Shared with the test and every factory lambda, so the entries outlive the module
		// objects.
		std::shared_ptr<std::vector<std::string>> Journal;
		std::string Name;
	};

	// Registers one factory per name; each lambda copies the shared pointer and the name, so every
	// load builds a new module that writes into the one returned journal.
	std::shared_ptr<std::vector<std::string>> RegisterJournalModules(std::initializer_list<const char*> Names)
	{
		auto Journal = std::make_shared<std::vector<std::string>>();
		for (const char* Name : Names)
		{
			const std::string ModuleName = Name;
			FModuleManager::Get().RegisterStaticModule(FName(Name), [Journal, ModuleName]() { return new FJournalModule(Journal, ModuleName); });
		}
		return Journal;
	}
}

TEST(ModuleManagerTest, LoadsOnceAndUnloadsWithShutdown)
{
	auto Journal = RegisterJournalModules({ "CoreTestsModuleA" });
	FModuleManager& Modules = FModuleManager::Get();
	const FName Name(TEXT("CoreTestsModuleA"));

	EXPECT_TRUE(Modules.ModuleExists(TEXT("CoreTestsModuleA")));
	EXPECT_EQ(FModuleManager::GetModulePtr<FJournalModule>(Name), nullptr);
	EXPECT_FALSE(Modules.IsModuleLoaded(Name));
	EXPECT_TRUE(Journal->empty());

	IModuleInterface* Loaded = Modules.LoadModule(Name);
	ASSERT_NE(Loaded, nullptr);
	// Lookup by name ignores case, and loading a loaded module returns the same object without
	// another startup.
	EXPECT_EQ(Modules.LoadModule(FName(TEXT("coretestsmodulea"))), Loaded);
	EXPECT_EQ(&Modules.LoadModuleChecked(Name), Loaded);
	EXPECT_EQ(FModuleManager::GetModulePtr<FJournalModule>(Name), Loaded);
	EXPECT_TRUE(Modules.IsModuleLoaded(Name));
	EXPECT_EQ(*Journal, (std::vector<std::string>{ "CoreTestsModuleA startup" }));

	EXPECT_TRUE(Modules.UnloadModule(Name));
	// The module is already unloaded, so the second call returns false.
	EXPECT_FALSE(Modules.UnloadModule(Name));
	EXPECT_FALSE(Modules.IsModuleLoaded(Name));
	EXPECT_EQ(FModuleManager::GetModulePtr<FJournalModule>(Name), nullptr);
	EXPECT_EQ(*Journal, (std::vector<std::string>{ "CoreTestsModuleA startup", "CoreTestsModuleA shutdown", "CoreTestsModuleA deleted" }));

	// Loading again makes a new module object and starts it again.
	ASSERT_NE(Modules.LoadModule(Name), nullptr);
	EXPECT_EQ(Journal->back(), "CoreTestsModuleA startup");
	EXPECT_TRUE(Modules.UnloadModule(Name));
}

TEST(ModuleManagerTest, ShutdownUnloadsInReverseLoadOrder)
{
	auto Journal = RegisterJournalModules({ "CoreTestsFirst", "CoreTestsSecond", "CoreTestsThird" });
	FModuleManager& Modules = FModuleManager::Get();
	Modules.LoadModule(FName(TEXT("CoreTestsSecond")));
	Modules.LoadModule(FName(TEXT("CoreTestsFirst")));
	Modules.LoadModule(FName(TEXT("CoreTestsThird")));
	// The startup entries are cleared so only the shutdown order is compared.
	Journal->clear();

	Modules.UnloadModulesAtShutdown();
	// Loaded as Second, First, Third, so shutdown runs Third, First, Second, each deleted right
	// after its own shutdown.
	EXPECT_EQ(*Journal, (std::vector<std::string>{
		"CoreTestsThird shutdown", "CoreTestsThird deleted",
		"CoreTestsFirst shutdown", "CoreTestsFirst deleted",
		"CoreTestsSecond shutdown", "CoreTestsSecond deleted" }));
	EXPECT_TRUE(Modules.GetLoadedModuleNames().IsEmpty());
}

TEST(ModuleManagerTest, UnknownModuleGivesNullAndAWarning)
{
	FTestLogCapture Capture;
	FModuleManager& Modules = FModuleManager::Get();
	EXPECT_EQ(Modules.LoadModule(FName(TEXT("CoreTestsNoSuchModule"))), nullptr);
	EXPECT_EQ(FModuleManager::LoadModulePtr<IModuleInterface>(FName(TEXT("CoreTestsNoSuchModule"))), nullptr);
	EXPECT_FALSE(Modules.ModuleExists(TEXT("CoreTestsNoSuchModule")));
	EXPECT_FALSE(Modules.IsModuleLoaded(FName(TEXT("CoreTestsNoSuchModule"))));
	// LoadModule and LoadModulePtr each warn, two warnings in all; ModuleExists and IsModuleLoaded
	// add none.
	EXPECT_EQ(Capture.Count(TEXT("LogModuleManager"), ELogVerbosity::Warning, TEXT("No module named 'CoreTestsNoSuchModule' can be found")), 2);
	EXPECT_FALSE(Modules.UnloadModule(FName(TEXT("CoreTestsNoSuchModule"))));
}
