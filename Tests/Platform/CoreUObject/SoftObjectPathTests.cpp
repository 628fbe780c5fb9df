/*
 * Checks FSoftObjectPath both as text and as a reference. It tests how a path splits into asset
 * path, sub-path, package name and asset name, how objects already in memory resolve, and what is
 * logged when a load finds nothing. It also tests how VisitSoftObjectPaths walks the soft paths an
 * object holds and keeps the visitor's edits. FTestLogCapture gathers log lines while it lives, so
 * its counts cover only calls made after it is created.
 */
#include "ReflectionFixture.h"
#include "TestLogCapture.h"
#include "UObject/SoftObjectPtr.h"
#include <gtest/gtest.h>

TEST(SoftObjectPath, TakesPathsApart)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Asset;
		const TCHAR* SubPath;
		const TCHAR* Package;
		const TCHAR* AssetName;
	};
	// Each row gives a text and its expected parts. A colon or a second dot starts the sub-path, a
	// type prefix with single quotes or surrounding double quotes is stripped, and a path with no
	// dot is all package with an empty asset name.
	const FCase Cases[] = {
		{ TEXT("/Game/Folder/Asset.Asset"), TEXT("/Game/Folder/Asset.Asset"), TEXT(""), TEXT("/Game/Folder/Asset"), TEXT("Asset") },
		{ TEXT("/Game/Map.Map:PersistentLevel.Actor"), TEXT("/Game/Map.Map"), TEXT("PersistentLevel.Actor"), TEXT("/Game/Map"), TEXT("Map") },
		{ TEXT("/Game/Map.Map.Inner"), TEXT("/Game/Map.Map"), TEXT("Inner"), TEXT("/Game/Map"), TEXT("Map") },
		{ TEXT("StaticMesh'/Game/Cube.Cube'"), TEXT("/Game/Cube.Cube"), TEXT(""), TEXT("/Game/Cube"), TEXT("Cube") },
		{ TEXT("\"/Game/Quoted.Quoted\""), TEXT("/Game/Quoted.Quoted"), TEXT(""), TEXT("/Game/Quoted"), TEXT("Quoted") },
		{ TEXT("/Game/NoDot"), TEXT("/Game/NoDot"), TEXT(""), TEXT("/Game/NoDot"), TEXT("") },
	};
	for (const FCase& Case : Cases)
	{
		const FSoftObjectPath Path(Case.Text);
		EXPECT_TRUE(Path.IsValid()) << Case.Text;
		EXPECT_EQ(Path.GetAssetPathString(), FString(Case.Asset)) << Case.Text;
		EXPECT_EQ(Path.GetSubPathString(), FString(Case.SubPath)) << Case.Text;
		EXPECT_EQ(Path.GetLongPackageName(), FString(Case.Package)) << Case.Text;
		EXPECT_EQ(Path.GetAssetName(), FString(Case.AssetName)) << Case.Text;
	}
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/Map.Map:Level")).ToString(), FString(TEXT("/Game/Map.Map:Level")));
	// Empty text, None and blank text all give an invalid path whose asset name is None and whose
	// text is empty.
	for (const TCHAR* Empty : { TEXT(""), TEXT("None"), TEXT("  ") })
	{
		const FSoftObjectPath Path(Empty);
		EXPECT_FALSE(Path.IsValid()) << Empty;
		EXPECT_TRUE(Path.GetAssetPathName().IsNone()) << Empty;
		EXPECT_EQ(Path.ToString(), FString()) << Empty;
	}
	// Paths compare without regard to case.
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/A.A")), FSoftObjectPath(TEXT("/game/a.a")));
}

TEST(SoftObjectPath, ResolvesObjectsInMemoryAndWarnsWhenLoadingFindsNothing)
{
	FTestLogCapture Log;
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/Soft"));
	// Asset is rooted but Inner is not, so the collection below is expected to free Inner while
	// its outer stays.
	UReflectionFixture* Asset = NewObject<UReflectionFixture>(Package, TEXT("Soft"), RF_MarkAsRootSet);
	UReflectionFixture* Inner = NewObject<UReflectionFixture>(Asset, TEXT("Inner"));
	const FSoftObjectPath ToInner(Inner);
	// A path made from an object puts a colon between the top-level asset and the object inside
	// it.
	EXPECT_EQ(ToInner.ToString(), FString(TEXT("/Game/Tests/Soft.Soft:Inner")));
	EXPECT_EQ(ToInner.ResolveObject(), Inner);
	// Loading an object already in memory finds it without logging; a load that finds nothing
	// returns null and logs exactly one LogUObjectGlobals line.
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/Tests/Soft.Soft")).TryLoad(), Asset);
	EXPECT_EQ(Log.Lines.Num(), 0);
	EXPECT_EQ(FSoftObjectPath(TEXT("/Game/Tests/Absent.Absent")).TryLoad(), nullptr);
	EXPECT_EQ(Log.CountInCategory(TEXT("LogUObjectGlobals")), 1);

	TSoftObjectPtr<UReflectionFixture> Soft(FSoftObjectPath(TEXT("/Game/Tests/Soft.Soft:Inner")));
	EXPECT_EQ(Soft.Get(), Inner);
	EXPECT_FALSE(Soft.IsPending());
	// After Inner is collected, the pointer resolves to null but keeps its path, so it reports
	// pending rather than null.
	CollectGarbage();
	EXPECT_EQ(Soft.Get(), nullptr) << "the object is gone, the path stays";
	EXPECT_TRUE(Soft.IsPending());
	EXPECT_EQ(Soft.ToString(), FString(TEXT("/Game/Tests/Soft.Soft:Inner")));
	// Unrooting lets a later collection free the asset.
	Asset->RemoveFromRoot();
}

// Every soft path an object holds is visited, in fields, arrays, sets and map keys; a path changed
// by the visitor stays changed, and the set and the map still find their changed entries.
TEST(SoftObjectPath, VisitingFindsAndChangesEverySoftPathAnObjectHolds)
{
	UReflectionFixture* Fixture = NewObject<UReflectionFixture>();
	Fixture->SoftValue = FSoftObjectPath(TEXT("/Game/Old.Old"));
	Fixture->SoftPath = FSoftObjectPath(TEXT("/Game/Old.Old:Inner"));
	Fixture->SoftPathList = { FSoftObjectPath(TEXT("/Game/Keep.Keep")), FSoftObjectPath(TEXT("/Game/Old.Old")) };
	Fixture->SoftPathSet = { FSoftObjectPath(TEXT("/Game/Old.Old")), FSoftObjectPath(TEXT("/Game/Keep.Keep")) };
	Fixture->SoftPathCounts.Add(FSoftObjectPath(TEXT("/Game/Old.Old")), 7);
	TArray<FString> Seen;
	VisitSoftObjectPaths(Fixture, [&Seen](FSoftObjectPath& Path)
	{
		Seen.Add(Path.ToString());
		// Only the asset part is replaced and the sub-path is carried over, so /Game/Old.Old:Inner
		// becomes /Game/New.New:Inner.
		if (Path.GetAssetPathString() == TEXT("/Game/Old.Old")) { Path = FSoftObjectPath(FName(TEXT("/Game/New.New")), Path.GetSubPathString()); }
	});
	// The expected order is the soft pointer, the path, the two list entries, the two set entries
	// in insertion order, and then the map key.
	EXPECT_EQ(Seen, (TArray<FString>{ TEXT("/Game/Old.Old"), TEXT("/Game/Old.Old:Inner"), TEXT("/Game/Keep.Keep"), TEXT("/Game/Old.Old"), TEXT("/Game/Old.Old"),
		TEXT("/Game/Keep.Keep"), TEXT("/Game/Old.Old") }));
	EXPECT_EQ(Fixture->SoftValue.ToSoftObjectPath().ToString(), TEXT("/Game/New.New"));
	EXPECT_EQ(Fixture->SoftPath.ToString(), TEXT("/Game/New.New:Inner"));
	EXPECT_EQ(Fixture->SoftPathList[1].ToString(), TEXT("/Game/New.New"));
	EXPECT_TRUE(Fixture->SoftPathSet.Contains(FSoftObjectPath(TEXT("/Game/New.New"))));
	EXPECT_TRUE(Fixture->SoftPathSet.Contains(FSoftObjectPath(TEXT("/Game/Keep.Keep"))));
	EXPECT_FALSE(Fixture->SoftPathSet.Contains(FSoftObjectPath(TEXT("/Game/Old.Old"))));
	ASSERT_NE(Fixture->SoftPathCounts.Find(FSoftObjectPath(TEXT("/Game/New.New"))), nullptr);
	EXPECT_EQ(*Fixture->SoftPathCounts.Find(FSoftObjectPath(TEXT("/Game/New.New"))), 7);
	EXPECT_EQ(Fixture->SoftPathCounts.Num(), 1);
}
