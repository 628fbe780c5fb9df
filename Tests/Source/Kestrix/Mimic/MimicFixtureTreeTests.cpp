#include "MimicBuilderTestSupport.h"

using namespace MimicBuilderTest;

// Tool files under Fixtures/Builder built into trees: each <Name>.json against <Name>.dump, the
// tree dump with every named widget's WidgetPath and Aka name, its slot settings and key state.
TEST(MimicFixtureTrees, ToolFilesBuildTheExpectedTrees)
{
	for (const TCHAR* Name : { TEXT("Layout"), TEXT("Panels"), TEXT("Decorations"), TEXT("Message") })
	{
		SCOPED_TRACE(*FString(Name));
		FString Expected;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Expected, *BuilderFixture(*(FString(Name) + TEXT(".dump")))));
		const FString Dump = BuildToolFile(BuilderFixture(*(FString(Name) + TEXT(".json")))).Dump();
		EXPECT_EQ(Dump.ToStd(), Expected.ToStd());
	}
}
