#pragma once
#include "CoreMinimal.h"
#include "Application/SlateApplicationBase.h"
#include "Input/Reply.h"
#include "Input/Events.h"
#include "Input/DragAndDrop.h"
#include "Layout/Geometry.h"

class SWidget;
class SWindow;

// The application: the windows it holds and the frame tick that runs active timers.
// Create subscribes it to the frame driver, so every FFrameDriver::AdvanceFrame ticks it:
// windows whose destruction was requested are destroyed, then every due active timer of a
// widget drawn in a live window runs, in the order the widgets first registered a timer.
class SLATECORE_API FSlateApplication : public FSlateApplicationBase
{
public:
	static void Create();
	static void Shutdown();
	static bool IsInitialized() { return CurrentApplication.IsValid(); }
	static FSlateApplication& Get()
	{
		check(CurrentApplication.IsValid());
		return *CurrentApplication;
	}

	virtual ~FSlateApplication() override;

	TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true);
	void RequestDestroyWindow(TSharedRef<SWindow> InWindowToDestroy);
	void DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy);
	const TArray<TSharedRef<SWindow>>& GetTopLevelWindows() const { return Windows; }
	// The held window whose tree contains the widget, or null.
	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget) const;
	// Whether the application holds the window, shown and not waiting to be destroyed.
	bool IsWindowLive(const SWindow& Window) const;
	// Whether the widget is drawn: it and every parent up to a live window are visible.
	bool IsWidgetDrawnInLiveWindow(const SWidget& Widget) const;

	// One frame: destroys the windows waiting for it, then runs the due active timers.
	void Tick();

	// Stand-in drivers: deliver a mouse event to a widget and then to its parents, one after
	// the other, until one handles it, as the engine routes an event along a widget path.
	// Every widget receives the given geometry.
	FReply RouteMouseButtonDown(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	FReply RouteMouseButtonUp(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	FReply RouteMouseButtonDoubleClick(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	FReply RouteMouseMove(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	// A drag carried onto a widget and let go there: the widget and its parents are told that the
	// drag entered and passed over them, then receive the drop until one handles it; the operation
	// then learns whether the drop was handled, as the engine ends a drag.
	FReply RouteDragAndDrop(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FDragDropEvent& DragDropEvent);

private:
	FSlateApplication();

	void OnFrame(float InDeltaTime);
	void DestroyPendingWindows();
	void RunActiveTimers();

	static TSharedPtr<FSlateApplication> CurrentApplication;

	TArray<TSharedRef<SWindow>> Windows;
	TArray<TSharedRef<SWindow>> WindowDestroyQueue;
	FDelegateHandle FrameHandle;
};
