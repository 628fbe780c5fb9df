#include "ReflectionFixture.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetToolsModule.h"
#include "AssetViewUtils.h"
#include "Misc/MessageDialog.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/UObjectHash.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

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
