// Long package names, whether a package exists, and loading a package's main asset by its name.
#include "Misc/PackageName.h"
#include "Engine/Blueprint.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "TestLogCapture.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
	// A project folder of its own under /tmp for the life of the object.
	class FScopedProjectDir
	{
	public:
		FScopedProjectDir()
			: Saved(FPaths::ProjectDir())
			, Directory(FString::Printf(TEXT("/tmp/kestrix-packagename-%d/"), (int32)getpid()))
		{
			IFileManager::Get().MakeDirectory(*Directory, true);
			FPaths::SetProjectDir(Directory);
		}
		~FScopedProjectDir()
		{
			FPaths::SetProjectDir(Saved);
			IFileManager::Get().DeleteDirectory(*Directory, false, true);
		}

	private:
		FString Saved;
		FString Directory;
	};
}

TEST(PackageName, ShortNamesAndFilesOfLongPackageNames)
{
	EXPECT_EQ(FPackageName::GetShortName(TEXT("/Game/KX/MimicTools/BP_ToolData")).ToStd(), "BP_ToolData");
	EXPECT_EQ(FPackageName::GetShortName(TEXT("/Game/Maps/Level.Level:PersistentLevel")).ToStd(), "PersistentLevel");
	EXPECT_EQ(FPackageName::GetShortName(TEXT("Plain")).ToStd(), "Plain");

	FScopedProjectDir Project;
	FString Filename;
	ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Game/KX/BP_ToolData"), Filename, TEXT(".uasset")));
	EXPECT_EQ(Filename, FPaths::ProjectContentDir() + TEXT("KX/BP_ToolData.uasset"));
	EXPECT_FALSE(FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Engine/Basic"), Filename));
}

TEST(PackageName, APackageExistsInMemoryOrAsAFile)
{
	FScopedProjectDir Project;
	EXPECT_FALSE(FPackageName::DoesPackageExist(FString()));
	EXPECT_FALSE(FPackageName::DoesPackageExist(TEXT("/Game/Exists/Nowhere")));

	CreatePackage(TEXT("/Game/Exists/InMemory"))->AddToRoot();
	EXPECT_TRUE(FPackageName::DoesPackageExist(TEXT("/Game/Exists/InMemory")));

	IFileManager::Get().MakeDirectory(*(FPaths::ProjectContentDir() + TEXT("Exists")), true);
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("asset"), *(FPaths::ProjectContentDir() + TEXT("Exists/OnDisk.uasset"))));
	FString Filename;
	EXPECT_TRUE(FPackageName::DoesPackageExist(TEXT("/Game/Exists/OnDisk"), &Filename));
	EXPECT_EQ(Filename, FPaths::ProjectContentDir() + TEXT("Exists/OnDisk.uasset"));

	// Package names compare without case, so a name spelled otherwise finds the file too.
	EXPECT_TRUE(FPackageName::DoesPackageExist(TEXT("/Game/Exists/ONDISK"), &Filename));
	EXPECT_EQ(Filename.ToStd(), (FPaths::ProjectContentDir() + TEXT("Exists/OnDisk.uasset")).ToStd());

	FTestLogCapture Log;
	EXPECT_EQ(StaticLoadObject(UBlueprint::StaticClass(), nullptr, TEXT("/Game/Exists/OnDisk")), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogPackageStore")), 1) << "a file that is no package file is reported";
}

TEST(PackageName, LoadingByPackageNameFindsTheMainAssetOfTheSameShortName)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/BP_MainAsset"));
	Package->AddToRoot();
	UBlueprint* Blueprint = NewObject<UBlueprint>(Package, TEXT("BP_MainAsset"), RF_Public | RF_Standalone);
	NewObject<UBlueprint>(Package, TEXT("BP_Other"), RF_Public | RF_Standalone);

	EXPECT_EQ(StaticLoadObject(UBlueprint::StaticClass(), nullptr, TEXT("/Game/Tests/BP_MainAsset")), Blueprint);
	EXPECT_EQ(LoadObject<UBlueprint>(nullptr, TEXT("/Game/Tests/BP_MainAsset.BP_MainAsset")), Blueprint);
	EXPECT_EQ(StaticLoadObject(UPackage::StaticClass(), nullptr, TEXT("/Game/Tests/BP_MainAsset")), Package);
	FTestLogCapture Log;
	EXPECT_EQ(StaticLoadObject(UBlueprint::StaticClass(), nullptr, TEXT("/Game/Tests/BP_Other")), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogUObjectGlobals")), 1);
}

// A reference ("Class'path'") stands for the path inside its quotes, whether the class is named by
// its short name or its path and the path is a package name or an object path. A text is a
// reference only as a whole: a class name before the first quote and the closing quote last, the
// path everything between, quotes included. Any other text, a path ending in a name holding
// quotes among them, is a path as it stands.
TEST(PackageName, AReferenceStandsForThePathInsideItsQuotes)
{
	const struct
	{
		const TCHAR* Text;
		const TCHAR* Path;
	} Cases[] = {
		{ TEXT("StaticMesh'/Engine/BasicShapes/Cube.Cube'"), TEXT("/Engine/BasicShapes/Cube.Cube") },
		{ TEXT("StaticMesh'/Engine/BasicShapes/Cube'"), TEXT("/Engine/BasicShapes/Cube") },
		{ TEXT("/Script/Engine.StaticMesh'/Game/Props/Crate.Crate'"), TEXT("/Game/Props/Crate.Crate") },
		{ TEXT("Blueprint'/Game/Tests/BP_MainAsset.BP_MainAsset:Inner'"), TEXT("/Game/Tests/BP_MainAsset.BP_MainAsset:Inner") },
		{ TEXT("''"), TEXT("") },
		{ TEXT("/Game/Props/Crate.Crate"), TEXT("/Game/Props/Crate.Crate") },
		{ TEXT("/Game/Props/Crate"), TEXT("/Game/Props/Crate") },
		{ TEXT("StaticMesh'/Game/Props/Crate"), TEXT("StaticMesh'/Game/Props/Crate") },
		{ TEXT("/Game/Props/Crate'"), TEXT("/Game/Props/Crate'") },
		{ TEXT("'"), TEXT("'") },
		{ TEXT(""), TEXT("") },
		{ TEXT("'/Game/Props/Crate.Crate'"), TEXT("/Game/Props/Crate.Crate") },
		{ TEXT("C'x'"), TEXT("x") },
		{ TEXT("/Game/Odd/Pack.Odd'Name'"), TEXT("/Game/Odd/Pack.Odd'Name'") },
		{ TEXT("/Temp/Map.Map:PersistentLevel.Crate.C'x'"), TEXT("/Temp/Map.Map:PersistentLevel.Crate.C'x'") },
		{ TEXT("Material'/Game/Q/Pk.It's'"), TEXT("/Game/Q/Pk.It's") },
		{ TEXT("'/Game/Q/Pk.It's'"), TEXT("/Game/Q/Pk.It's") },
		{ TEXT("Material'/Game/Q/Pk.Odd'Name''"), TEXT("/Game/Q/Pk.Odd'Name'") },
		{ TEXT("/Script/Engine.Material'/Game/Q/Pk.Odd'Name''"), TEXT("/Game/Q/Pk.Odd'Name'") },
		{ TEXT("''''"), TEXT("''") },
		{ TEXT("Blueprint'/Game/A/D3.D3'junk'"), TEXT("/Game/A/D3.D3'junk") },
		{ TEXT("Blueprint'/Game/A/D3.D3''"), TEXT("/Game/A/D3.D3'") },
		{ TEXT("Blue print'/Game/A/D3.D3'"), TEXT("Blue print'/Game/A/D3.D3'") },
		{ TEXT("/Script/Engine'/Game/A/D3.D3'"), TEXT("/Script/Engine'/Game/A/D3.D3'") },
		{ TEXT("/Script/Engine.Static.Mesh'/Game/A/D3.D3'"), TEXT("/Script/Engine.Static.Mesh'/Game/A/D3.D3'") },
		{ TEXT("/Game/Engine.StaticMesh'/Game/A/D3.D3'"), TEXT("/Game/Engine.StaticMesh'/Game/A/D3.D3'") },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FPackageName::ExportTextPathToObjectPath(Case.Text), FString(Case.Path)) << Case.Text;
	}
}

TEST(PackageName, ObjectsAreFoundAndLoadedByTheirReferences)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/BP_Referenced"));
	Package->AddToRoot();
	UBlueprint* Blueprint = NewObject<UBlueprint>(Package, TEXT("BP_Referenced"), RF_Public | RF_Standalone);
	UBlueprint* Quoted = NewObject<UBlueprint>(Package, TEXT("It's"), RF_Public | RF_Standalone);
	const struct
	{
		const TCHAR* Reference;
		UBlueprint* Object;
	} Cases[] = {
		{ TEXT("Blueprint'/Game/Tests/BP_Referenced.BP_Referenced'"), Blueprint },
		{ TEXT("/Script/Engine.Blueprint'/Game/Tests/BP_Referenced.BP_Referenced'"), Blueprint },
		{ TEXT("Blueprint'/Game/Tests/BP_Referenced.It's'"), Quoted },
		{ TEXT("'/Game/Tests/BP_Referenced.It's'"), Quoted },
		// The path inside a reference is looked up as it stands, never read as a reference again.
		{ TEXT("'/Script/Engine.Blueprint'/Game/Tests/BP_Referenced.BP_Referenced''"), nullptr },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(StaticFindObject(UBlueprint::StaticClass(), nullptr, Case.Reference), Case.Object) << Case.Reference;
		EXPECT_EQ(StaticLoadObject(UBlueprint::StaticClass(), nullptr, Case.Reference), Case.Object) << Case.Reference;
	}
	EXPECT_EQ(StaticLoadObject(UBlueprint::StaticClass(), nullptr, TEXT("Blueprint'/Game/Tests/BP_Referenced'")), Blueprint);
}

// A package saves to the file it has; a new one to a ".umap" when it holds a map, else a ".uasset".
TEST(PackageName, APackageSavesToItsOwnFileOrOneOfItsKind)
{
	FScopedProjectDir Project;
	const FString Content = FPaths::ProjectContentDir();
	UPackage* Asset = CreatePackage(TEXT("/Game/Kinds/Asset"));
	UPackage* Map = CreatePackage(TEXT("/Game/Kinds/Map"));
	Map->SetPackageFlags(PKG_ContainsMap);
	FString Filename;
	ASSERT_TRUE(FPackageName::GetPackageSaveFilename(Asset, Filename));
	EXPECT_EQ(Filename, Content + TEXT("Kinds/Asset.uasset"));
	ASSERT_TRUE(FPackageName::GetPackageSaveFilename(Map, Filename));
	EXPECT_EQ(Filename, Content + TEXT("Kinds/Map.umap"));

	IFileManager::Get().MakeDirectory(*(Content + TEXT("Kinds")), true);
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("old"), *(Content + TEXT("Kinds/Asset.umap"))));
	ASSERT_TRUE(FPackageName::GetPackageSaveFilename(Asset, Filename));
	EXPECT_EQ(Filename, Content + TEXT("Kinds/Asset.umap")) << "the file it has wins";
	EXPECT_FALSE(FPackageName::GetPackageSaveFilename(nullptr, Filename));
	FTestLogCapture Log;
	EXPECT_FALSE(FPackageName::GetPackageSaveFilename(CreatePackage(nullptr), Filename)) << "an untitled package has no file";
}
