// The editor library's commands where the editor around them is missing or partial.
#include "PythonInterface/PythonBPLib.h"
#include "Editor.h"
#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

TEST(PythonBPLibEditor, PythonCommandsNeedThePythonPlugin)
{
	ASSERT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("PythonScriptPlugin")));
	FTestLogCapture Log;
	UPythonBPLib::ExecPythonCommand(TEXT("print('never')"));
	EXPECT_EQ(Log.Lines.Num(), 1);
	EXPECT_TRUE(Log.Contains(TEXT("VadadiDO"), ELogVerbosity::Warning, TEXT("Python Not Available.")));
}

TEST(PythonBPLibEditor, ConsoleCommandsRunOnlyInTheEditorsWorld)
{
	UWorld* SeenWorld = nullptr;
	int32 Runs = 0;
	FAutoConsoleCommandWithWorldArgsAndOutputDevice Command(TEXT("KestrixTests.World"), TEXT("Notes the world."),
		FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateLambda([&](const TArray<FString>&, UWorld* InWorld, FOutputDevice&) { SeenWorld = InWorld; ++Runs; }));
	UEditorEngine* const SavedEditor = GEditor;
	FTestLogCapture Log;
	GEditor = nullptr;
	UPythonBPLib::ExecuteConsoleCommand(TEXT("KestrixTests.World"));
	EXPECT_EQ(Runs, 0);

	UEditorEngine* Editor = NewObject<UEditorEngine>();
	Editor->AddToRoot();
	GEditor = Editor;
	UPythonBPLib::ExecuteConsoleCommand(TEXT("KestrixTests.World"));
	EXPECT_EQ(Runs, 0) << "an editor without a world";
	Editor->Init(nullptr);
	UPythonBPLib::ExecuteConsoleCommand(TEXT("KestrixTests.World"));
	EXPECT_EQ(Runs, 1);
	EXPECT_EQ(SeenWorld, Editor->GetEditorWorldContext().World());
	UPythonBPLib::ExecuteConsoleCommand(TEXT("KestrixTests.NoSuchCommand"));
	EXPECT_TRUE(Log.Lines.IsEmpty());

	Editor->PreExit();
	Editor->RemoveFromRoot();
	GEditor = SavedEditor;
}

TEST(PythonBPLibEditor, GarbageCollectionKeepsObjectsThatCarryTheKeepFlags)
{
	const FWeakObjectPtr Kept(NewObject<UPackage>(GetTransientPackage(), NAME_None, RF_Standalone));
	const FWeakObjectPtr Dropped(NewObject<UPackage>(GetTransientPackage(), NAME_None, RF_Standalone));
	UPythonBPLib::GC(RF_Standalone, true);
	EXPECT_TRUE(Kept.IsValid());
	Dropped.Get()->ClearFlags(RF_Standalone);
	UPythonBPLib::GC(RF_Standalone);
	EXPECT_FALSE(Dropped.IsValid());
	Kept.Get()->ClearFlags(RF_Standalone);
	UPythonBPLib::GC(0);
	EXPECT_FALSE(Kept.IsValid());
}
