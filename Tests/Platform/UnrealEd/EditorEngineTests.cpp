#include "Editor.h"
#include "HAL/PlatformTime.h"
#include <gtest/gtest.h>

// Once initialised, the editor's engine ticks its timer manager on every frame of the virtual
// clock; after PreExit the frames no longer reach it.
TEST(EditorEngineTest, EditorTimersRunOnTheFramesBetweenInitAndPreExit)
{
	UEditorEngine* Editor = NewObject<UEditorEngine>();
	Editor->AddToRoot();
	int32 Runs = 0;
	FTimerHandle Handle;
	Editor->GetTimerManager()->SetTimer(Handle, FTimerDelegate::CreateLambda([&Runs] { ++Runs; }), 0.5f, true);

	FFrameDriver::AdvanceTime(1.0);
	EXPECT_EQ(Runs, 0);

	Editor->Init(nullptr);
	Editor->Init(nullptr);
	FFrameDriver::AdvanceTime(1.0);
	EXPECT_EQ(Runs, 2);

	Editor->PreExit();
	FFrameDriver::AdvanceTime(1.0);
	EXPECT_EQ(Runs, 2);
	Editor->GetTimerManager()->ClearTimer(Handle);
	Editor->RemoveFromRoot();
}
