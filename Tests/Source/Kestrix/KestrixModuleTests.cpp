/*
 * Tests FKestrixModule's start-up and shut-down in a fresh test project that has the repository
 * plug-in linked in. It covers the log capture attached to GLog with its limit from the project's
 * Config.ini, the settings start-up writes and reads, and the single copy of the module's code. It
 * also covers the console variables and delayed Python calls the module registers and cancels, and
 * RunPythonCommand handing text to the Python plug-in. SetUp resets the project, and TearDown
 * unloads Kestrix and PythonScriptPlugin before resetting again, so every test starts the module
 * from nothing. Several tests load, unload and load again to check that nothing from one start-up
 * survives into, or doubles in, the next.
 */
#include "Kestrix.h"
#include "PythonCommandText.h"
#include "KestrixLogCapture.h"
#include "ToolsSettings.h"
#include "PythonScriptPlugin.h"
#include "PythonInterface/PythonTestLib.h"
#include "TimerManager.h"
#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include "TestEditor.h"
#include "TestProject.h"
#include <gtest/gtest.h>
#include <dlfcn.h>

namespace
{
	class KestrixModuleTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestProject::Reset();
			// The plug-in is linked after the reset so that the fresh project holds it.
			TestProject::LinkRepositoryPlugin();
			bSettingsDefaultsWritten = false;
		}

		void TearDown() override
		{
			// Unloading both modules keeps a module loaded by one test from carrying its state
			// into the next.
			FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
			FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
			TestProject::Reset();
		}

		static FKestrixModule* LoadKestrix()
		{
			// Loads through the module manager by name; the cast holds because the module is made
			// from the linked code, as the second test checks.
			return static_cast<FKestrixModule*>(FModuleManager::Get().LoadModule(TEXT("Kestrix")));
		}
	};
}

TEST_F(KestrixModuleTest, StartUpAttachesTheCaptureDeviceWithTheBacklogAndGetFindsTheModule)
{
	// This line is logged before the capture exists, so finding it in Records shows that start-up
	// fills the capture with the earlier backlog.
	UE_LOG(LogTemp, Log, TEXT("logged before start-up"));
	FKestrixModule* Module = LoadKestrix();
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(FKestrixModule::Get(), Module);
	ASSERT_NE(Module->GetLogCapture(), nullptr);
	// 10240 is the limit when Config.ini has not set one.
	EXPECT_EQ(Module->GetLogCapture()->RecordLimit, 10240);
	EXPECT_TRUE(GLog->IsRedirectingTo(Module->GetLogCapture()));
	EXPECT_TRUE(Module->GetLogCapture()->Records.ContainsByPredicate([](const TSharedPtr<FKestrixLogRecord>& Record)
	{
		return Record->Message->EndsWith(TEXT("logged before start-up"));
	}));
	// Start-up writes the default Config.ini into the project, and the settings come back with
	// bLogOnTickWarnings on and bLogCreateWidget off.
	EXPECT_TRUE(TestProject::Exists("KX/Kestrix/Config/Config.ini"));
	ASSERT_NE(Module->GetSettings(), nullptr);
	EXPECT_TRUE(Module->GetSettings()->bLogOnTickWarnings);
	EXPECT_FALSE(Module->GetSettings()->bLogCreateWidget);

	// The device pointer is kept before unloading because the module will no longer hand it out,
	// yet it must be gone from GLog.
	FOutputDevice* Device = Module->GetLogCapture();
	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	EXPECT_EQ(FKestrixModule::Get(), nullptr);
	EXPECT_FALSE(GLog->IsRedirectingTo(Device));
}

// This program holds the plug-in's code itself: loading the module by name makes it from that code,
// so the module's library, a second copy of every class and of its reflection, never loads beside it.
TEST_F(KestrixModuleTest, LoadingByNameMakesTheModuleFromTheLinkedCodeWithoutItsLibrary)
{
	FKestrixModule* Module = LoadKestrix();
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(IKestrixModule::Get(), static_cast<IKestrixModule*>(Module));
	// With RTLD_NOLOAD, dlopen only finds a library that is already loaded, so null shows that
	// libKestrix.so was never opened.
	EXPECT_EQ(dlopen("libKestrix.so", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(KestrixModuleTest, ZeroLogLimitSkipsTheCaptureAndANegativeOneKeepsIt)
{
	// A limit of 0 means no capture at all plus a warning in the VadadiDO category; -1 means a
	// capture that keeps every record.
	TestProject::WriteFile("KX/Kestrix/Config/Config.ini", TEXT("[Advanced]\nLogNumberLimit=0\n"));
	FTestLogCapture Log;
	FKestrixModule* Module = LoadKestrix();
	EXPECT_EQ(Module->GetLogCapture(), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("LogNumberLimit setting: 0, Skip Log Functions")));
	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));

	// Flushing the config cache makes the second start-up read the rewritten file instead of the
	// value kept from the first.
	GConfig->Flush(true);
	TestProject::WriteFile("KX/Kestrix/Config/Config.ini", TEXT("[Advanced]\nLogNumberLimit=-1\n"));
	Module = LoadKestrix();
	ASSERT_NE(Module->GetLogCapture(), nullptr);
	EXPECT_EQ(Module->GetLogCapture()->RecordLimit, -1);
}

TEST_F(KestrixModuleTest, RestartingTheModuleRegistersNothingTwice)
{
	LoadKestrix();
	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	FTestLogCapture Log;
	FKestrixModule* Module = LoadKestrix();
	ASSERT_NE(Module, nullptr);
	ASSERT_NE(Module->GetLogCapture(), nullptr);

	// If the restart had attached the device twice, this line would appear twice in its records.
	int32 AttachedCaptures = 0;
	UE_LOG(LogTemp, Log, TEXT("one line after restart"));
	for (const TSharedPtr<FKestrixLogRecord>& Record : Module->GetLogCapture()->Records)
	{
		if (Record->Message->EndsWith(TEXT("one line after restart"))) { ++AttachedCaptures; }
	}
	EXPECT_EQ(AttachedCaptures, 1);
	EXPECT_NE(IConsoleManager::Get().FindConsoleVariable(TEXT("Kestrix.OverrideEnabled")), nullptr);
	// Registering the console variable a second time would produce LogConsoleManager lines; none
	// appear.
	EXPECT_EQ(Log.CountInCategory(TEXT("LogConsoleManager")), 0);
}

TEST_F(KestrixModuleTest, ShutDownCancelsTheDelayedCallsSoNoneRunsOrIsHeldAfterARestart)
{
	TestEditor::Start();
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	ASSERT_NE(LoadKestrix(), nullptr);
	// The repeating call with three runs gets a valid handle. The single call is also scheduled,
	// and both must be cancelled when Kestrix unloads.
	EXPECT_TRUE(UPythonTestLib::DelayCall(TEXT("print('repeated')"), 1.f, FString(), 3).IsValid());
	UPythonTestLib::DelayCall(TEXT("print('single')"), 1.f);
	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));

	FPythonScriptPlugin::ClearCommandHistory();
	// Ticking five seconds, past both delays, hands no command to the Python plug-in.
	GEditor->GetTimerManager()->Tick(5.f);
	EXPECT_TRUE(FPythonScriptPlugin::GetCommandHistory().IsEmpty());

	ASSERT_NE(LoadKestrix(), nullptr);
	FTestLogCapture Log;
	// After the restart nothing is left to cancel, so CancelDelayCall returns false and logs a
	// count of 0.
	EXPECT_FALSE(UPythonTestLib::CancelDelayCall());
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("CancelDelayCall: 0")));
}

// Scripts may schedule and cancel delayed calls while the module is not loaded: the calls run and
// are cancelled as usual, and the module stays unloaded.
TEST_F(KestrixModuleTest, DelayedCallsWorkWithoutLoadingTheModule)
{
	TestEditor::Start();
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	FTestLogCapture Log;
	FPythonScriptPlugin::ClearCommandHistory();
	// A single call returns an invalid handle and a repeated one a valid handle. After one tick of
	// a second, the history holds the single command, the repeated one and the finishing one, in
	// that order.
	EXPECT_FALSE(UPythonTestLib::DelayCall(TEXT("print('single')"), 1.f).IsValid());
	EXPECT_TRUE(UPythonTestLib::DelayCall(TEXT("print('repeated')"), 1.f, TEXT("print('finished')"), 2).IsValid());
	GEditor->GetTimerManager()->Tick(1.f);
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory(), TArray<FString>({ TEXT("print('single')"), TEXT("print('repeated')"), TEXT("print('finished')") }));

	// Cancelling returns true and logs exactly two VadadiDO lines: the count of 2 and a
	// tab-indented "after: 0".
	EXPECT_TRUE(UPythonTestLib::CancelDelayCall());
	EXPECT_EQ(Log.Lines.FilterByPredicate([](const FTestLogCapture::FLine& Line) { return Line.Category == TEXT("VadadiDO"); }).Num(), 2);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("CancelDelayCall: 2")));
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Log, TEXT("\tafter: 0")));
	FPythonScriptPlugin::ClearCommandHistory();
	GEditor->GetTimerManager()->Tick(5.f);
	EXPECT_TRUE(FPythonScriptPlugin::GetCommandHistory().IsEmpty()) << "the repeated call was cancelled";
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("Kestrix")));
}

TEST_F(KestrixModuleTest, EachStartUpTakesTheIniPathsFromTheProjectFolderOfThatStartUp)
{
	FKestrixModule* Module = LoadKestrix();
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Module->GetSettings()->ProjectConfigIniPath, FPaths::ProjectDir() + TEXT("/KX/Kestrix/Config/Config.ini"));
	FModuleManager::Get().UnloadModule(TEXT("Kestrix"));
	// Settings belong to the loaded module, so after unloading, FToolsSettings::Get() holds an
	// empty path.
	EXPECT_TRUE(FToolsSettings::Get().ProjectConfigIniPath.IsEmpty()) << "no settings outlive the module";

	const FString FirstProject = FPaths::ProjectDir();
	const FString SecondProject = FirstProject + TEXT("Second/");
	// The project folder is switched only around this start-up and restored right after, so the
	// path must have been taken during start-up itself.
	FPaths::SetProjectDir(SecondProject);
	std::filesystem::create_directories(TestProject::Root() / "Plugins");
	TestProject::LinkRepositoryPlugin();
	FTestLogCapture Log;
	Module = LoadKestrix();
	FPaths::SetProjectDir(FirstProject);
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(Module->GetSettings()->ProjectConfigIniPath, SecondProject + TEXT("/KX/Kestrix/Config/Config.ini"));
	// Start-up logs the copy of the default UI, config and Python files from the plug-in's
	// resources into the second project's KX folder, source first.
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Copy Default UI, Config, Python ") + SecondProject
		+ TEXT("/Plugins/Kestrix/Resources/DefaultPythonSource/KX ") + SecondProject + TEXT("/KX ")));
	EXPECT_TRUE(TestProject::Exists("Second/KX/Kestrix/Config/Config.ini"));
	// The limit read for the second project is the default 10240.
	EXPECT_EQ(FToolsSettings::GetLogNumberLimit(), 10240);
}

TEST_F(KestrixModuleTest, RunPythonCommandHandsTextOverOnlyWhileThePythonPluginIsLoaded)
{
	FPythonScriptPlugin::ClearCommandHistory();
	// Before the Python plug-in loads, the command is dropped and nothing is recorded.
	RunPythonCommand(TEXT("print('not run')"));
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Num(), 0);

	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	FTestLogCapture Log;
	RunPythonCommand(TEXT("print('ran ' + str(6 * 7))"));
	// An empty command is still handed over and recorded, and a command that raises is logged as
	// an error without stopping the next one.
	RunPythonCommand(FString());
	RunPythonCommand(TEXT("raise ValueError('boom')"));
	RunPythonCommand(TEXT("print('still alive')"));

	const TArray<FString>& History = FPythonScriptPlugin::GetCommandHistory();
	ASSERT_EQ(History.Num(), 4);
	EXPECT_EQ(History[1], FString());
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("ran 42")));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Error, TEXT("ValueError: boom")));
	EXPECT_TRUE(Log.Contains(TEXT("LogPython"), ELogVerbosity::Log, TEXT("still alive")));

	FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
	// After the plug-in unloads, commands are dropped again and the history stays at four.
	RunPythonCommand(TEXT("print('after unload')"));
	EXPECT_EQ(FPythonScriptPlugin::GetCommandHistory().Num(), 4);
}
