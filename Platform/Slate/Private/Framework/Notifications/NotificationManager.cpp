#include "Framework/Notifications/NotificationManager.h"
#include "HAL/PlatformTime.h"

SNotificationItem::SNotificationItem(const FNotificationInfo& InInfo, double InShownTime)
	: Info(InInfo)
	, ShownTime(InShownTime)
{
	if (Info.bFireAndForget)
	{
		ExpireTime = ShownTime + Info.FadeInDuration + Info.ExpireDuration;
	}
}

void SNotificationItem::ExpireAndFadeout()
{
	const double Now = FPlatformTime::Seconds();
	if (!ExpireTime.IsSet() || ExpireTime.GetValue() > Now)
	{
		ExpireTime = Now;
	}
}

bool SNotificationItem::IsShown() const
{
	return !ExpireTime.IsSet() || FPlatformTime::Seconds() < ExpireTime.GetValue() + Info.FadeOutDuration;
}

bool SNotificationItem::ClickHyperlink()
{
	return IsShown() && Info.Hyperlink.ExecuteIfBound();
}

FSlateNotificationManager& FSlateNotificationManager::Get()
{
	static FSlateNotificationManager Instance;
	return Instance;
}

TSharedPtr<SNotificationItem> FSlateNotificationManager::AddNotification(const FNotificationInfo& Info)
{
	RemoveGoneNotifications();
	TSharedRef<SNotificationItem> Item = MakeShared<SNotificationItem>(Info, FPlatformTime::Seconds());
	Notifications.Add(Item);
	return Item;
}

TArray<TSharedRef<SNotificationItem>> FSlateNotificationManager::GetShownNotifications()
{
	RemoveGoneNotifications();
	return Notifications;
}

void FSlateNotificationManager::ResetStandIn()
{
	Notifications.Empty();
}

void FSlateNotificationManager::RemoveGoneNotifications()
{
	Notifications.RemoveAll([](const TSharedRef<SNotificationItem>& Item) { return !Item->IsShown(); });
}
