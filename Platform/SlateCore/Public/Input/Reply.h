#pragma once
#include "CoreMinimal.h"
#include "Input/Events.h"

class SWidget;

// A widget's answer to an input event: handled stops the event from going on to the
// widgets behind or above it. The application acts on the mouse capture and keyboard focus it
// asks for once the event has been routed.
class SLATECORE_API FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	FReply& CaptureMouse(TSharedRef<SWidget> InWidget) { MouseCaptor = InWidget; return *this; }
	FReply& ReleaseMouseCapture() { bReleaseMouseCapture = true; return *this; }
	FReply& SetUserFocus(TSharedRef<SWidget> InWidget, EFocusCause InFocusCause = EFocusCause::SetDirectly)
	{
		FocusRecipient = InWidget;
		FocusCause = InFocusCause;
		return *this;
	}
	FReply& ClearUserFocus() { bClearFocus = true; return *this; }
	FReply& PreventThrottling() { return *this; }

	TSharedPtr<SWidget> GetMouseCaptor() const { return MouseCaptor; }
	TSharedPtr<SWidget> GetUserFocusRecepient() const { return FocusRecipient; }
	EFocusCause GetFocusCause() const { return FocusCause; }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }
	bool ShouldReleaseUserFocus() const { return bClearFocus; }

private:
	explicit FReply(bool bInIsHandled) : bIsHandled(bInIsHandled) {}

	bool bIsHandled;
	bool bReleaseMouseCapture = false;
	bool bClearFocus = false;
	EFocusCause FocusCause = EFocusCause::SetDirectly;
	TSharedPtr<SWidget> MouseCaptor;
	TSharedPtr<SWidget> FocusRecipient;
};
