#include "EditorWorldTestBase.h"
#include "PythonInterface/PythonLevelLib.h"
#include "EditorLevelUtils.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"

namespace
{
	class PythonLevelLibTest : public FEditorWorldTestBase
	{
	};
}

// Levels are listed persistent first; a streamed level goes by its package's short name in any
// letter case; the persistent level and unknown names stay.
TEST_F(PythonLevelLibTest, ListsAndRemovesStreamedLevels)
{
	ULevel* Forest = UEditorLevelUtils::CreateNewStreamingLevelForWorld(*World, nullptr, TEXT("/Game/Maps/MyLevel"))->GetLoadedLevel();
	EXPECT_EQ(UPythonLevelLib::GetLevels(World), (TArray<ULevel*>{ World->PersistentLevel, Forest }));
	EXPECT_FALSE(UPythonLevelLib::RemoveLevelFromWorld(TEXT("NoSuchLevel")));
	EXPECT_EQ(Lines().Num(), 0);
	EXPECT_TRUE(UPythonLevelLib::RemoveLevelFromWorld(TEXT("MYLEVEL")));
	EXPECT_EQ(UPythonLevelLib::GetLevels(World), TArray<ULevel*>{ World->PersistentLevel });
	EXPECT_FALSE(UPythonLevelLib::RemoveLevelFromWorld(World->GetMapName()));
	EXPECT_EQ(UPythonLevelLib::GetLevels(World), TArray<ULevel*>{ World->PersistentLevel });
	EXPECT_EQ(UPythonLevelLib::GetLevels(nullptr).Num(), 0);
	EXPECT_EQ(Lines(), (TArray<FString>{ FString::Printf(TEXT("Warning: RemoveLevelFromWorld: %s is the persistent level, which stays."), *World->GetMapName()),
		TEXT("Warning: GetLevels: WorldIn is None.") }));
}
