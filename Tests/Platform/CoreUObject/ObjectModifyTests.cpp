/*
 * Checks that Modify(false) leaves the package clean, that Modify() dirties it, and that both
 * calls return false.
 */
#include "ReflectionFixture.h"
#include <gtest/gtest.h>

TEST(ObjectModifyTest, ModifyDirtiesThePackageOnlyWhenAskedAndRecordsNoUndo)
{
	UPackage* Package = CreatePackage(nullptr);
	UReflectionFixture* Object = NewObject<UReflectionFixture>(Package, TEXT("Modified"));

	EXPECT_FALSE(Object->Modify(false));
	EXPECT_FALSE(Package->IsDirty());
	EXPECT_FALSE(Object->Modify());
	EXPECT_TRUE(Package->IsDirty());
}
