#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
#include <gtest/gtest.h>

TEST(MenuBuilder, RecordsEntriesWithTheirSectionAndRunsOnlyEnabledActions)
{
	FMenuBuilder Menu(true, nullptr);
	int32 Runs = 0;
	bool bEnabled = false;
	Menu.BeginSection(TEXT("First"), FText::FromString(TEXT("Heading")));
	Menu.AddMenuEntry(FText::FromString(TEXT("Run")), FText::FromString(TEXT("Tip")), FSlateIcon(TEXT("Style"), TEXT("Icon")),
		FUIAction(FExecuteAction::CreateLambda([&Runs]() { ++Runs; }), FCanExecuteAction::CreateLambda([&bEnabled]() { return bEnabled; })));
	Menu.EndSection();
	Menu.AddMenuSeparator();

	const TArray<FMenuBuilder::FEntry>& Entries = Menu.GetEntries();
	ASSERT_EQ(Entries.Num(), 2);
	EXPECT_EQ(Entries[0].SectionName, FName(TEXT("First")));
	EXPECT_EQ(Entries[0].SectionHeading.ToString(), FString(TEXT("Heading")));
	EXPECT_EQ(Entries[0].Label.ToString(), FString(TEXT("Run")));
	EXPECT_EQ(Entries[0].ToolTip.ToString(), FString(TEXT("Tip")));
	EXPECT_EQ(Entries[0].Icon.GetStyleName(), FName(TEXT("Icon")));
	EXPECT_EQ(Entries[1].Kind, FMenuBuilder::EEntryKind::Separator);
	EXPECT_EQ(Entries[1].SectionName, NAME_None);

	EXPECT_FALSE(Menu.ClickEntry(0));
	EXPECT_EQ(Runs, 0);
	bEnabled = true;
	EXPECT_TRUE(Menu.ClickEntry(0));
	EXPECT_EQ(Runs, 1);
	EXPECT_FALSE(Menu.ClickEntry(1));
	EXPECT_FALSE(Menu.ClickEntry(7));
}

TEST(MenuBuilder, ASubMenuIsFilledEachTimeItOpens)
{
	FMenuBuilder Menu(true, nullptr);
	int32 Opened = 0;
	Menu.AddSubMenu(FText::FromString(TEXT("More")), FText(), FNewMenuDelegate::CreateLambda([&Opened](FMenuBuilder& SubMenu)
	{
		++Opened;
		SubMenu.AddMenuEntry(FText::FromString(TEXT("Inner")), FText(), FSlateIcon(), FUIAction());
	}), false, FSlateIcon());
	ASSERT_EQ(Menu.GetEntries().Num(), 1);
	EXPECT_EQ(Menu.GetEntries()[0].Kind, FMenuBuilder::EEntryKind::SubMenu);
	EXPECT_EQ(Opened, 0);
	EXPECT_EQ(Menu.OpenSubMenu(0).GetEntries().Num(), 1);
	EXPECT_EQ(Menu.OpenSubMenu(0).GetEntries()[0].Label.ToString(), FString(TEXT("Inner")));
	EXPECT_EQ(Opened, 2);
	EXPECT_FALSE(Menu.OpenSubMenu(0).ClickEntry(0));
}

TEST(MenuBuilder, AMenuWidgetKeepsTheEntriesAndTheHeightLimitOfItsBuilder)
{
	FMenuBuilder Menu(true, nullptr, nullptr, false, nullptr, false, TEXT("Named"), true);
	int32 Runs = 0;
	Menu.AddMenuEntry(FText::FromString(TEXT("Run")), FText(), FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([&Runs]() { ++Runs; })));
	EXPECT_FALSE(Menu.IsSearchable());
	EXPECT_EQ(Menu.GetMenuName(), FName(TEXT("Named")));

	const TSharedRef<SWidget> Widget = Menu.MakeWidget(nullptr, 250.0f);
	Menu.AddMenuSeparator();
	ASSERT_EQ(Widget->GetTypeAsString(), FString(TEXT("SMultiBoxWidget")));
	const SMultiBoxWidget& MenuWidget = static_cast<SMultiBoxWidget&>(*Widget);
	// The widget holds the entries as they were when it was made.
	ASSERT_EQ(MenuWidget.GetMenu().GetEntries().Num(), 1);
	EXPECT_EQ(MenuWidget.GetMaxHeight().Get(0.0f), 250.0f);
	EXPECT_TRUE(MenuWidget.GetMenu().ClickEntry(0));
	EXPECT_EQ(Runs, 1);
	EXPECT_FALSE(static_cast<SMultiBoxWidget&>(*Menu.MakeWidget()).GetMaxHeight().IsSet());
}
