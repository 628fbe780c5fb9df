#pragma once
#include "CoreMinimal.h"
#include "Application/SlateApplicationBase.h"
#include "Input/Reply.h"
#include "Input/Events.h"
#include "Input/DragAndDrop.h"
#include "Layout/Geometry.h"
#include "Layout/Visibility.h"
#include "Templates/Function.h"

class SWidget;
class SWindow;
class FSlateWindowElementList;
class FWidgetPath;

// What keeps a widget off the screen: the first cause met on the way from the widget up to its
// window (stand-in reader, for drivers that reach a widget only where a user sees it).
struct SLATECORE_API FWidgetUndrawnCause
{
	enum class EKind : uint8
	{
		// Nothing: the widget is drawn in a live window.
		None,
		// Widget, the one asked about or a parent of it, is collapsed or hidden.
		NotVisible,
		// Parent does not draw its child Widget: the collapsed body of an expandable area, a tab
		// behind another tab of its window.
		NotDrawnByParent,
		// No window holds the widget, or its window is closed, hidden or about to be destroyed.
		NoLiveWindow,
	};
	EKind Kind = EKind::None;
	TSharedPtr<const SWidget> Widget;
	TSharedPtr<const SWidget> Parent;
};

// The application: the windows it holds, the frame tick that runs active timers and lays out
// the windows, and the painting of windows into pictures.
// Create subscribes it to the frame driver, so every FFrameDriver::AdvanceFrame ticks it:
// windows whose destruction was requested are destroyed, then every due active timer of a
// widget drawn in a live window runs, in the order the widgets first registered a timer, then
// every live window is laid out and painted, as the engine's Slate tick draws its windows, so
// that sizes, geometries and scroll positions read between frames are those of the last frame.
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
	// The path from the held window whose tree contains the widget down to the widget. False, with
	// the path left empty, when no held window contains it or a widget on the way does not pass the
	// visibility filter (EVisibility::All passes every one).
	bool FindPathToWidget(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath, EVisibility VisibilityFilter = EVisibility::Visible) const;
	// Whether the application holds the window, shown and not waiting to be destroyed.
	bool IsWindowLive(const SWindow& Window) const;
	// Whether the widget is drawn: it and every parent up to a live window are visible, and each
	// parent draws the child on the way.
	bool IsWidgetDrawnInLiveWindow(const SWidget& Widget) const { return FindWhyWidgetIsNotDrawn(Widget).Kind == FWidgetUndrawnCause::EKind::None; }
	// Why the widget is not drawn; the kind None when it is.
	FWidgetUndrawnCause FindWhyWidgetIsNotDrawn(const SWidget& Widget) const;

	// The window a dialog opens in front of: the live window that holds InWidget when one is
	// given, else the first live top-level window; null when there is none.
	TSharedPtr<SWindow> FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget);
	// The native handle of that window (headless, a window is its own handle); null when none.
	const void* FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget);

	// One frame: destroys the windows waiting for it, runs the due active timers, then draws the
	// live windows.
	void Tick();

	// Lays out and paints every live window, so that every drawn widget holds its geometry.
	void DrawWindows();
	// The pixels of the widget as its window draws it now (laid out and painted anew), row by row
	// from the top left, and their width and height. False, with nothing out, when the widget is
	// in no window held here or the picture cannot be made (a window larger than
	// MaxScreenshotSide pixels on a side is refused with an Error).
	bool TakeScreenshot(const TSharedRef<SWidget>& Widget, TArray<FColor>& OutColorData, FIntVector& OutSize);
	static constexpr int32 MaxScreenshotSide = 16384;

	// Stand-in drivers: deliver a mouse event to a widget and then to its parents, one after
	// the other, until one handles it, as the engine routes an event along a widget path. The
	// widget receives the given geometry; each parent the geometry it has when laid out at its
	// desired size with the child where the given geometry puts it. While a widget holds the mouse
	// capture, every mouse event goes to it (at the geometry it had when it took capture) and then
	// to its parents instead. Once an event is routed, the capture and focus that the reply asks for
	// take effect; a press whose reply asks for no focus gives keyboard focus to the first widget on
	// its way that supports it, or clears it when none does, as a click does in the engine.
	FReply RouteMouseButtonDown(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	FReply RouteMouseButtonUp(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	FReply RouteMouseButtonDoubleClick(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	FReply RouteMouseMove(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent);
	// A drag carried onto a widget and let go there: the widget and its parents are told that the
	// drag entered and passed over them, then receive the drop until one handles it; the operation
	// then learns whether the drop was handled, as the engine ends a drag.
	FReply RouteDragAndDrop(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FDragDropEvent& DragDropEvent);
	// Key presses and typed characters go to the widget with keyboard focus and then to its
	// parents, each at the geometry it was last laid out with, until one handles them; unhandled
	// when no widget has focus.
	FReply RouteKeyDown(const FKeyEvent& InKeyEvent);
	FReply RouteKeyChar(const FCharacterEvent& InCharacterEvent);

	// The widget holding the mouse capture, or null.
	TSharedPtr<SWidget> GetMouseCaptor() const { return MouseCaptor.Pin(); }
	void ReleaseAllPointerCapture() { MouseCaptor.Reset(); }
	// How far a pressed pointer moves before the press becomes a drag, in slate units.
	float GetDragTriggerDistance() const { return 5.0f; }
	// The widget with keyboard focus, or null.
	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const { return KeyboardFocus.Pin(); }
	// Gives keyboard focus to the widget (null clears it): the widget that had it is told it lost
	// it, then the new one that it received it. A widget that does not support keyboard focus is
	// refused, as is focus for the widget that has it already (nobody is told anything then).
	// Returns whether the widget has focus now.
	bool SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearKeyboardFocus(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly) { SetKeyboardFocus(TSharedPtr<SWidget>(), ReasonFocusIsChanging); }

private:
	FSlateApplication();

	void OnFrame(float InDeltaTime);
	// One layout pass over the window: desired sizes, then arrangement and painting.
	void DrawWindowElements(SWindow& Window, FSlateWindowElementList& OutDrawElements);
	void DestroyPendingWindows();
	// Drops the mouse capture and keyboard focus of widgets inside the window.
	void ForgetInputHeldInWindow(const SWindow& Window);
	void RunActiveTimers();

	// Routes a mouse event (to the captor when there is one) and acts on the reply.
	FReply RouteMouseEvent(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, bool bIsPress,
		TFunctionRef<FReply(SWidget&, const FGeometry&)> Handler);
	FReply RouteKeyEvent(TFunctionRef<FReply(SWidget&, const FGeometry&)> Handler);
	// Takes the capture and focus that a routed reply asks for; Handler answered at HandlerGeometry.
	void ProcessReply(const FReply& Reply, const TSharedPtr<SWidget>& Handler, const FGeometry& HandlerGeometry);

	static TSharedPtr<FSlateApplication> CurrentApplication;

	TArray<TSharedRef<SWindow>> Windows;
	TArray<TSharedRef<SWindow>> WindowDestroyQueue;
	FDelegateHandle FrameHandle;
	TWeakPtr<SWidget> MouseCaptor;
	// Where the captor was when it took capture: the events it captures are given in that place.
	FGeometry MouseCaptorGeometry;
	TWeakPtr<SWidget> KeyboardFocus;
};
