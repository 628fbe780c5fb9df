#pragma once
#include "CoreMinimal.h"
#include "Widgets/Notifications/SNotificationList.h"

// Shows toast notifications in the corner of the editor. Headless: the toasts are kept while they
// are on screen by the virtual clock, for tests and scripts to read and click.
class SLATE_API FSlateNotificationManager
{
public:
	static FSlateNotificationManager& Get();

	// Shows a new toast; the returned item may be kept to change or fade it later.
	TSharedPtr<SNotificationItem> AddNotification(const FNotificationInfo& Info);

	// Stand-in drivers: the toasts on screen now, oldest first; Reset removes every toast.
	TArray<TSharedRef<SNotificationItem>> GetShownNotifications();
	void ResetStandIn();

private:
	void RemoveGoneNotifications();

	TArray<TSharedRef<SNotificationItem>> Notifications;
};
