/*
 * Checks toasts made by the shared notification manager. The tests cover what an added item keeps
 * from its FNotificationInfo, when it expires and leaves the list as FFrameDriver advances time,
 * and when its hyperlink delegate runs. The manager is reset before and after each test, so
 * ShownCount sees only that test's items.
 */
#include "SlateTestHelpers.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Widgets/Notifications/SNotificationList.h"
#include "Brushes/SlateColorBrush.h"

namespace
{
	class NotificationTest : public ::testing::Test
	{
	protected:
		void SetUp() override { FSlateNotificationManager::Get().ResetStandIn(); }
		void TearDown() override { FSlateNotificationManager::Get().ResetStandIn(); }

		static int32 ShownCount() { return FSlateNotificationManager::Get().GetShownNotifications().Num(); }
	};
}

TEST_F(NotificationTest, AToastKeepsWhatItShowsAndGoesByItselfAfterFadeInStayAndFadeOut)
{
	const FSlateColorBrush Icon(FLinearColor::Red);
	FNotificationInfo Info(FText::FromString(TEXT("Saved")));
	Info.Image = &Icon;
	Info.ExpireDuration = 3.0f;
	Info.WidthOverride = 320.0f;
	const double Start = FPlatformTime::Seconds();
	const TSharedPtr<SNotificationItem> Item = FSlateNotificationManager::Get().AddNotification(Info);
	ASSERT_TRUE(Item.IsValid());
	EXPECT_EQ(Item->GetText().ToString().ToStd(), "Saved");
	EXPECT_EQ(Item->GetInfo().Image, &Icon);
	EXPECT_EQ(Item->GetInfo().WidthOverride.Get(), 320.0f);
	EXPECT_FALSE(FNotificationInfo(FText()).WidthOverride.IsSet());
	EXPECT_DOUBLE_EQ(Item->GetShownTime(), Start);
	ASSERT_TRUE(Item->GetExpireTime().IsSet());
	// Expiry is the shown time plus a 0.5 second fade-in plus ExpireDuration, so here it is Start
	// + 0.5 + 3.0 = Start + 3.5.
	EXPECT_DOUBLE_EQ(Item->GetExpireTime().GetValue(), Start + 0.5 + 3.0);

	// At Start + 5 the item is past its 3.5 expiry but is still listed while it fades out. By
	// Start + 6 it is gone.
	FFrameDriver::AdvanceTime(5.0);
	EXPECT_EQ(ShownCount(), 1) << "fading out";
	FFrameDriver::AdvanceTime(1.0);
	EXPECT_EQ(ShownCount(), 0);
	EXPECT_FALSE(Item->IsShown());
}

TEST_F(NotificationTest, AToastThatIsNotFireAndForgetStaysUntilToldToFade)
{
	FNotificationInfo Info(FText::FromString(TEXT("Working")));
	Info.bFireAndForget = false;
	const TSharedPtr<SNotificationItem> Item = FSlateNotificationManager::Get().AddNotification(Info);
	// This fire-and-forget toast expires within the 100 seconds, so the only item left is the one
	// with no expire time.
	FSlateNotificationManager::Get().AddNotification(FNotificationInfo(FText::FromString(TEXT("Other"))));
	FFrameDriver::AdvanceTime(100.0);
	EXPECT_EQ(ShownCount(), 1);
	EXPECT_FALSE(Item->GetExpireTime().IsSet());
	// ExpireAndFadeout sets the expire time to the current time, and 2.5 seconds later the list is
	// empty.
	Item->ExpireAndFadeout();
	EXPECT_DOUBLE_EQ(Item->GetExpireTime().GetValue(), FPlatformTime::Seconds());
	FFrameDriver::AdvanceTime(2.5);
	EXPECT_EQ(ShownCount(), 0);
}

TEST_F(NotificationTest, TheHyperlinkRunsItsDelegateOnEachClickWhileTheToastIsShown)
{
	int32 Clicks = 0;
	FNotificationInfo Info(FText::FromString(TEXT("Done")));
	Info.Hyperlink = FSimpleDelegate::CreateLambda([&Clicks] { ++Clicks; });
	Info.HyperlinkText = FText::FromString(TEXT("Open log"));
	const TSharedPtr<SNotificationItem> Item = FSlateNotificationManager::Get().AddNotification(Info);
	const TSharedPtr<SNotificationItem> Plain = FSlateNotificationManager::Get().AddNotification(FNotificationInfo(FText::FromString(TEXT("Plain"))));
	EXPECT_EQ(Item->GetHyperlinkText().ToString().ToStd(), "Open log");
	// While a hyperlink is set, each click returns true and runs the delegate. The plain toast has
	// none, so its click returns false and Clicks stays at 2.
	EXPECT_TRUE(Item->ClickHyperlink());
	EXPECT_TRUE(Item->ClickHyperlink());
	EXPECT_FALSE(Plain->ClickHyperlink());
	EXPECT_EQ(Clicks, 2);
	// After 10 seconds the default expiry has removed the toast, so a click returns false and the
	// delegate does not run.
	FFrameDriver::AdvanceTime(10.0);
	EXPECT_FALSE(Item->ClickHyperlink());
	EXPECT_EQ(Clicks, 2);
}
