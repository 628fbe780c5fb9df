#include "TestEditor.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "Engine/World.h"
#include "FileHelpers.h"
#include "LevelEditor.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	// What the level editor's map-changed event carried: the world's path and the change.
	FString Heard(const UWorld* World, EMapChangeType Type)
	{
		static const TCHAR* const Names[] = { TEXT("LoadMap"), TEXT("SaveMap"), TEXT("NewMap"), TEXT("TearDownWorld") };
		return FString::Printf(TEXT("%s %s"), Names[(int32)Type], World ? *World->GetPathName() : TEXT("none"));
	}

	class MapChangeTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestProject::Reset();
			TestEditor::NewMap();
			FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor"));
			Handle = LevelEditor.OnMapChanged().AddLambda([this](UWorld* World, EMapChangeType Type) { Changes.Add(Heard(World, Type)); });
		}

		void TearDown() override
		{
			if (FLevelEditorModule* LevelEditor = FModuleManager::GetModulePtr<FLevelEditorModule>(TEXT("LevelEditor")))
			{
				LevelEditor->OnMapChanged().Remove(Handle);
			}
			TestEditor::NewMap();
		}

		static UWorld* EditorWorld() { return GEditor->GetEditorWorldContext().World(); }

		TArray<FString> Changes;
		FDelegateHandle Handle;
	};
}

// Making, saving and opening a map each reach the level editor's event once, with the world
// concerned; the world going away is torn down before its replacement is announced.
TEST_F(MapChangeTest, NewSaveAndLoadReachTheLevelEditorInOrder)
{
	const FString Untitled = EditorWorld()->GetPathName();
	UWorld* Fresh = GEditor->NewMap();
	EXPECT_EQ(Changes, TArray<FString>({ TEXT("TearDownWorld ") + Untitled, Heard(Fresh, EMapChangeType::NewMap) }));

	UWorld* Yard = UWorld::CreateWorld(EWorldType::Editor, false, NAME_None, CreatePackage(TEXT("/Game/Maps/Yard")));
	const FString YardPath = Yard->GetPathName();
	GEditor->ReplaceEditorWorld(Yard);
	Changes.Reset();
	ASSERT_TRUE(FEditorFileUtils::SaveCurrentLevel());
	EXPECT_EQ(Changes, TArray<FString>({ Heard(Yard, EMapChangeType::SaveMap) }));

	const FString Other = GEditor->NewMap()->GetPathName();
	Changes.Reset();
	ASSERT_TRUE(FEditorFileUtils::LoadMap(TEXT("/Game/Maps/Yard")));
	UWorld* Loaded = EditorWorld();
	EXPECT_EQ(Loaded->GetPathName(), YardPath);
	EXPECT_EQ(Changes, TArray<FString>({ TEXT("TearDownWorld ") + Other, Heard(Loaded, EMapChangeType::LoadMap) }));

	// Opening the map already open changes nothing, and nothing is heard.
	Changes.Reset();
	ASSERT_TRUE(FEditorFileUtils::LoadMap(TEXT("/Game/Maps/Yard")));
	EXPECT_TRUE(Changes.IsEmpty());
}

// A save or an open that fails leaves the map as it was and raises nothing.
TEST_F(MapChangeTest, FailedSavesAndOpensRaiseNothing)
{
	const FTestLogCapture Log;
	EXPECT_FALSE(FEditorFileUtils::SaveCurrentLevel());
	EXPECT_FALSE(FEditorFileUtils::LoadMap(TEXT("/Game/Maps/Nowhere")));
	EXPECT_FALSE(FEditorFileUtils::LoadMap(TEXT("not a map")));
	EXPECT_TRUE(Changes.IsEmpty());
}

// Once the level editor shuts down it hears the editor's map changes no more; started again, it does.
TEST_F(MapChangeTest, TheLevelEditorHearsMapChangesOnlyWhileItRuns)
{
	FModuleManager::Get().UnloadModule(TEXT("LevelEditor"));
	GEditor->NewMap();
	EXPECT_TRUE(Changes.IsEmpty());

	FLevelEditorModule& LevelEditor = FModuleManager::LoadModuleChecked<FLevelEditorModule>(TEXT("LevelEditor"));
	Handle = LevelEditor.OnMapChanged().AddLambda([this](UWorld* World, EMapChangeType Type) { Changes.Add(Heard(World, Type)); });
	UWorld* Fresh = GEditor->NewMap();
	ASSERT_EQ(Changes.Num(), 2);
	EXPECT_EQ(Changes[1], Heard(Fresh, EMapChangeType::NewMap));
}
