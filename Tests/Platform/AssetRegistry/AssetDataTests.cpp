#include "AssetRegistry/AssetData.h"
#include "Engine/Blueprint.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <gtest/gtest.h>

TEST(AssetData, DescribesAnObjectInMemoryOrOneNamedByItsObjectPath)
{
	UPackage* Package = CreatePackage(TEXT("/Game/AssetDataTest/Stone"));
	UBlueprint* Asset = NewObject<UBlueprint>(Package, TEXT("Stone"), RF_Public);
	UBlueprint* Inner = NewObject<UBlueprint>(Asset, TEXT("Inner"), RF_Public);
	const FAssetData Data(Asset);
	EXPECT_EQ(Data.ObjectPath, FName(TEXT("/Game/AssetDataTest/Stone.Stone")));
	EXPECT_EQ(Data.PackageName, FName(TEXT("/Game/AssetDataTest/Stone")));
	EXPECT_EQ(Data.PackagePath, FName(TEXT("/Game/AssetDataTest")));
	EXPECT_EQ(Data.AssetName, FName(TEXT("Stone")));
	EXPECT_EQ(Data.AssetClass, FName(TEXT("Blueprint")));
	EXPECT_EQ(Data.GetAsset(), (UObject*)Asset);
	EXPECT_EQ(FAssetData(Inner).ObjectPath, FName(TEXT("/Game/AssetDataTest/Stone.Stone:Inner")));
	EXPECT_FALSE(FAssetData(nullptr).IsValid());

	const FAssetData FromPath = FAssetData::FromObjectPath(TEXT("/Game/Elsewhere/Tree.Tree"));
	EXPECT_EQ(FromPath.ObjectPath, FName(TEXT("/Game/Elsewhere/Tree.Tree")));
	EXPECT_EQ(FromPath.PackagePath, FName(TEXT("/Game/Elsewhere")));
	EXPECT_FALSE(FromPath.IsAssetLoaded());
	EXPECT_EQ(FromPath.GetAsset(), nullptr);
}
