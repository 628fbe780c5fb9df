#include "ReflectionFixture.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetToolsModule.h"
#include "AssetViewUtils.h"
#include "Misc/MessageDialog.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "TestFileFault.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/UObjectHash.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
	bool HasWarning(const FTestLogCapture& Log, const TCHAR* Category)
	{
		for (const FTestLogCapture::FLine& Line : Log.Lines)
		{
			if (Line.Category.Equals(Category) && Line.Verbosity == ELogVerbosity::Warning) { return true; }
		}
		return false;
	}

	// Assets of the fixture class on disk, with the registry and the asset tools as an editor has them.
	class AssetTools : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			TestProject::Reset();
			FMessageDialog::ResetStandIn();
			FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
		}

		void TearDown() override
		{
			CollectGarbage();
			FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
		}

		static IAssetTools& Tools() { return FAssetToolsModule::GetModule(); }
		static IAssetRegistry& Registry() { return FAssetRegistryModule::GetRegistry(); }

		static UReflectionFixture* Create(const FString& PackagePath, const FString& Name, UObject* Reference = nullptr)
		{
			UReflectionFixture* Asset = Cast<UReflectionFixture>(Tools().CreateAsset(Name, PackagePath, UReflectionFixture::StaticClass()));
			if (Asset) { Asset->ObjectValue = Reference; }
			return Asset;
		}

		static void Save(UObject* Asset)
		{
			FString Filename;
			ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(Asset->GetOutermost()->GetName(), Filename, FPackageName::GetAssetPackageExtension()));
			ASSERT_TRUE(UPackage::SavePackage(Asset->GetOutermost(), Asset, RF_Standalone, *Filename));
		}

		static bool OnDisk(const TCHAR* PackageName) { FString Filename; return FPackageName::FindPackageFile(PackageName, Filename); }

		static FString ContentFolder(const char* Relative) { return FString((TestProject::Root() / "Content" / Relative).string()); }

		static TArray<FString> Referencers(const TCHAR* PackageName)
		{
			TArray<FName> Found;
			Registry().GetReferencers(FName(PackageName), Found);
			TArray<FString> Result;
			for (FName Name : Found) { Result.Add(Name.ToString()); }
			return Result;
		}

		// Forgets every package in memory, as a restarted editor has none.
		static void ForgetPackages(std::initializer_list<const TCHAR*> PackageNames)
		{
			for (const TCHAR* Name : PackageNames)
			{
				if (UPackage* Package = FindPackage(nullptr, Name))
				{
					ForEachObjectWithOuter(Package, [](UObject* Object) { Object->ClearFlags(RF_Standalone); });
					Package->Rename(*MakeUniqueObjectName(nullptr, UPackage::StaticClass(), TEXT("/Temp/Forgotten")).ToString());
					Package->MarkAsGarbage();
				}
			}
			CollectGarbage();
		}
	};
}

TEST_F(AssetTools, CreatedAndDuplicatedAssetsAreInTheRegistryAndADuplicateCopiesItsInnerObjects)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	ASSERT_NE(Wood, nullptr);
	UReflectionFixture* Inner = NewObject<UReflectionFixture>(Wood, TEXT("Inner"));
	Wood->ObjectValue = Inner;
	Wood->IntValue = 5;
	EXPECT_TRUE(Wood->GetOutermost()->IsDirty());
	EXPECT_TRUE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Wood")).IsValid());

	UReflectionFixture* Copy = Cast<UReflectionFixture>(Tools().DuplicateAsset(TEXT("Oak"), TEXT("/Game/Materials/"), Wood));
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->GetPathName(), TEXT("/Game/Materials/Oak.Oak"));
	EXPECT_EQ(Copy->IntValue, 5);
	ASSERT_NE(Copy->ObjectValue, nullptr);
	EXPECT_EQ(Copy->ObjectValue->GetPathName(), TEXT("/Game/Materials/Oak.Oak:Inner"));
	EXPECT_TRUE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Oak.Oak")).IsValid());
}

TEST_F(AssetTools, BadNamesAndTakenNamesAreRefusedWithAWarning)
{
	FTestLogCapture Log;
	ASSERT_NE(Create(TEXT("/Game/Props"), TEXT("Crate")), nullptr);
	Save(FindObject<UObject>(nullptr, TEXT("/Game/Props/Crate.Crate")));
	struct FCase { const TCHAR* Path; const TCHAR* Name; };
	const FCase Cases[] = {
		{ TEXT("/Game/Props"), TEXT("Crate") },        // taken
		{ TEXT("/Game/../Secrets"), TEXT("Key") },     // climbs out of Content
		{ TEXT("/Game/Props"), TEXT("Bad:Name") },     // illegal character
		{ TEXT("/NoSuchRoot"), TEXT("Thing") },        // no mounted root
		{ TEXT("/Game/Props"), TEXT("") },             // empty name
	};
	for (const FCase& Case : Cases)
	{
		Log.Lines.Reset();
		EXPECT_EQ(Create(Case.Path, Case.Name), nullptr) << Case.Path << " " << Case.Name;
		EXPECT_TRUE(HasWarning(Log, TEXT("LogAssetTools"))) << Case.Path << " " << Case.Name;
	}
	UObject* Barrel = Create(TEXT("/Game/Props"), TEXT("Barrel"));
	EXPECT_FALSE(Tools().RenameAssets({ FAssetRenameData(Barrel, TEXT("/Game/Props"), TEXT("Crate")) }));
	EXPECT_EQ(Barrel->GetPathName(), TEXT("/Game/Props/Barrel.Barrel"));
}

TEST_F(AssetTools, RenamingASavedAssetMovesItsFileAndLeavesARedirectorThatReferencersLoadThrough)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	UReflectionFixture* Crate = Create(TEXT("/Game/Props"), TEXT("Crate"), Wood);
	Save(Wood);
	Save(Crate);

	ASSERT_TRUE(Tools().RenameAssets({ FAssetRenameData(Wood, TEXT("/Game/Moved"), TEXT("Oak")) }));
	EXPECT_EQ(Wood->GetPathName(), TEXT("/Game/Moved/Oak.Oak"));
	EXPECT_TRUE(OnDisk(TEXT("/Game/Moved/Oak")));
	EXPECT_TRUE(OnDisk(TEXT("/Game/Materials/Wood")));
	EXPECT_TRUE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Wood")).IsRedirector());
	EXPECT_EQ(Referencers(TEXT("/Game/Moved/Oak")), TArray<FString>{ TEXT("/Game/Materials/Wood") });

	ForgetPackages({ TEXT("/Game/Props/Crate"), TEXT("/Game/Materials/Wood"), TEXT("/Game/Moved/Oak") });
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Props/Crate.Crate"));
	ASSERT_NE(Loaded, nullptr);
	ASSERT_NE(Loaded->ObjectValue, nullptr);
	EXPECT_EQ(Loaded->ObjectValue->GetPathName(), TEXT("/Game/Moved/Oak.Oak"));
}

TEST_F(AssetTools, FixupSavesTheReferencersWithTheFinalTargetOfAChainAndDeletesTheRedirectors)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	UReflectionFixture* Crate = Create(TEXT("/Game/Props"), TEXT("Crate"), Wood);
	Save(Wood);
	Save(Crate);
	ASSERT_TRUE(Tools().RenameAssets({ FAssetRenameData(Wood, TEXT("/Game/Step"), TEXT("Wood")) }));
	ASSERT_TRUE(Tools().RenameAssets({ FAssetRenameData(Wood, TEXT("/Game/Final"), TEXT("Oak")) }));
	UObjectRedirector* First = FindObject<UObjectRedirector>(nullptr, TEXT("/Game/Materials/Wood.Wood"));
	ASSERT_NE(First, nullptr);

	Tools().FixupReferencers({ First });
	EXPECT_FALSE(OnDisk(TEXT("/Game/Materials/Wood")));
	EXPECT_FALSE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Wood")).IsValid());
	EXPECT_EQ(Referencers(TEXT("/Game/Final/Oak")), (TArray<FString>{ TEXT("/Game/Step/Wood"), TEXT("/Game/Props/Crate") }));
	EXPECT_TRUE(TestProject::ReadFile("Content/Props/Crate.uasset").Contains(TEXT("/Game/Final/Oak.Oak")));
}

// Soft references to the redirector, and to objects inside it, are pointed at the destination
// too, so nothing names the redirector any more and it goes.
TEST_F(AssetTools, FixupRewritesSoftPathsThatNameTheRedirector)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	UReflectionFixture* Crate = Create(TEXT("/Game/Props"), TEXT("Crate"));
	Crate->SoftValue = FSoftObjectPath(TEXT("/Game/Materials/Wood.Wood"));
	Crate->SoftPath = FSoftObjectPath(TEXT("/Game/Materials/Wood.Wood:Inner"));
	Save(Wood);
	Save(Crate);
	ASSERT_TRUE(Tools().RenameAssets({ FAssetRenameData(Wood, TEXT("/Game/Moved"), TEXT("Oak")) }));
	EXPECT_EQ(Referencers(TEXT("/Game/Materials/Wood")), TArray<FString>{ TEXT("/Game/Props/Crate") });

	Tools().FixupReferencers({ FindObject<UObjectRedirector>(nullptr, TEXT("/Game/Materials/Wood.Wood")) });
	EXPECT_FALSE(OnDisk(TEXT("/Game/Materials/Wood")));
	EXPECT_EQ(Crate->SoftValue.ToSoftObjectPath().ToString(), TEXT("/Game/Moved/Oak.Oak"));
	EXPECT_EQ(Crate->SoftPath.ToString(), TEXT("/Game/Moved/Oak.Oak:Inner"));
	EXPECT_EQ(Referencers(TEXT("/Game/Moved/Oak")), TArray<FString>{ TEXT("/Game/Props/Crate") });

	ForgetPackages({ TEXT("/Game/Props/Crate"), TEXT("/Game/Moved/Oak") });
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Props/Crate.Crate"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->SoftPath.ToString(), TEXT("/Game/Moved/Oak.Oak:Inner"));
	EXPECT_EQ(Loaded->SoftValue.ToSoftObjectPath().ToString(), TEXT("/Game/Moved/Oak.Oak"));
}

TEST_F(AssetTools, ARedirectorCycleIsLeftAloneWithAWarning)
{
	FTestLogCapture Log;
	UObjectRedirector* A = NewObject<UObjectRedirector>(CreatePackage(TEXT("/Game/Loop/A")), TEXT("A"), RF_Public | RF_Standalone);
	UObjectRedirector* B = NewObject<UObjectRedirector>(CreatePackage(TEXT("/Game/Loop/B")), TEXT("B"), RF_Public | RF_Standalone);
	A->DestinationObject = B;
	B->DestinationObject = A;
	Tools().FixupReferencers({ A });
	EXPECT_TRUE(HasWarning(Log, TEXT("LogAssetTools")));
	EXPECT_TRUE(IsValid(A));
}

TEST_F(AssetTools, DeleteAsksFirstWhenToldAndKeepsReferencedAssetsWhenNotAsked)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	UReflectionFixture* Crate = Create(TEXT("/Game/Props"), TEXT("Crate"), Wood);
	Save(Wood);
	Save(Crate);
	FTestLogCapture Log;

	EXPECT_EQ(ObjectTools::DeleteObjects({ Wood }, false), 0);
	EXPECT_TRUE(HasWarning(Log, TEXT("LogObjectTools")));
	EXPECT_TRUE(OnDisk(TEXT("/Game/Materials/Wood")));

	FMessageDialog::QueueAnswer(EAppReturnType::No);
	EXPECT_EQ(ObjectTools::DeleteObjects({ Wood }, true), 0);
	ASSERT_EQ(FMessageDialog::GetShownDialogs().Num(), 1);
	EXPECT_TRUE(FMessageDialog::GetShownDialogs()[0].Message.Contains(TEXT("referenced by /Game/Props/Crate")));
	EXPECT_TRUE(OnDisk(TEXT("/Game/Materials/Wood")));

	FMessageDialog::QueueAnswer(EAppReturnType::Yes);
	EXPECT_EQ(ObjectTools::DeleteObjects({ Wood }, true), 1);
	EXPECT_FALSE(OnDisk(TEXT("/Game/Materials/Wood")));
	EXPECT_FALSE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Wood")).IsValid());
	// The name is free again at once.
	EXPECT_NE(Create(TEXT("/Game/Materials"), TEXT("Wood")), nullptr);

	EXPECT_EQ(ObjectTools::DeleteAssets({ FAssetData(Crate) }, false), 1);
	EXPECT_FALSE(OnDisk(TEXT("/Game/Props/Crate")));
}

// The engine's content is read-only: no delete, asked, forced or not, and no move or new spelling
// takes its asset away; each refusal is one Warning, and nothing is offered for deletion.
TEST_F(AssetTools, TheEnginesContentIsNeverDeletedMovedOrRespelled)
{
	UReflectionFixture* Stone = NewObject<UReflectionFixture>(CreatePackage(TEXT("/Engine/Tests/Stone")), TEXT("Stone"), RF_Public | RF_Standalone);
	Registry().AssetCreated(Stone);
	const FString NotDeleted = TEXT("/Engine/Tests/Stone.Stone is not deleted: the engine's content is read-only");
	const struct
	{
		const char* Case;
		TFunction<bool()> Call;
		const TCHAR* Category;
		FString Warning;
	} Cases[] = {
		{ "delete", [Stone] { return ObjectTools::DeleteObjects({ Stone }, false) > 0; }, TEXT("LogObjectTools"), NotDeleted },
		{ "delete asked", [Stone] { return ObjectTools::DeleteObjects({ Stone }, true) > 0; }, TEXT("LogObjectTools"), NotDeleted },
		{ "delete by asset data", [Stone] { return ObjectTools::DeleteAssets({ FAssetData(Stone) }, false) > 0; }, TEXT("LogObjectTools"), NotDeleted },
		{ "forced delete", [Stone] { return ObjectTools::ForceDeleteObjects({ Stone }) > 0; }, TEXT("LogObjectTools"), NotDeleted },
		{ "move", [Stone] { return Tools().RenameAssets({ FAssetRenameData(Stone, TEXT("/Game/Tests"), TEXT("Stone")) }); }, TEXT("LogAssetTools"),
			TEXT("Cannot rename /Engine/Tests/Stone.Stone to /Game/Tests/Stone: the engine's content is read-only") },
		{ "respell", [Stone] { return Tools().RenameAssets({ FAssetRenameData(Stone, TEXT("/Engine/Tests"), TEXT("STONE")) }); }, TEXT("LogAssetTools"),
			TEXT("Cannot rename /Engine/Tests/Stone.Stone to /Engine/Tests/STONE: the engine's content is read-only") },
	};
	for (const auto& Case : Cases)
	{
		FTestLogCapture Log;
		EXPECT_FALSE(Case.Call()) << Case.Case;
		EXPECT_EQ(Log.Texts(Case.Category, ELogVerbosity::Warning), TArray<FString>({ Case.Warning })) << Case.Case;
		ASSERT_TRUE(IsValid(Stone)) << Case.Case;
		EXPECT_EQ(Stone->GetPathName(), TEXT("/Engine/Tests/Stone.Stone")) << Case.Case;
	}
	EXPECT_EQ(FMessageDialog::GetShownDialogs().Num(), 0);
	EXPECT_EQ(FindObject<UReflectionFixture>(nullptr, TEXT("/Engine/Tests/Stone.Stone")), Stone);
	EXPECT_TRUE(Registry().GetAssetByObjectPath(TEXT("/Engine/Tests/Stone.Stone")).IsValid());
	EXPECT_FALSE(Registry().GetAssetByObjectPath(TEXT("/Game/Tests/Stone.Stone")).IsValid());
}

// A rename whose files cannot be written is taken back whole: the asset is at its former path in
// memory, in the registry and on disk, nothing is left at the new path, and the rename can be
// done again once the disk allows it.
TEST_F(AssetTools, ARenameWhoseFilesCannotBeWrittenIsUndone)
{
	struct FCase { const char* What; const TCHAR* NewName; const char* FaultyFolder; EFileSystemFault Fault; };
	const FString TooLong = FString::ChrN(300, TEXT('L'));
	const FCase Cases[] = {
		{ "a name too long for the file system", *TooLong, "", EFileSystemFault::None },
		{ "a full disk at the new path", TEXT("Oak"), "Moved", EFileSystemFault::Full },
		{ "a read-only former folder", TEXT("Oak"), "Materials", EFileSystemFault::ReadOnly },
	};
	for (const FCase& Case : Cases)
	{
		TestProject::Reset();
		FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
		UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
		UReflectionFixture* Crate = Create(TEXT("/Game/Props"), TEXT("Crate"), Wood);
		Wood->IntValue = 17;
		Save(Wood);
		Save(Crate);
		const FString Former = TestProject::ReadFile("Content/Materials/Wood.uasset");
		const FString NewPackage = FString(TEXT("/Game/Moved/")) + Case.NewName;
		{
			const FTestFileFault Faulty(ContentFolder(Case.FaultyFolder), Case.Fault);
			FTestLogCapture Log;
			EXPECT_FALSE(Tools().RenameAssets({ FAssetRenameData(Wood, TEXT("/Game/Moved"), Case.NewName) })) << Case.What;
			EXPECT_TRUE(HasWarning(Log, TEXT("LogAssetTools"))) << Case.What;
		}
		EXPECT_EQ(Wood->GetPathName(), TEXT("/Game/Materials/Wood.Wood")) << Case.What;
		EXPECT_EQ(FindObject<UObjectRedirector>(nullptr, TEXT("/Game/Materials/Wood.Wood")), nullptr) << Case.What;
		EXPECT_EQ(FindPackage(nullptr, *NewPackage), nullptr) << Case.What;
		EXPECT_FALSE(Registry().GetAssetByObjectPath(FName(*(NewPackage + TEXT(".") + Case.NewName))).IsValid()) << Case.What;
		const FAssetData Kept = Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Wood"));
		EXPECT_TRUE(Kept.IsValid() && !Kept.IsRedirector()) << Case.What;
		EXPECT_EQ(Referencers(TEXT("/Game/Materials/Wood")), TArray<FString>{ TEXT("/Game/Props/Crate") }) << Case.What;
		EXPECT_EQ(TestProject::ReadFile("Content/Materials/Wood.uasset"), Former) << Case.What;
		EXPECT_FALSE(TestProject::Exists("Content/Moved/Oak.uasset")) << Case.What;

		ASSERT_TRUE(Tools().RenameAssets({ FAssetRenameData(Wood, TEXT("/Game/Moved"), TEXT("Oak")) })) << Case.What;
		EXPECT_TRUE(OnDisk(TEXT("/Game/Moved/Oak"))) << Case.What;
		EXPECT_TRUE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Wood")).IsRedirector()) << Case.What;
		ForgetPackages({ TEXT("/Game/Props/Crate"), TEXT("/Game/Materials/Wood"), TEXT("/Game/Moved/Oak") });
		UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Props/Crate.Crate"));
		ASSERT_NE(Loaded, nullptr) << Case.What;
		ASSERT_NE(Loaded->ObjectValue, nullptr) << Case.What;
		EXPECT_EQ(Loaded->ObjectValue->GetPathName(), TEXT("/Game/Moved/Oak.Oak")) << Case.What;
		EXPECT_EQ(Cast<UReflectionFixture>(Loaded->ObjectValue)->IntValue, 17) << Case.What;
		ForgetPackages({ TEXT("/Game/Props/Crate"), TEXT("/Game/Materials/Wood"), TEXT("/Game/Moved/Oak") });
	}
}

// A redirector in memory whose package file still holds the asset itself (as a move whose save
// failed once left it) is kept by the fix-up, and so is the file.
TEST_F(AssetTools, FixupKeepsAFileThatHoldsNoRedirector)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	Wood->IntValue = 17;
	Save(Wood);
	const FString Former = TestProject::ReadFile("Content/Materials/Wood.uasset");
	UPackage* Moved = CreatePackage(TEXT("/Game/Moved/Oak"));
	Wood->Rename(TEXT("Oak"), Moved);
	UObjectRedirector* Stale = NewObject<UObjectRedirector>(FindPackage(nullptr, TEXT("/Game/Materials/Wood")), TEXT("Wood"), RF_Public | RF_Standalone);
	Stale->DestinationObject = Wood;
	FTestLogCapture Log;

	Tools().FixupReferencers({ Stale });
	EXPECT_TRUE(HasWarning(Log, TEXT("LogAssetTools")));
	EXPECT_TRUE(IsValid(Stale));
	EXPECT_EQ(TestProject::ReadFile("Content/Materials/Wood.uasset"), Former);
}

// In a read-only folder nothing is deleted: the delete and the fix-up (whose referencer cannot be
// saved) leave the asset and the redirector in memory, in the registry and on disk, and say so;
// the referencer that could not be saved is left dirty, so that a later save writes it.
TEST_F(AssetTools, NothingIsDeletedFromAReadOnlyFolder)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	UReflectionFixture* Lamp = Create(TEXT("/Game/Materials"), TEXT("Lamp"));
	UReflectionFixture* Shade = Create(TEXT("/Game/Materials"), TEXT("Shade"), Lamp);
	Save(Wood);
	Save(Lamp);
	Save(Shade);
	ASSERT_TRUE(Tools().RenameAssets({ FAssetRenameData(Lamp, TEXT("/Game/Moved"), TEXT("Lamp")) }));
	UObjectRedirector* Redirector = FindObject<UObjectRedirector>(nullptr, TEXT("/Game/Materials/Lamp.Lamp"));
	ASSERT_NE(Redirector, nullptr);
	const FString ShadeFile = TestProject::ReadFile("Content/Materials/Shade.uasset");
	const FTestFileFault ReadOnly(ContentFolder("Materials"), EFileSystemFault::ReadOnly);
	FTestLogCapture Log;

	EXPECT_EQ(ObjectTools::DeleteObjects({ Wood }, false), 0);
	EXPECT_TRUE(HasWarning(Log, TEXT("LogObjectTools")));
	EXPECT_TRUE(IsValid(Wood));
	EXPECT_TRUE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Wood")).IsValid());
	EXPECT_TRUE(OnDisk(TEXT("/Game/Materials/Wood")));

	Tools().FixupReferencers({ Redirector });
	EXPECT_TRUE(IsValid(Redirector));
	EXPECT_TRUE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Lamp.Lamp")).IsRedirector());
	EXPECT_TRUE(OnDisk(TEXT("/Game/Materials/Lamp")));
	EXPECT_TRUE(Shade->GetOutermost()->IsDirty());
	EXPECT_EQ(TestProject::ReadFile("Content/Materials/Shade.uasset"), ShadeFile);
}

// Deleting one asset of a package that holds two saves the package without it, for good.
TEST_F(AssetTools, DeletingOneOfTwoAssetsOfAPackageSavesThePackageWithoutIt)
{
	UReflectionFixture* Wood = Create(TEXT("/Game/Materials"), TEXT("Wood"));
	UReflectionFixture* Bark = NewObject<UReflectionFixture>(Wood->GetOutermost(), TEXT("Bark"), RF_Public | RF_Standalone);
	Registry().AssetCreated(Bark);
	Wood->IntValue = 17;
	Save(Wood);

	EXPECT_EQ(ObjectTools::DeleteObjects({ Bark }, false), 1);
	EXPECT_FALSE(Registry().GetAssetByObjectPath(TEXT("/Game/Materials/Wood.Bark")).IsValid());
	EXPECT_FALSE(TestProject::ReadFile("Content/Materials/Wood.uasset").Contains(TEXT("Bark")));
	ForgetPackages({ TEXT("/Game/Materials/Wood") });
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Materials/Wood.Wood"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->IntValue, 17);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Materials/Wood.Bark")), nullptr);
}

TEST_F(AssetTools, LoadingManyAssetsAsksFirstWhenAllowed)
{
	TArray<FString> Paths;
	for (int32 Index = 0; Index <= AssetViewUtils::NumObjectsToLoadBeforeWarning; ++Index)
	{
		const FString Name = FString::Printf(TEXT("Asset%d"), Index);
		Save(Create(TEXT("/Game/Many"), Name));
		Paths.Add(FString::Printf(TEXT("/Game/Many/%s.%s"), *Name, *Name));
	}
	TArray<FString> Names;
	for (const FString& Path : Paths) { Names.Add(FPackageName::ObjectPathToPackageName(Path)); }
	for (const FString& Name : Names) { ForgetPackages({ *Name }); }

	TArray<UObject*> Loaded;
	FMessageDialog::QueueAnswer(EAppReturnType::No);
	EXPECT_FALSE(AssetViewUtils::LoadAssetsIfNeeded(Paths, Loaded, true));
	EXPECT_EQ(Loaded.Num(), 0);
	EXPECT_TRUE(AssetViewUtils::LoadAssetsIfNeeded(Paths, Loaded, false));
	EXPECT_EQ(Loaded.Num(), Paths.Num());
	EXPECT_EQ(FMessageDialog::GetShownDialogs().Num(), 1);
}

TEST_F(AssetTools, DiffsAreRecordedForTheStandIn)
{
	UObject* A = Create(TEXT("/Game/Diff"), TEXT("A"));
	UObject* B = Create(TEXT("/Game/Diff"), TEXT("B"));
	Tools().DiffAssets(A, B, FRevisionInfo::InvalidRevision(), FRevisionInfo::InvalidRevision());
	ASSERT_GE(Tools().GetOpenedDiffs().Num(), 1);
	EXPECT_EQ(Tools().GetOpenedDiffs().Last().Key, TEXT("/Game/Diff/A.A"));
	EXPECT_EQ(Tools().GetOpenedDiffs().Last().Value, TEXT("/Game/Diff/B.B"));
}

// A rename that changes only the case of some letters renames: the object, its package, its file
// and its registry entry take the new spelling, and no redirector is left at the former path
// (which names the asset still). An asset not yet saved is renamed in memory.
TEST_F(AssetTools, ACaseOnlyRenameRespellsTheAssetItsFileAndItsRegistryEntry)
{
	UReflectionFixture* Chair = Create(TEXT("/Game/Props"), TEXT("Chair"));
	UReflectionFixture* Stool = Create(TEXT("/Game/Props"), TEXT("Stool"));
	Chair->IntValue = 7;
	Save(Chair);

	ASSERT_TRUE(Tools().RenameAssets({ FAssetRenameData(Chair, TEXT("/Game/Props"), TEXT("chair")), FAssetRenameData(Stool, TEXT("/Game/Props/"), TEXT("STOOL")) }));
	EXPECT_EQ(Chair->GetPathName().ToStd(), "/Game/Props/chair.chair");
	EXPECT_EQ(Stool->GetPathName().ToStd(), "/Game/Props/STOOL.STOOL");
	EXPECT_EQ(Registry().GetAssetByObjectPath(TEXT("/Game/Props/Chair.Chair")).ObjectPath.ToString().ToStd(), "/Game/Props/chair.chair");
	EXPECT_EQ(Registry().GetAssetByObjectPath(TEXT("/Game/Props/stool.stool")).PackageName.ToString().ToStd(), "/Game/Props/STOOL");
	TArray<UObject*> Redirectors;
	GetObjectsOfClass(UObjectRedirector::StaticClass(), Redirectors);
	EXPECT_EQ(Redirectors.Num(), 0);
	std::vector<std::string> Files;
	for (const auto& Entry : std::filesystem::directory_iterator(TestProject::Root() / "Content" / "Props")) { Files.push_back(Entry.path().filename().string()); }
	EXPECT_EQ(Files, std::vector<std::string>{ "chair.uasset" });
	EXPECT_FALSE(Chair->GetOutermost()->IsDirty());

	ForgetPackages({ TEXT("/Game/Props/chair"), TEXT("/Game/Props/STOOL") });
	UReflectionFixture* Loaded = LoadObject<UReflectionFixture>(nullptr, TEXT("/Game/Props/chair.chair"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetPathName().ToStd(), "/Game/Props/chair.chair");
	EXPECT_EQ(Loaded->IntValue, 7);
}

// Where the file cannot take the new spelling, a case-only rename says False with a Warning and
// leaves the names, the file and the registry entry as they were.
TEST_F(AssetTools, ACaseOnlyRenameTheDiskCannotDoChangesNothing)
{
	struct FCase { const char* What; const char* TakenFile; EFileSystemFault Fault; };
	const FCase Cases[] = {
		{ "a read-only folder", nullptr, EFileSystemFault::ReadOnly },
		{ "another file with the new spelling", "Content/Props/chair.uasset", EFileSystemFault::None },
	};
	for (const FCase& Case : Cases)
	{
		TestProject::Reset();
		FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
		UReflectionFixture* Chair = Create(TEXT("/Game/Props"), TEXT("Chair"));
		Save(Chair);
		const FString Former = TestProject::ReadFile("Content/Props/Chair.uasset");
		if (Case.TakenFile) { TestProject::WriteFile(Case.TakenFile, TEXT("not mine")); }
		{
			const FTestFileFault Faulty(ContentFolder("Props"), Case.Fault);
			FTestLogCapture Log;
			EXPECT_FALSE(Tools().RenameAssets({ FAssetRenameData(Chair, TEXT("/Game/Props"), TEXT("chair")) })) << Case.What;
			EXPECT_TRUE(HasWarning(Log, TEXT("LogAssetTools"))) << Case.What;
		}
		EXPECT_EQ(Chair->GetPathName().ToStd(), "/Game/Props/Chair.Chair") << Case.What;
		EXPECT_EQ(Registry().GetAssetByObjectPath(TEXT("/Game/Props/Chair.Chair")).ObjectPath.ToString().ToStd(), "/Game/Props/Chair.Chair") << Case.What;
		EXPECT_EQ(TestProject::ReadFile("Content/Props/Chair.uasset"), Former) << Case.What;
		if (Case.TakenFile) { EXPECT_EQ(TestProject::ReadFile(Case.TakenFile).ToStd(), "not mine") << Case.What; }
		ForgetPackages({ TEXT("/Game/Props/Chair") });
	}
}
