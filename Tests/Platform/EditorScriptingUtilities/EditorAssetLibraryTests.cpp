// The editor's asset functions for scripts: saving assets to their packages and loading them back;
// the engine's content is read but never changed.
#include "EditorAssetLibrary.h"
#include "Engine/DataTable.h"
#include "TestLogCapture.h"
#include "TestPrinters.h"
#include "TestProject.h"
#include "UnloadModulesAtExit.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>

namespace
{
	class EditorAssetLibrary : public ::testing::Test
	{
	protected:
		void SetUp() override { TestProject::Reset(); }

		// Made public and standalone, so the asset is found by path and stays in memory until
		// Unload marks it as garbage.
		static UDataTable* MakeAsset(const TCHAR* PackageName, const TCHAR* Name)
		{
			return NewObject<UDataTable>(CreatePackage(PackageName), Name, RF_Public | RF_Standalone);
		}

		// Marks the package and every object directly inside it as garbage before collecting, so
		// the next lookup must go to the saved file. The ASSERT ends only this helper, not the
		// calling test.
		static void Unload(const TCHAR* PackageName)
		{
			UPackage* Package = FindPackage(nullptr, PackageName);
			ASSERT_NE(Package, nullptr);
			ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
			Package->MarkAsGarbage();
			CollectGarbage();
		}
	};
}

TEST_F(EditorAssetLibrary, SavedAssetsLoadBackByPackageOrObjectPath)
{
	UDataTable* Asset = MakeAsset(TEXT("/Game/Data/DT_Saved"), TEXT("DT_Saved"));
	// An asset held only in memory already counts as existing, before any file is written.
	EXPECT_TRUE(UEditorAssetLibrary::DoesAssetExist(TEXT("/Game/Data/DT_Saved")));
	EXPECT_FALSE(TestProject::Exists("Content/Data/DT_Saved.uasset"));
	ASSERT_TRUE(UEditorAssetLibrary::SaveLoadedAsset(Asset)) << "a new package is saved even when nothing marked it dirty";
	EXPECT_TRUE(TestProject::Exists("Content/Data/DT_Saved.uasset"));
	EXPECT_FALSE(Asset->GetOutermost()->IsDirty());

	const FString Saved = TestProject::ReadFile("Content/Data/DT_Saved.uasset");
	// The file is overwritten on disk while the package stays clean. The default dirty-only save
	// leaves it alone, and a forced save through the object path writes the first save's bytes
	// again.
	TestProject::WriteFile("Content/Data/DT_Saved.uasset", TEXT("changed behind the editor's back"));
	EXPECT_TRUE(UEditorAssetLibrary::SaveAsset(TEXT("/Game/Data/DT_Saved")));
	EXPECT_EQ(TestProject::ReadFile("Content/Data/DT_Saved.uasset"), TEXT("changed behind the editor's back")) << "a clean package is not written again";
	EXPECT_TRUE(UEditorAssetLibrary::SaveAsset(TEXT("/Game/Data/DT_Saved.DT_Saved"), false));
	EXPECT_EQ(TestProject::ReadFile("Content/Data/DT_Saved.uasset"), Saved);

	// After unloading, the asset is found and loaded from its saved file.
	Unload(TEXT("/Game/Data/DT_Saved"));
	EXPECT_TRUE(UEditorAssetLibrary::DoesAssetExist(TEXT("/Game/Data/DT_Saved")));
	UObject* Loaded = UEditorAssetLibrary::LoadAsset(TEXT("/Game/Data/DT_Saved"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetPathName(), TEXT("/Game/Data/DT_Saved.DT_Saved"));
}

TEST_F(EditorAssetLibrary, MissingAssetsBadPathsAndTransientObjectsAreErrors)
{
	const struct
	{
		const char* Case;
		TFunction<bool()> Call;
	} Cases[] = {
		{ "load of a missing asset", [] { return UEditorAssetLibrary::LoadAsset(TEXT("/Game/Nowhere/DT_None")) != nullptr; } },
		{ "load of a path out of the content folders", [] { return UEditorAssetLibrary::LoadAsset(TEXT("/Game/../Escape")) != nullptr; } },
		{ "save of a missing asset", [] { return UEditorAssetLibrary::SaveAsset(TEXT("/Game/Nowhere/DT_None")); } },
		{ "save of None", [] { return UEditorAssetLibrary::SaveLoadedAsset(nullptr); } },
		{ "save of an object in the transient package", [] { return UEditorAssetLibrary::SaveLoadedAsset(NewObject<UDataTable>(GetTransientPackage())); } },
	};
	for (const auto& Case : Cases)
	{
		// A fresh capture for each case counts only the lines that case's call logged.
		FTestLogCapture Log;
		EXPECT_FALSE(Case.Call()) << Case.Case;
		EXPECT_GE(Log.CountInCategory(TEXT("LogEditorScripting")), 1) << Case.Case;
	}
	// The failed load of the missing asset did not leave it existing.
	EXPECT_FALSE(UEditorAssetLibrary::DoesAssetExist(TEXT("/Game/Nowhere/DT_None")));
}

// A destroyed asset (a deleted one, or the world of a map closed since) no longer stands for its
// package: saving it is refused, and its file keeps what it holds.
TEST_F(EditorAssetLibrary, ADestroyedAssetIsNeverSavedOverItsFile)
{
	UDataTable* Asset = MakeAsset(TEXT("/Game/Data/DT_Gone"), TEXT("DT_Gone"));
	ASSERT_TRUE(UEditorAssetLibrary::SaveLoadedAsset(Asset));
	const FString Saved = TestProject::ReadFile("Content/Data/DT_Gone.uasset");
	// The package is marked dirty so that a dirty-only save would still try to write it; both flag
	// values must be refused.
	Asset->MarkAsGarbage();
	Asset->GetOutermost()->SetDirtyFlag(true);
	for (const bool bOnlyIfIsDirty : { true, false })
	{
		FTestLogCapture Log;
		EXPECT_FALSE(UEditorAssetLibrary::SaveLoadedAsset(Asset, bOnlyIfIsDirty));
		EXPECT_FALSE(UEditorAssetLibrary::SaveAsset(TEXT("/Game/Data/DT_Gone"), bOnlyIfIsDirty));
		const FString Refusal = TEXT("The asset '/Game/Data/DT_Gone.DT_Gone' has been destroyed and cannot be saved.");
		EXPECT_TRUE(Log.Contains(TEXT("LogEditorScripting"), ELogVerbosity::Error, Refusal)) << bOnlyIfIsDirty;
		// Each of the two calls logs one line, the refusal, and nothing else in the category.
		EXPECT_EQ(Log.CountInCategory(TEXT("LogEditorScripting")), 2) << bOnlyIfIsDirty;
	}
	EXPECT_EQ(TestProject::ReadFile("Content/Data/DT_Gone.uasset"), Saved);
}

TEST_F(EditorAssetLibrary, EngineContentIsReadButNeverChanged)
{
	// Engine content can still be found and loaded. The game asset made below is the source for
	// the rename and the duplicate into the engine folders.
	UDataTable* Asset = MakeAsset(TEXT("/Engine/Tests/DT_Engine"), TEXT("DT_Engine"));
	EXPECT_TRUE(UEditorAssetLibrary::DoesAssetExist(TEXT("/Engine/Tests/DT_Engine")));
	EXPECT_EQ(UEditorAssetLibrary::LoadAsset(TEXT("/Engine/Tests/DT_Engine.DT_Engine")), Asset);
	MakeAsset(TEXT("/Game/Data/DT_Game"), TEXT("DT_Game"));

	const struct
	{
		const char* Case;
		TFunction<bool()> Call;
		const TCHAR* Warning;
	} Cases[] = {
		{ "save", [] { return UEditorAssetLibrary::SaveAsset(TEXT("/Engine/Tests/DT_Engine"), false); }, TEXT("Cannot save '/Engine/Tests/DT_Engine': the engine's content is read-only.") },
		{ "save of the object", [Asset] { return UEditorAssetLibrary::SaveLoadedAsset(Asset); }, TEXT("Cannot save '/Engine/Tests/DT_Engine': the engine's content is read-only.") },
		{ "delete", [] { return UEditorAssetLibrary::DeleteAsset(TEXT("/Engine/Tests/DT_Engine")); }, TEXT("Cannot delete '/Engine/Tests/DT_Engine': the engine's content is read-only.") },
		{ "rename out", [] { return UEditorAssetLibrary::RenameAsset(TEXT("/Engine/Tests/DT_Engine"), TEXT("/Game/Data/DT_Moved")); },
			TEXT("Cannot rename '/Engine/Tests/DT_Engine': the engine's content is read-only.") },
		{ "rename in", [] { return UEditorAssetLibrary::RenameAsset(TEXT("/Game/Data/DT_Game"), TEXT("/Engine/Tests/DT_Game")); },
			TEXT("Cannot rename into '/Engine/Tests/DT_Game': the engine's content is read-only.") },
		{ "duplicate in", [] { return UEditorAssetLibrary::DuplicateAsset(TEXT("/Game/Data/DT_Game"), TEXT("/Engine/Tests/DT_Copy")) != nullptr; },
			TEXT("Cannot duplicate into '/Engine/Tests/DT_Copy': the engine's content is read-only.") },
		{ "folder out", [] { return UEditorAssetLibrary::RenameDirectory(TEXT("/Engine/Tests"), TEXT("/Game/Tests")); },
			TEXT("Cannot rename '/Engine/Tests/': the engine's content is read-only.") },
		{ "folder in", [] { return UEditorAssetLibrary::RenameDirectory(TEXT("/Game/Data/"), TEXT("/Engine/Data/")); },
			TEXT("Cannot rename into '/Engine/Data/': the engine's content is read-only.") },
	};
	for (const auto& Case : Cases)
	{
		FTestLogCapture Log;
		EXPECT_FALSE(Case.Call()) << Case.Case;
		EXPECT_TRUE(Log.Contains(TEXT("LogEditorScripting"), ELogVerbosity::Warning, Case.Warning)) << Case.Case;
	}
	// After all the refusals, the engine asset is still the same object, the game asset was not
	// moved, and no file was written at the rename's target.
	EXPECT_EQ(UEditorAssetLibrary::LoadAsset(TEXT("/Engine/Tests/DT_Engine")), Asset);
	EXPECT_TRUE(UEditorAssetLibrary::DoesAssetExist(TEXT("/Game/Data/DT_Game")));
	EXPECT_FALSE(TestProject::Exists("Content/Data/DT_Moved.uasset"));
}

// A reference whose object name is its package's name, a quote and more reads as one with text
// after its closing quote, which is no asset path and says so, unless an object in memory or an
// asset the registry lists bears the path. Quotes in any other object name are part of it. A quote
// in the package part is refused by the package name's rule; plain paths stand as they are.
TEST_F(EditorAssetLibrary, AReferenceHoldsQuotesInItsPathOnlyWhereANameHoldsThem)
{
	// Three objects share one package: Pk carries the package's name, pk's has that name in other
	// case followed by a quote, and It's has a quote in a name that does not start with the
	// package's.
	MakeAsset(TEXT("/Game/Q/Pk"), TEXT("Pk"));
	MakeAsset(TEXT("/Game/Q/Pk"), TEXT("pk's"));
	// Saving writes the package so that, once it is unloaded, its objects are still found through
	// the registry.
	ASSERT_TRUE(UEditorAssetLibrary::SaveLoadedAsset(MakeAsset(TEXT("/Game/Q/Pk"), TEXT("It's"))));
	const TCHAR* NoReference = TEXT("Path should start with a '/'");
	// DataTable'/Game/Q/Pk.Pk'junk' has the object name Pk'junk, which is the package name plus a
	// quote, so it reads as /Game/Q/Pk.Pk followed by junk' and is refused. Pk.pk's has the same
	// shape, but an object bears that path, so it stands. Pk.Gone's does not start with Pk, so its
	// quote is part of the name, and the missing asset simply does not exist.
	const struct
	{
		const TCHAR* Text;
		bool bExists;
		// The reason of the Warning that the text is no asset path; none when null.
		const TCHAR* Refusal;
	} Cases[] = {
		{ TEXT("DataTable'/Game/Q/Pk.It's'"), true, nullptr },
		{ TEXT("'/Game/Q/Pk.It's'"), true, nullptr },
		{ TEXT("DataTable'/Game/Q/Pk.Pk'"), true, nullptr },
		{ TEXT("DataTable'/Game/Q/Pk.Pk'junk'"), false, NoReference },
		{ TEXT("'/Game/Q/Pk.Pk''"), false, NoReference },
		// The package's name is repeated as names compare, without case.
		{ TEXT("DataTable'/Game/Q/Pk.pk'junk'"), false, NoReference },
		{ TEXT("DataTable'/Game/Q/pk.PK''"), false, NoReference },
		{ TEXT("DataTable'/Game/Q/Pk.pk's'"), true, nullptr },
		{ TEXT("DataTable'/Game/Q/Pk.Gone's'"), false, nullptr },
		{ TEXT("DataTable'/Game/Q/Pk'junk'"), false, TEXT("Path may not contain '''") },
		{ TEXT("/Game/Q/Pk.Pk'junk"), false, nullptr },
	};
	// In memory, then listed by the registry only.
	for (const bool bLoaded : { true, false })
	{
		// The second pass repeats every case after the package is unloaded, with the same expected
		// answers.
		if (!bLoaded) { Unload(TEXT("/Game/Q/Pk")); }
		for (const auto& Case : Cases)
		{
			FTestLogCapture Log;
			EXPECT_EQ(UEditorAssetLibrary::DoesAssetExist(Case.Text), Case.bExists) << Case.Text << " " << bLoaded;
			// The expected warning is built from the case text and its reason, or is empty.
			// Joining every captured warning means any extra warning also fails the check.
			const FString Warning = Case.Refusal ? FString::Printf(TEXT("%s is not a valid asset path: %s"), Case.Text, Case.Refusal) : FString();
			EXPECT_EQ(FString::Join(Log.Texts(TEXT("LogEditorScripting"), ELogVerbosity::Warning), TEXT("\n")), Warning) << Case.Text << " " << bLoaded;
		}
	}
}
