#include "SlateCoreTestWidgets.h"

class DialogParentWindowTest : public FSlateApplicationTest
{
};

TEST_F(DialogParentWindowTest, DialogsOpenInFrontOfTheWidgetsWindowOrElseTheFirstLiveWindow)
{
	FSlateApplication& App = FSlateApplication::Get();
	EXPECT_EQ(App.FindBestParentWindowForDialogs(nullptr), nullptr);
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(nullptr), nullptr);

	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	TSharedRef<SWindow> Hidden = App.AddWindow(SNew(SWindow)[SNew(STestLeaf)], false);
	TSharedRef<SWindow> First = AddWindow(SNew(STestLeaf));
	TSharedRef<SWindow> Second = AddWindow(SNew(STestCompound)[Leaf]);
	EXPECT_EQ(App.FindBestParentWindowForDialogs(nullptr), First);
	EXPECT_EQ(App.FindBestParentWindowForDialogs(Leaf), Second);
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(Leaf), (const void*)Second.Get());
	EXPECT_EQ(App.FindBestParentWindowForDialogs(SNew(STestLeaf)), First);

	Second->RequestDestroyWindow();
	EXPECT_EQ(App.FindBestParentWindowForDialogs(Leaf), First);
	EXPECT_NE(App.FindBestParentWindowForDialogs(nullptr), Hidden);
}
