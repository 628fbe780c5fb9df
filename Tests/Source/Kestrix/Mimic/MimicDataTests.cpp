#include "Mimic/MimicData.h"
#include "MimicParserTestSupport.h"
#include "UObject/Class.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Text/STextBlock.h"

using namespace MimicParserTest;

TEST(MimicData, IsAScriptClassThatDataBlueprintsMayExtend)
{
	UClass* Class = UMimicData::StaticClass();
	EXPECT_EQ(Class->GetPathName().ToStd(), "/Script/Kestrix.MimicData");
	EXPECT_EQ(Class->GetMetaData(TEXT("BlueprintType")).ToStd(), "true");
	EXPECT_EQ(Class->GetMetaData(TEXT("IsBlueprintBase")).ToStd(), "true");
}

TEST(MimicData, ANameRegisteredAgainKeepsItsPlaceAndSpellingAndTakesTheNewWidget)
{
	UMimicData* Data = NewObject<UMimicData>();
	const TSharedRef<SWidget> Text = SNew(STextBlock);
	const TSharedRef<SWidget> Button = SNew(SButton);
	FTestLogCapture Log;
	EXPECT_TRUE(Data->AddNamedWidget(TEXT("OkButton"), TEXT("/SVerticalBox/Slots_0/STextBlock"), Text));
	EXPECT_TRUE(Data->AddNamedWidget(TEXT("Other"), TEXT("/SVerticalBox"), Text));
	EXPECT_FALSE(Data->AddNamedWidget(TEXT("okbutton"), TEXT("/SVerticalBox/Slots_1/SButton"), Button));

	TArray<FName> Names;
	Data->NamedWidget.GetKeys(Names);
	ASSERT_EQ(Names.Num(), 2);
	EXPECT_EQ(Names[0].ToString().ToStd(), "OkButton");
	EXPECT_EQ(Data->NamedWidget.FindRef(TEXT("OKBUTTON")), TSharedPtr<SWidget>(Button));
	EXPECT_EQ(Data->AkaToWidgetPath.FindRef(TEXT("OkButton")).ToStd(), "/SVerticalBox/Slots_1/SButton");
	TArray<FName> PathNames;
	Data->AkaToWidgetPath.GetKeys(PathNames);
	EXPECT_EQ(PathNames, Names);
	EXPECT_EQ(Lines(Log), std::vector<std::string>{ "VadadiDO Log: Key: " + FName(TEXT("okbutton")).ToString().ToStd() + " Has existed in NamedWidget, Widget: SButton @ " + Data->GetName().ToStd() });
}
