/*
 * Runs the script library's single line trace by profile in a new map holding one box actor at the
 * origin. Traces drawn for a duration add lines to the world's persistent line batcher, while
 * traces drawn for one frame use its per-frame batcher. Ticking the world clears each kind when
 * its time is up.
 */
#include "TestEditor.h"
#include "TestWorld.h"
#include "TestLogCapture.h"
#include "Components/LineBatchComponent.h"
#include "Engine/CollisionProfile.h"
#include "Kismet/KismetSystemLibrary.h"
#include <gtest/gtest.h>

// The script library's trace: an unknown profile traces as blocking everything after a Warning; a
// null context has no world; drawn traces leave lines in the world for as long as asked.
TEST(ScriptTrace, ProfilesContextsAndDebugLines)
{
	UWorld* World = TestEditor::NewMap();
	TestWorld::SpawnMeshActor(World, TestWorld::MakeBoxMesh(), FTransform());
	FTestLogCapture Log;
	FHitResult Hit;
	// Traces straight down through the box; even with an unknown profile the trace reports a hit.
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingleByProfile(World, FVector(0, 0, 500), FVector(0, 0, -500), FName(TEXT("NoSuchProfile")), false, {},
		EDrawDebugTrace::ForDuration, Hit, false, FLinearColor::Red, FLinearColor::Green, 2.f));
	EXPECT_TRUE(Log.Contains(TEXT("LogCollisionProfile"), ELogVerbosity::Warning, TEXT("COLLISION PROFILE [NoSuchProfile] is not found")));
	// Two lines and one point are drawn, and the first line ends at the hit on the box's top, at Z
	// 50.
	ASSERT_EQ(World->PersistentLineBatcher->GetLines().Num(), 2);
	EXPECT_EQ(World->PersistentLineBatcher->GetPoints().Num(), 1);
	EXPECT_TRUE(World->PersistentLineBatcher->GetLines()[0].End.Equals(FVector(0, 0, 50), 1.e-6));
	World->Tick(1.f);
	EXPECT_EQ(World->PersistentLineBatcher->GetLines().Num(), 2);
	// In total 2.5 s has passed, beyond the 2 s duration given above, so the lines are removed.
	World->Tick(1.5f);
	EXPECT_EQ(World->PersistentLineBatcher->GetLines().Num(), 0);

	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingleByProfile(World, FVector(0, 0, 500), FVector(0, 0, -500), UCollisionProfile::BlockAll_ProfileName, false, {},
		EDrawDebugTrace::ForOneFrame, Hit, false));
	EXPECT_EQ(World->LineBatcher->GetLines().Num(), 2);
	// One frame's tick clears what was drawn for one frame.
	World->Tick(1.f / 60.f);
	EXPECT_EQ(World->LineBatcher->GetLines().Num(), 0);

	// A null context yields no world, so the trace fails and logs a script warning.
	EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingleByProfile(nullptr, FVector(0, 0, 500), FVector(0, 0, -500), UCollisionProfile::BlockAll_ProfileName, false, {},
		EDrawDebugTrace::None, Hit, false));
	EXPECT_TRUE(Log.Contains(TEXT("LogScript"), ELogVerbosity::Warning, TEXT("A null object was passed as a world context object to UEngine::GetWorldFromContextObject().")));
}
