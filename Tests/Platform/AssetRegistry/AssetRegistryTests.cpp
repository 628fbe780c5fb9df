#include "ReflectionFixture.h"
#include "AssetRegistryImpl.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "TestLogCapture.h"
#include "TestProject.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"
#include "UObject/UObjectHash.h"
#include <gtest/gtest.h>

using namespace UE::AssetRegistry;

namespace
{
	class AssetRegistry : public ::testing::Test
	{
	protected:
		void SetUp() override { TestProject::Reset(); }
		void TearDown() override { FModuleManager::Get().UnloadModule(TEXT("AssetRegistry")); }

		template <typename T> static T* MakeAsset(const TCHAR* PackageName)
		{
			UPackage* Package = CreatePackage(PackageName);
			return NewObject<T>(Package, FName(*FPackageName::GetShortName(PackageName)), RF_Public | RF_Standalone);
		}

		static void Save(UObject* Asset)
		{
			UPackage* Package = Asset->GetOutermost();
			FString Filename;
			ASSERT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension()));
			ASSERT_TRUE(UPackage::SavePackage(Package, Asset, RF_Standalone, *Filename));
		}

		// A fresh registry, as at the start of the editor.
		static IAssetRegistry& Restart()
		{
			FModuleManager::Get().UnloadModule(TEXT("AssetRegistry"));
			return FAssetRegistryModule::GetRegistry();
		}

		static TArray<FString> ObjectPaths(const TArray<FAssetData>& Assets)
		{
			TArray<FString> Paths;
			for (const FAssetData& Asset : Assets) { Paths.Add(Asset.ObjectPath.ToString()); }
			return Paths;
		}

		static TArray<FString> Strings(const TArray<FName>& Names)
		{
			TArray<FString> Result;
			for (FName Name : Names) { Result.Add(Name.ToString()); }
			return Result;
		}
	};

}

TEST_F(AssetRegistry, AStartScanFindsSavedAssetsByPackagePathAndClass)
{
	UReflectionFixture* Plank = MakeAsset<UReflectionFixture>(TEXT("/Game/Props/Wood/Plank"));
	UReflectionFixture* Crate = MakeAsset<UReflectionFixture>(TEXT("/Game/Props/Crate"));
	UReflectionFixtureBase* Base = MakeAsset<UReflectionFixtureBase>(TEXT("/Game/Base"));
	Crate->ObjectValue = Plank;
	Crate->SoftValue = FSoftObjectPath(TEXT("/Game/Base.Base"));
	NewObject<UReflectionFixtureBase>(Crate, TEXT("Inner"));
	Save(Plank);
	Save(Crate);
	Save(Base);
	TestProject::WriteFile("Content/Props/Broken.uasset", TEXT("KestrixPackage 1\nPackage \"/Game/Props/Broken\"\nBegin Object"));
	FTestLogCapture Log;
	IAssetRegistry& Registry = Restart();
	EXPECT_EQ(Log.CountInCategory(TEXT("LogAssetRegistry")), 1) << "the broken file is reported and left out";

	const auto Filter = [](TArray<FName> Paths, TArray<FName> Classes, bool bRecursivePaths, bool bRecursiveClasses)
	{
		FARFilter Result;
		Result.PackagePaths = Paths;
		Result.ClassNames = Classes;
		Result.bRecursivePaths = bRecursivePaths;
		Result.bRecursiveClasses = bRecursiveClasses;
		return Result;
	};
	const struct
	{
		const char* Case;
		FARFilter Filter;
		TArray<FString> Expected;
	} Cases[] = {
		{ "one folder", Filter({ TEXT("/Game/Props") }, {}, false, false), { TEXT("/Game/Props/Crate.Crate") } },
		{ "folder and sub-folders", Filter({ TEXT("/Game/Props") }, {}, true, false), { TEXT("/Game/Props/Crate.Crate"), TEXT("/Game/Props/Wood/Plank.Plank") } },
		{ "a folder's name is not a prefix", Filter({ TEXT("/Game/Prop") }, {}, true, false), {} },
		{ "class", Filter({}, { TEXT("ReflectionFixtureBase") }, false, false), { TEXT("/Game/Base.Base") } },
		{ "class and derived classes", Filter({}, { TEXT("ReflectionFixtureBase") }, false, true), { TEXT("/Game/Props/Wood/Plank.Plank"), TEXT("/Game/Props/Crate.Crate"), TEXT("/Game/Base.Base") } },
		{ "folder and class", Filter({ TEXT("/Game") }, { TEXT("ReflectionFixture") }, true, false), { TEXT("/Game/Props/Wood/Plank.Plank"), TEXT("/Game/Props/Crate.Crate") } },
		{ "everything", FARFilter(), { TEXT("/Game/Base.Base"), TEXT("/Game/Props/Crate.Crate"), TEXT("/Game/Props/Wood/Plank.Plank") } },
	};
	for (const auto& Case : Cases)
	{
		TArray<FAssetData> Found;
		Registry.GetAssets(Case.Filter, Found);
		TArray<FString> Paths = ObjectPaths(Found);
		TArray<FString> Expected = Case.Expected;
		Paths.Sort();
		Expected.Sort();
		EXPECT_EQ(Paths, Expected) << Case.Case;
	}

	TArray<FAssetData> InPackage;
	EXPECT_TRUE(Registry.GetAssetsByPackageName(TEXT("/Game/Props/Crate"), InPackage));
	ASSERT_EQ(InPackage.Num(), 1) << "objects inside an asset are not assets";
	EXPECT_EQ(InPackage[0].AssetClass, FName(TEXT("ReflectionFixture")));
	EXPECT_EQ(InPackage[0].PackagePath, FName(TEXT("/Game/Props")));
	EXPECT_EQ(InPackage[0].GetAsset(), Crate);
	EXPECT_EQ(Registry.GetAssetByObjectPath(TEXT("/Game/Base.Base")).AssetName, FName(TEXT("Base")));
	TArray<FString> SubPaths;
	Registry.GetSubPaths(TEXT("/Game"), SubPaths, true);
	EXPECT_EQ(SubPaths, (TArray<FString>{ TEXT("/Game/Props"), TEXT("/Game/Props/Wood") }));
}

TEST_F(AssetRegistry, DependencyEdgesComeFromSavedReferences)
{
	UReflectionFixture* Plank = MakeAsset<UReflectionFixture>(TEXT("/Game/Plank"));
	UReflectionFixture* Crate = MakeAsset<UReflectionFixture>(TEXT("/Game/Crate"));
	UReflectionFixture* Shelf = MakeAsset<UReflectionFixture>(TEXT("/Game/Shelf"));
	Crate->ObjectList = { Plank };
	Crate->SoftPath = FSoftObjectPath(TEXT("/Game/Shelf.Shelf"));
	Shelf->Point.Target = Plank;
	for (UObject* Asset : { (UObject*)Plank, (UObject*)Crate, (UObject*)Shelf }) { Save(Asset); }
	IAssetRegistry& Registry = Restart();

	FDependencyQuery HardOnly;
	HardOnly.Required = EDependencyProperty::Hard;
	FDependencyQuery SoftOnly;
	SoftOnly.Excluded = EDependencyProperty::Hard;
	const struct
	{
		const TCHAR* Package;
		bool bReferencers;
		EDependencyCategory Category;
		FDependencyQuery Query;
		TArray<FString> Expected;
	} Cases[] = {
		{ TEXT("/Game/Crate"), false, EDependencyCategory::Package, {}, { TEXT("/Game/Plank"), TEXT("/Game/Shelf") } },
		{ TEXT("/Game/Crate"), false, EDependencyCategory::Package, HardOnly, { TEXT("/Game/Plank") } },
		{ TEXT("/Game/Crate"), false, EDependencyCategory::Package, SoftOnly, { TEXT("/Game/Shelf") } },
		{ TEXT("/Game/Crate"), false, EDependencyCategory::Manage, {}, {} },
		{ TEXT("/Game/Plank"), true, EDependencyCategory::All, {}, { TEXT("/Game/Crate"), TEXT("/Game/Shelf") } },
		{ TEXT("/Game/Shelf"), true, EDependencyCategory::All, HardOnly, {} },
		{ TEXT("/Game/Plank"), false, EDependencyCategory::All, {}, {} },
	};
	for (const auto& Case : Cases)
	{
		TArray<FName> Found;
		if (Case.bReferencers) { Registry.GetReferencers(Case.Package, Found, Case.Category, Case.Query); }
		else { Registry.GetDependencies(Case.Package, Found, Case.Category, Case.Query); }
		EXPECT_EQ(Strings(Found), Case.Expected) << Case.Package << (Case.bReferencers ? " referencers" : " dependencies");
	}
}

TEST_F(AssetRegistry, FollowsCreateSaveRenameAndDelete)
{
	IAssetRegistry& Registry = Restart();
	UReflectionFixture* Lamp = MakeAsset<UReflectionFixture>(TEXT("/Game/Lamp"));
	UReflectionFixture* Bulb = MakeAsset<UReflectionFixture>(TEXT("/Game/Bulb"));
	Registry.AssetCreated(Lamp);
	EXPECT_TRUE(Registry.GetAssetByObjectPath(TEXT("/Game/Lamp.Lamp")).IsValid()) << "created";

	Lamp->ObjectValue = Bulb;
	Save(Bulb);
	Save(Lamp);
	TArray<FName> Referencers;
	Registry.GetReferencers(TEXT("/Game/Bulb"), Referencers);
	EXPECT_EQ(Strings(Referencers), (TArray<FString>{ TEXT("/Game/Lamp") })) << "saved";

	Lamp->ObjectValue = nullptr;
	Save(Lamp);
	Referencers.Reset();
	Registry.GetReferencers(TEXT("/Game/Bulb"), Referencers);
	EXPECT_EQ(Referencers.Num(), 0) << "saved without the reference";

	const FString OldPath = Bulb->GetPathName();
	UPackage* NewPackage = CreatePackage(TEXT("/Game/Parts/Bulb"));
	Bulb->Rename(TEXT("Bulb"), NewPackage);
	Registry.AssetRenamed(Bulb, OldPath);
	EXPECT_FALSE(Registry.GetAssetByObjectPath(TEXT("/Game/Bulb.Bulb")).IsValid()) << "renamed";
	TArray<FAssetData> InParts;
	Registry.GetAssetsByPath(TEXT("/Game/Parts"), InParts);
	EXPECT_EQ(ObjectPaths(InParts), (TArray<FString>{ TEXT("/Game/Parts/Bulb.Bulb") }));

	// A deleted asset leaves memory too; the registry is told as it goes.
	Lamp->MarkAsGarbage();
	Registry.AssetDeleted(Lamp);
	TArray<FAssetData> All;
	Registry.GetAllAssets(All);
	EXPECT_EQ(ObjectPaths(All), (TArray<FString>{ TEXT("/Game/Parts/Bulb.Bulb") })) << "deleted";
}

TEST_F(AssetRegistry, AssetsOnlyInMemoryComePackageByPackage)
{
	IAssetRegistry& Registry = Restart();
	UReflectionFixture* First = MakeAsset<UReflectionFixture>(TEXT("/Game/Order/A"));
	MakeAsset<UReflectionFixtureBase>(TEXT("/Game/Order/B"));
	// Made last, but listed with the other asset of its package.
	NewObject<UReflectionFixtureBase>(First->GetOutermost(), TEXT("Second"), RF_Public | RF_Standalone);
	FARFilter InFolder;
	InFolder.PackagePaths.Add(TEXT("/Game/Order"));
	TArray<FAssetData> Found;
	Registry.GetAssets(InFolder, Found);
	EXPECT_EQ(ObjectPaths(Found), (TArray<FString>{ TEXT("/Game/Order/A.A"), TEXT("/Game/Order/A.Second"), TEXT("/Game/Order/B.B") }));

	InFolder.ClassNames.Add(TEXT("ReflectionFixtureBase"));
	Found.Reset();
	Registry.GetAssets(InFolder, Found);
	EXPECT_EQ(ObjectPaths(Found), (TArray<FString>{ TEXT("/Game/Order/A.Second"), TEXT("/Game/Order/B.B") }));
}

TEST_F(AssetRegistry, APackageNamedSeveralTimesIsOneEdgeHardWhereAnyReferenceIsHard)
{
	TestProject::WriteFile("Content/Twice.uasset", TEXT("KestrixPackage 1\nPackage \"/Game/Twice\"\nImport \"/Game/Hard\"\nImport \"/Game/hard\"\n"
		"SoftImport \"/Game/Hard\"\nSoftImport \"/Game/Soft\"\nSoftImport \"/Game/Soft\"\n"
		"Begin Object Class=\"/Script/Engine.Blueprint\" Name=\"Twice\" Outer=\"/Game/Twice\"\nEnd Object\n"));
	IAssetRegistry& Registry = Restart();
	FDependencyQuery HardOnly;
	HardOnly.Required = EDependencyProperty::Hard;
	FDependencyQuery SoftOnly;
	SoftOnly.Excluded = EDependencyProperty::Hard;
	TArray<FName> All, Hard, Soft, Referencers;
	Registry.GetDependencies(TEXT("/Game/Twice"), All);
	Registry.GetDependencies(TEXT("/Game/Twice"), Hard, EDependencyCategory::Package, HardOnly);
	Registry.GetDependencies(TEXT("/Game/Twice"), Soft, EDependencyCategory::Package, SoftOnly);
	Registry.GetReferencers(TEXT("/Game/Hard"), Referencers);
	EXPECT_EQ(Strings(All), (TArray<FString>{ TEXT("/Game/Hard"), TEXT("/Game/Soft") }));
	EXPECT_EQ(Strings(Hard), (TArray<FString>{ TEXT("/Game/Hard") }));
	EXPECT_EQ(Strings(Soft), (TArray<FString>{ TEXT("/Game/Soft") }));
	EXPECT_EQ(Strings(Referencers), (TArray<FString>{ TEXT("/Game/Twice") }));

	TArray<FName> Appended{ TEXT("/Game/Soft") };
	Registry.GetDependencies(TEXT("/Game/Twice"), Appended);
	EXPECT_EQ(Strings(Appended), (TArray<FString>{ TEXT("/Game/Soft"), TEXT("/Game/Hard") })) << "names already in the list are not added again";
}

namespace
{
	// What a package saved with these references tells the registry.
	void Update(FAssetRegistryImpl& Registry, const FString& PackageName, const TArray<FString>& Imports, const TArray<FString>& SoftImports = {})
	{
		FPackageFileContents Contents;
		Contents.Version = PackageFile::CurrentVersion;
		Contents.PackageName = PackageName;
		Contents.Imports = Imports;
		Contents.SoftImports = SoftImports;
		Registry.UpdatePackage(Contents);
	}

	FString Numbered(const TCHAR* Prefix, int32 Index) { return FString::Printf(TEXT("%s%d"), Prefix, Index); }
}

// Edges are stored in runs that move as they grow and are packed again once enough room is left
// behind; every save, deletion and rename must leave both directions as a fresh registry has them.
TEST_F(AssetRegistry, EdgesFollowEverySaveDeletionAndRenameInOrder)
{
	IAssetRegistry& Queries = Restart();
	FAssetRegistryImpl& Registry = static_cast<FAssetRegistryImpl&>(Queries);
	const auto Dependencies = [&Queries](const TCHAR* Package) { TArray<FName> Found; Queries.GetDependencies(FName(Package), Found); return Strings(Found); };
	const auto Referencers = [&Queries](const TCHAR* Package) { TArray<FName> Found; Queries.GetReferencers(FName(Package), Found); return Strings(Found); };
	const auto Joined = [](TArray<FString> First, const TArray<FString>& Then) { First.Append(Then); return First; };

	// Forty packages name the hub, so its referencers outgrow their room several times, and a
	// package of their own each.
	TArray<FString> All, Odd, Even;
	const auto EachKeepsItsOwn = [&] { for (int32 Index = 0; Index < 40; ++Index) { EXPECT_EQ(Referencers(*Numbered(TEXT("/Game/Own"), Index)), (TArray<FString>{ Numbered(TEXT("/Game/P"), Index) })); } };
	for (int32 Index = 0; Index < 40; ++Index)
	{
		const FString Package = Numbered(TEXT("/Game/P"), Index);
		Update(Registry, Package, { TEXT("/Game/Hub"), Numbered(TEXT("/Game/Own"), Index) });
		All.Add(Package);
		(Index % 2 ? Odd : Even).Add(Package);
	}
	EXPECT_EQ(Referencers(TEXT("/Game/Hub")), All) << "in the order saved";

	// Saving a package again with ever more references moves its run each time, leaving room behind.
	TArray<FString> Parts;
	for (int32 Count = 1; Count <= 30; ++Count)
	{
		Parts.Add(Numbered(TEXT("/Game/Part"), Count - 1));
		Update(Registry, TEXT("/Game/Growing"), Parts, { TEXT("/Game/Hub") });
	}
	EXPECT_EQ(Dependencies(TEXT("/Game/Growing")), Joined(Parts, { TEXT("/Game/Hub") }));
	EXPECT_EQ(Referencers(TEXT("/Game/Part0")), (TArray<FString>{ TEXT("/Game/Growing") })) << "named by every save, listed once";
	EXPECT_EQ(Dependencies(TEXT("/Game/P7")), (TArray<FString>{ TEXT("/Game/Hub"), TEXT("/Game/Own7") })) << "runs keep their edges when the room left behind is taken back";
	EachKeepsItsOwn();
	All.Add(TEXT("/Game/Growing"));
	EXPECT_EQ(Referencers(TEXT("/Game/Hub")), All);

	// The even packages are saved again naming another package instead.
	for (int32 Index = 0; Index < 40; Index += 2) { Update(Registry, Even[Index / 2], { TEXT("/Game/Other"), Numbered(TEXT("/Game/Own"), Index) }); }
	EachKeepsItsOwn();
	EXPECT_EQ(Referencers(TEXT("/Game/Hub")), Joined(Odd, { TEXT("/Game/Growing") })) << "the others keep their order";
	EXPECT_EQ(Referencers(TEXT("/Game/Other")), Even);

	Registry.PackageDeleted(TEXT("/Game/P1"));
	TArray<FName> Found;
	EXPECT_FALSE(Queries.GetDependencies(TEXT("/Game/P1"), Found)) << "a deleted package is not known";
	EXPECT_EQ(Referencers(TEXT("/Game/Hub"))[0], TEXT("/Game/P3"));
	Update(Registry, TEXT("/Game/P1"), { TEXT("/Game/Hub") });
	EXPECT_EQ(Referencers(TEXT("/Game/Hub")).Last(), TEXT("/Game/P1")) << "saved again, it comes last";
	EXPECT_EQ(Dependencies(TEXT("/Game/Other")), TArray<FString>()) << "named only, it names nothing";

	// A rename moves the edges of a package whose last asset left it.
	UReflectionFixture* Lamp = MakeAsset<UReflectionFixture>(TEXT("/Game/Lamp"));
	UReflectionFixture* Bulb = MakeAsset<UReflectionFixture>(TEXT("/Game/Bulb"));
	Lamp->ObjectValue = Bulb;
	Save(Bulb);
	Save(Lamp);
	const FString OldPath = Lamp->GetPathName();
	Lamp->Rename(TEXT("Lamp"), CreatePackage(TEXT("/Game/Parts/Lamp")));
	Registry.AssetRenamed(Lamp, OldPath);
	EXPECT_EQ(Dependencies(TEXT("/Game/Parts/Lamp")), (TArray<FString>{ TEXT("/Game/Bulb") }));
	EXPECT_EQ(Dependencies(TEXT("/Game/Lamp")), TArray<FString>());
	EXPECT_EQ(Referencers(TEXT("/Game/Bulb")), (TArray<FString>{ TEXT("/Game/Parts/Lamp") }));

	Registry.SearchAllAssets(true);
	EXPECT_EQ(Referencers(TEXT("/Game/Hub")), TArray<FString>()) << "a full scan starts from the files alone";
	EXPECT_EQ(Referencers(TEXT("/Game/Bulb")), (TArray<FString>{ TEXT("/Game/Lamp") })) << "the file on disk still holds the old package";
}

// Rows leave a large folder and class from anywhere, in any order, and come back at the end: every
// query keeps listing the others in the order they came, through every step of many removals.
TEST_F(AssetRegistry, AFolderKeepsItsOrderThroughRemovalsFromAnywhere)
{
	IAssetRegistry& Registry = Restart();
	constexpr int32 Count = 60;
	TArray<UReflectionFixture*> Assets;
	TArray<FString> Expected;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Assets.Add(MakeAsset<UReflectionFixture>(*FString::Printf(TEXT("/Game/Many/A%d"), Index)));
		Registry.AssetCreated(Assets.Last());
		Expected.Add(Assets.Last()->GetPathName());
	}
	// Removed from the front, the back and the middle, some made again; the rest removed at last.
	TArray<TPair<int32, bool>> Steps;
	for (int32 Index : { 0, Count - 1, 30, 31, 5, 29 }) { Steps.Add({ Index, false }); }
	for (int32 Index : { 30, 0 }) { Steps.Add({ Index, true }); }
	for (int32 Index = 1; Index < Count; Index += 2) { Steps.Add({ Index, false }); }
	for (int32 Index = 0; Index < Count; Index += 2) { Steps.Add({ Index, false }); }
	TSet<int32> Listed;
	for (int32 Index = 0; Index < Count; ++Index) { Listed.Add(Index); }
	for (const TPair<int32, bool>& Step : Steps)
	{
		UReflectionFixture* Asset = Assets[Step.Key];
		const bool bCreate = Step.Value;
		if (bCreate == Listed.Contains(Step.Key)) { continue; }
		SCOPED_TRACE(FString::Printf(TEXT("%s %s"), bCreate ? TEXT("create") : TEXT("delete"), *Asset->GetPathName()).ToStd());
		if (bCreate)
		{
			Registry.AssetCreated(Asset);
			Listed.Add(Step.Key);
			Expected.Add(Asset->GetPathName());
		}
		else
		{
			Registry.AssetDeleted(Asset);
			Listed.Remove(Step.Key);
			Expected.Remove(Asset->GetPathName());
		}
		TArray<FAssetData> InFolder;
		Registry.GetAssetsByPath(TEXT("/Game/Many"), InFolder, false, true);
		ASSERT_EQ(ObjectPaths(InFolder), Expected);
		TArray<FAssetData> OfClass;
		FARFilter Filter;
		Filter.ClassNames.Add(TEXT("ReflectionFixture"));
		Filter.bIncludeOnlyOnDiskAssets = true;
		Registry.GetAssets(Filter, OfClass);
		ASSERT_EQ(ObjectPaths(OfClass), Expected);
		EXPECT_EQ(Registry.GetAssetByObjectPath(*Asset->GetPathName(), true).IsValid(), bCreate);
	}
	TArray<FString> SubPaths;
	Registry.GetSubPaths(TEXT("/Game"), SubPaths, true);
	EXPECT_TRUE(SubPaths.IsEmpty()) << "an emptied folder is no longer listed";
}
