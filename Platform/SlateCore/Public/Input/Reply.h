#pragma once
#include "CoreMinimal.h"

class SWidget;

// A widget's answer to an input event: handled stops the event from going on to the
// widgets behind or above it. Focus and capture requests are recorded, not acted on.
class SLATECORE_API FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	FReply& CaptureMouse(TSharedRef<SWidget> InWidget) { MouseCaptor = InWidget; return *this; }
	FReply& ReleaseMouseCapture() { bReleaseMouseCapture = true; return *this; }
	FReply& SetUserFocus(TSharedRef<SWidget> InWidget) { FocusRecipient = InWidget; return *this; }
	FReply& ClearUserFocus() { bClearFocus = true; return *this; }
	FReply& PreventThrottling() { return *this; }

	TSharedPtr<SWidget> GetMouseCaptor() const { return MouseCaptor; }
	TSharedPtr<SWidget> GetUserFocusRecepient() const { return FocusRecipient; }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }

private:
	explicit FReply(bool bInIsHandled) : bIsHandled(bInIsHandled) {}

	bool bIsHandled;
	bool bReleaseMouseCapture = false;
	bool bClearFocus = false;
	TSharedPtr<SWidget> MouseCaptor;
	TSharedPtr<SWidget> FocusRecipient;
};
