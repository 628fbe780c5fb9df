/*
 * Checks how the application picks a window to parent dialogs, falling back to the first live
 * window, and how it builds a widget path from a window down to a widget through widgets that pass
 * a visibility filter, using windows added through the test fixture.
 */
#include "SlateCoreTestWidgets.h"
#include "Layout/WidgetPath.h"

class DialogParentWindowTest : public FSlateApplicationTest
{
};

TEST_F(DialogParentWindowTest, DialogsOpenInFrontOfTheWidgetsWindowOrElseTheFirstLiveWindow)
{
	FSlateApplication& App = FSlateApplication::Get();
	// With no window added yet, there is neither a parent window nor a handle.
	EXPECT_EQ(App.FindBestParentWindowForDialogs(nullptr), nullptr);
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(nullptr), nullptr);

	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	// This window is added with false as the second argument, and is checked further down never to
	// be picked when no widget is given.
	TSharedRef<SWindow> Hidden = App.AddWindow(SNew(SWindow)[SNew(STestLeaf)], false);
	TSharedRef<SWindow> First = AddWindow(SNew(STestLeaf));
	TSharedRef<SWindow> Second = AddWindow(SNew(STestCompound)[Leaf]);
	// Given no widget, or a widget in no window, the first live window is chosen; the hidden
	// window added earlier is passed over.
	EXPECT_EQ(App.FindBestParentWindowForDialogs(nullptr), First);
	EXPECT_EQ(App.FindBestParentWindowForDialogs(Leaf), Second);
	// The handle is the chosen window's own address.
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(Leaf), (const void*)Second.Get());
	EXPECT_EQ(App.FindBestParentWindowForDialogs(SNew(STestLeaf)), First);

	Second->RequestDestroyWindow();
	// Once Leaf's window is destroyed, the choice falls back to the first live window.
	EXPECT_EQ(App.FindBestParentWindowForDialogs(Leaf), First);
	EXPECT_NE(App.FindBestParentWindowForDialogs(nullptr), Hidden);
}

TEST_F(DialogParentWindowTest, APathRunsFromTheHeldWindowDownToTheWidgetThroughWidgetsThatPassTheFilter)
{
	TSharedRef<STestLeaf> Leaf = SNew(STestLeaf);
	TSharedRef<STestCompound> Holder = SNew(STestCompound)[Leaf];
	TSharedRef<SWindow> Window = AddWindow(Holder);
	// Drawing first gives the widgets the cached geometry that the path's last entry is compared
	// with.
	FSlateApplication::Get().DrawWindows();
	FWidgetPath Path;
	ASSERT_TRUE(FSlateApplication::Get().FindPathToWidget(Leaf, Path));
	EXPECT_EQ(Path.GetWindow(), Window);
	ASSERT_EQ(Path.Widgets.Num(), 3);
	EXPECT_EQ(Path.Widgets[0].Widget, Window);
	EXPECT_EQ(Path.Widgets[1].Widget, Holder);
	EXPECT_EQ(Path.GetLastWidget().Widget, Leaf);
	EXPECT_EQ(Path.GetLastWidget().Geometry.GetLocalSize(), Leaf->GetCachedGeometry().GetLocalSize());

	Holder->SetVisibility(EVisibility::Collapsed);
	FWidgetPath Filtered;
	// By default only visible widgets may lie on the path, so the collapsed Holder makes the
	// search fail and leaves Filtered invalid; EVisibility::All lets it through.
	EXPECT_FALSE(FSlateApplication::Get().FindPathToWidget(Leaf, Filtered)) << "a collapsed widget on the way";
	EXPECT_FALSE(Filtered.IsValid());
	EXPECT_TRUE(FSlateApplication::Get().FindPathToWidget(Leaf, Filtered, EVisibility::All));
	EXPECT_FALSE(FSlateApplication::Get().FindPathToWidget(SNew(STestLeaf), Filtered, EVisibility::All)) << "a widget in no window";
}
