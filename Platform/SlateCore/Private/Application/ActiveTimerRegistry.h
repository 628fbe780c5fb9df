#pragma once
#include "CoreMinimal.h"

class SWidget;

// The widgets that have registered active timers, in the order of their first registration.
// The application runs their timers each frame; widgets that are gone or have no timers left
// are dropped as it goes.
namespace ActiveTimerRegistry
{
	void AddWidget(const TSharedRef<SWidget>& Widget);
	TArray<TWeakPtr<SWidget>>& GetWidgets();
}
