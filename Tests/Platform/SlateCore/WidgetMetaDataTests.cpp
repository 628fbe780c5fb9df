/*
 * Checks that widget metadata is found by its own type or by any base type declared through
 * SLATE_METADATA_TYPE, and that the entry added first wins. It also checks that an unrelated type
 * is not found.
 */
#include "SlateCoreTestWidgets.h"

namespace
{
	class FTestBaseMetaData : public ISlateMetaData
	{
	public:
		SLATE_METADATA_TYPE(FTestBaseMetaData, ISlateMetaData)
	};

	class FTestDerivedMetaData : public FTestBaseMetaData
	{
	public:
		SLATE_METADATA_TYPE(FTestDerivedMetaData, FTestBaseMetaData)
		explicit FTestDerivedMetaData(int32 InValue) : Value(InValue) {}
		int32 Value;
	};

	class FTestOtherMetaData : public ISlateMetaData
	{
	public:
		SLATE_METADATA_TYPE(FTestOtherMetaData, ISlateMetaData)
	};
}

TEST(WidgetMetaData, FoundByItsTypeOrABaseTypeFirstAddedFirst)
{
	TSharedRef<STestLeaf> Widget = SNew(STestLeaf);
	EXPECT_FALSE(Widget->GetMetaData<FTestDerivedMetaData>().IsValid());

	Widget->AddMetadata(MakeShared<FTestDerivedMetaData>(1));
	Widget->AddMetadata(MakeShared<FTestDerivedMetaData>(2));

	ASSERT_TRUE(Widget->GetMetaData<FTestDerivedMetaData>().IsValid());
	// Two entries of the same type are added, and the first one, with value 1, is the one
	// returned.
	EXPECT_EQ(Widget->GetMetaData<FTestDerivedMetaData>()->Value, 1);
	// Also found through the base type declared for it.
	EXPECT_TRUE(Widget->GetMetaData<FTestBaseMetaData>().IsValid());
	EXPECT_FALSE(Widget->GetMetaData<FTestOtherMetaData>().IsValid());
}
