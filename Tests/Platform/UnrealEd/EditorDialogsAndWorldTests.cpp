#include "Editor.h"
#include "Dialogs/DlgPickPath.h"
#include "Dialogs/DlgPickAssetPath.h"
#include "HAL/IConsoleManager.h"
#include "TestLogCapture.h"
#include <gtest/gtest.h>

TEST(PathPickerTest, PickersTakeTheirOwnQueuedAnswersAndKeepTheDefaultOnCancel)
{
	SDlgPickPath::ResetStandIn();
	SDlgPickAssetPath::ResetStandIn();
	SDlgPickPath::QueueAnswer(FString(TEXT("/Game/Chosen")));
	SDlgPickAssetPath::QueueAnswer(FString(TEXT("/Game/Meshes/Rock")));
	SDlgPickAssetPath::QueueAnswer(TOptional<FString>());

	TSharedRef<SDlgPickPath> Picker = SNew(SDlgPickPath).Title(FText::FromString(TEXT("Pick Path"))).DefaultPath(FText::FromString(TEXT("/Game/")));
	EXPECT_EQ(Picker->GetPath().ToString().ToStd(), "/Game/");
	EXPECT_EQ(Picker->GetTitle().ToString().ToStd(), "Pick Path");
	EXPECT_EQ(Picker->ShowModal(), EAppReturnType::Ok);
	EXPECT_EQ(Picker->GetPath().ToString().ToStd(), "/Game/Chosen");
	FTestLogCapture Log;
	EXPECT_EQ(Picker->ShowModal(), EAppReturnType::Cancel);
	EXPECT_EQ(Picker->GetPath().ToString().ToStd(), "/Game/Chosen");
	EXPECT_TRUE(Log.Contains(TEXT("LogStandIn"), ELogVerbosity::Warning, TEXT("No answer queued for the path picker \"Pick Path\": answering Cancel")));

	TSharedRef<SDlgPickAssetPath> AssetPicker = SNew(SDlgPickAssetPath).Title(FText::FromString(TEXT("Asset"))).DefaultAssetPath(FText::FromString(TEXT("/Game/Old/Name")))
		.AllowReadOnlyFolders(false);
	EXPECT_EQ(AssetPicker->GetFullAssetPath().ToString().ToStd(), "/Game/Old/Name");
	EXPECT_EQ(AssetPicker->ShowModal(), EAppReturnType::Ok);
	EXPECT_EQ(AssetPicker->GetAssetPath().ToString().ToStd(), "/Game/Meshes");
	EXPECT_EQ(AssetPicker->GetAssetName().ToString().ToStd(), "Rock");
	EXPECT_EQ(AssetPicker->GetFullAssetPath().ToString().ToStd(), "/Game/Meshes/Rock");
	EXPECT_EQ(AssetPicker->ShowModal(), EAppReturnType::Cancel);

	ASSERT_EQ(SDlgPickPath::GetShownPickers().Num(), 2);
	EXPECT_EQ(SDlgPickPath::GetShownPickers()[0].DefaultPath.ToStd(), "/Game/");
	EXPECT_EQ(SDlgPickPath::GetShownPickers()[1].Answer.IsSet(), false);
	ASSERT_EQ(SDlgPickAssetPath::GetShownPickers().Num(), 2);
	EXPECT_EQ(SDlgPickAssetPath::GetShownPickers()[0].DefaultAssetPath.ToStd(), "/Game/Old/Name");
	EXPECT_FALSE(SDlgPickAssetPath::GetShownPickers()[0].bAllowReadOnlyFolders);
	EXPECT_EQ(SDlgPickAssetPath::GetShownPickers()[1].DefaultAssetPath.ToStd(), "/Game/Old/Name");
	SDlgPickPath::ResetStandIn();
	SDlgPickAssetPath::ResetStandIn();
}

TEST(EditorWorldTest, TheEditorEditsAWorldOfItsOwnInWhichConsoleCommandsRun)
{
	UEditorEngine* Editor = NewObject<UEditorEngine>();
	Editor->AddToRoot();
	EXPECT_EQ(Editor->GetEditorWorldContext().World(), nullptr);
	Editor->Init(nullptr);
	UWorld* World = Editor->GetEditorWorldContext().World();
	ASSERT_NE(World, nullptr);
	EXPECT_EQ(World->WorldType, EWorldType::Editor);
	EXPECT_EQ(World->GetWorld(), World);
	CollectGarbage();
	EXPECT_TRUE(IsValid(World));

	UWorld* SeenWorld = nullptr;
	FAutoConsoleCommandWithWorldArgsAndOutputDevice Command(TEXT("UnrealEdTests.World"), TEXT("Notes the world."),
		FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateLambda([&SeenWorld](const TArray<FString>&, UWorld* InWorld, FOutputDevice&) { SeenWorld = InWorld; }));
	EXPECT_TRUE(Editor->Exec(World, TEXT("UnrealEdTests.World"), *GLog));
	EXPECT_EQ(SeenWorld, World);
	EXPECT_FALSE(Editor->Exec(World, TEXT("UnrealEdTests.Unknown"), *GLog));

	Editor->PreExit();
	EXPECT_EQ(Editor->GetEditorWorldContext().World(), nullptr);
	Editor->RemoveFromRoot();
}
