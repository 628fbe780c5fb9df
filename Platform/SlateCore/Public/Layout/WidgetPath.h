#pragma once
#include "CoreMinimal.h"
#include "Layout/ArrangedChildren.h"

class SWindow;

// The widgets from a top-level window down to one widget, the window first, each with the
// geometry it was last arranged in.
class SLATECORE_API FWidgetPath
{
public:
	FWidgetPath() : Widgets(EVisibility::Visible) {}
	FWidgetPath(TSharedPtr<SWindow> InTopLevelWindow, const FArrangedChildren& InWidgets) : Widgets(InWidgets), TopLevelWindow(MoveTemp(InTopLevelWindow)) {}

	bool IsValid() const { return Widgets.Num() > 0; }
	TSharedRef<SWindow> GetWindow() const { return TopLevelWindow.ToSharedRef(); }
	const FArrangedWidget& GetLastWidget() const { return Widgets[Widgets.Num() - 1]; }

	FArrangedChildren Widgets;
	TSharedPtr<SWindow> TopLevelWindow;
};
