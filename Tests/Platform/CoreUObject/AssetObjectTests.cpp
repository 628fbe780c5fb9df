/*
 * Checks that IsAsset holds only for a public object placed directly in a named package, and not
 * for an object nested in another object, one without RF_Public, one in the transient package, or
 * one flagged RF_Transient.
 */
#include "ReflectionFixture.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <gtest/gtest.h>

TEST(ObjectIsAsset, OnlyTopLevelPublicObjectsOfRealPackagesAreAssets)
{
	UPackage* Package = CreatePackage(TEXT("/Game/AssetObjectTest/Stone"));
	UReflectionFixture* Asset = NewObject<UReflectionFixture>(Package, TEXT("Stone"), RF_Public);
	EXPECT_TRUE(Asset->IsAsset());
	EXPECT_FALSE(NewObject<UReflectionFixture>(Asset, TEXT("Inner"), RF_Public)->IsAsset()) << "inside another object";
	EXPECT_FALSE(NewObject<UReflectionFixture>(Package, TEXT("Hidden"))->IsAsset()) << "not public";
	EXPECT_FALSE(NewObject<UReflectionFixture>(GetTransientPackage(), TEXT("Temporary"), RF_Public)->IsAsset());
	EXPECT_FALSE(NewObject<UReflectionFixture>(Package, TEXT("Passing"), RF_Public | RF_Transient)->IsAsset());
}
