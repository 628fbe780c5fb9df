/*
 * Keeps the one application's windows, keyboard focus and mouse capture, and drives each frame:
 * every frame-driver callback stores the delta, destroys queued windows, runs registered active
 * timers, then draws the live windows. A window is live while it is visible, held in Windows and
 * not queued for destruction. Mouse, drag and key events are routed from a widget up its parents
 * until one handles them, each parent's geometry rebuilt around its child; the handling reply then
 * changes capture and focus. Create makes the instance and hooks it to the frame driver; Shutdown
 * unhooks it and destroys every window still held.
 */
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWindow.h"
#include "Widgets/SWidget.h"
#include "Application/ActiveTimerRegistry.h"
#include "Application/ParentGeometry.h"
#include "HAL/PlatformTime.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutPass.h"
#include "Layout/WidgetPath.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "Styling/WidgetStyle.h"
#include "SlateGlobals.h"

// Raw mirror of CurrentApplication; Create sets both and Shutdown clears both.
FSlateApplicationBase* FSlateApplicationBase::CurrentBaseApplication = nullptr;
TSharedPtr<FSlateApplication> FSlateApplication::CurrentApplication;

FSlateApplicationBase::FSlateApplicationBase()
	: Renderer(MakeShared<FSlateRenderer>())
{
}

double FSlateApplicationBase::GetCurrentTime() const
{
	return FPlatformTime::Seconds();
}

FSlateApplication::FSlateApplication() = default;

FSlateApplication::~FSlateApplication() = default;

void FSlateApplication::Create()
{
	// A second Create is ignored, so the first instance and its frame hook stay.
	if (CurrentApplication.IsValid())
	{
		return;
	}
	CurrentApplication = TSharedPtr<FSlateApplication>(new FSlateApplication());
	CurrentBaseApplication = CurrentApplication.Get();
	// The hook holds a raw pointer, so Shutdown removes it before the instance is reset; otherwise
	// the driver would call into a destroyed object.
	CurrentApplication->FrameHandle = FFrameDriver::OnFrame().AddRaw(CurrentApplication.Get(), &FSlateApplication::OnFrame);
}

void FSlateApplication::Shutdown()
{
	if (!CurrentApplication.IsValid())
	{
		return;
	}
	FFrameDriver::OnFrame().Remove(CurrentApplication->FrameHandle);
	// Copied because DestroyWindowImmediately removes each window from Windows while this loop
	// runs.
	const TArray<TSharedRef<SWindow>> RemainingWindows = CurrentApplication->Windows;
	for (const TSharedRef<SWindow>& Window : RemainingWindows)
	{
		CurrentApplication->DestroyWindowImmediately(Window);
	}
	CurrentBaseApplication = nullptr;
	CurrentApplication.Reset();
}

TSharedRef<SWindow> FSlateApplication::AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately)
{
	// Adding a held window again keeps one entry, though bShowImmediately still shows it again.
	if (!Windows.Contains(InSlateWindow))
	{
		Windows.Add(InSlateWindow);
	}
	if (bShowImmediately)
	{
		InSlateWindow->ShowWindow();
	}
	return InSlateWindow;
}

void FSlateApplication::RequestDestroyWindow(TSharedRef<SWindow> InWindowToDestroy)
{
	// Nothing happens now: the window is destroyed at the start of the next Tick, and asking twice
	// queues it once.
	if (!WindowDestroyQueue.Contains(InWindowToDestroy))
	{
		WindowDestroyQueue.Add(InWindowToDestroy);
	}
}

void FSlateApplication::DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy)
{
	// Dropped from the queue first, whether or not the window is held, so the loop in
	// DestroyPendingWindows always moves on.
	WindowDestroyQueue.Remove(WindowToDestroy);
	// Must run before the window leaves Windows: FindWidgetWindow only finds held windows, so
	// afterwards captor and focus would no longer map to this one.
	ForgetInputHeldInWindow(*WindowToDestroy);
	// Only a held window is hidden and notified; one never added is just dropped from the queue.
	if (Windows.Remove(WindowToDestroy) > 0)
	{
		WindowToDestroy->HideWindow();
		WindowToDestroy->NotifyWindowBeingDestroyed();
	}
}

void FSlateApplication::ForgetInputHeldInWindow(const SWindow& Window)
{
	// The widgets go with their window: they are not told, as a window that closes tells its widgets nothing.
	const auto IsInWindow = [this, &Window](const TWeakPtr<SWidget>& Held)
	{
		const TSharedPtr<SWidget> Widget = Held.Pin();
		// A widget that is gone gives a null window, which never equals Window, so a dead pointer
		// is left as it is.
		const TSharedPtr<SWindow> HeldWindow = Widget.IsValid() ? FindWidgetWindow(Widget.ToSharedRef()) : TSharedPtr<SWindow>();
		return HeldWindow.Get() == &Window;
	};
	if (IsInWindow(MouseCaptor))
	{
		MouseCaptor.Reset();
	}
	if (IsInWindow(KeyboardFocus))
	{
		KeyboardFocus.Reset();
	}
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget) const
{
	// The widget itself counts; the first widget up the chain that is a held window wins, and a
	// chain reaching no held window gives null.
	TSharedPtr<const SWidget> Current = InWidget;
	while (Current.IsValid())
	{
		for (const TSharedRef<SWindow>& Window : Windows)
		{
			if (Window.Get() == Current.Get())
			{
				return Window;
			}
		}
		Current = Current->GetParentWidget();
	}
	return TSharedPtr<SWindow>();
}

bool FSlateApplication::FindPathToWidget(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath, EVisibility VisibilityFilter) const
{
	// Cleared first so every false return leaves an empty path.
	OutWidgetPath = FWidgetPath();
	const TSharedPtr<SWindow> Window = FindWidgetWindow(InWidget);
	if (!Window.IsValid())
	{
		return false;
	}
	TArray<TSharedRef<SWidget>> Chain;
	for (TSharedPtr<SWidget> Current = ConstCastSharedRef<SWidget>(InWidget); Current.IsValid() && Current.Get() != Window.Get(); Current = Current->GetParentWidget())
	{
		Chain.Add(Current.ToSharedRef());
	}
	Chain.Add(Window.ToSharedRef());
	FArrangedChildren Widgets(VisibilityFilter);
	// Built from the window down; any widget whose visibility the filter rejects fails the whole
	// path. Geometries are those cached at the last layout, not recomputed.
	for (int32 Index = Chain.Num() - 1; Index >= 0; --Index)
	{
		if (!Widgets.Accepts(Chain[Index]->GetVisibility()))
		{
			return false;
		}
		Widgets.AddWidget(FArrangedWidget(Chain[Index], Chain[Index]->GetCachedGeometry()));
	}
	OutWidgetPath = FWidgetPath(Window, Widgets);
	return true;
}

bool FSlateApplication::IsWindowLive(const SWindow& Window) const
{
	// A window asked to be destroyed stops being live at once, so it is neither drawn nor chosen
	// for dialogs before the queue is emptied.
	if (!Window.IsVisible())
	{
		return false;
	}
	const auto IsSameWindow = [&Window](const TSharedRef<SWindow>& Held) { return Held.Get() == &Window; };
	return Windows.ContainsByPredicate(IsSameWindow) && !WindowDestroyQueue.ContainsByPredicate(IsSameWindow);
}

TSharedPtr<SWindow> FSlateApplication::FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget)
{
	// The widget's own window is preferred when live; otherwise the first live window in order of
	// adding, or null when none is.
	if (InWidget.IsValid())
	{
		const TSharedPtr<SWindow> Window = FindWidgetWindow(InWidget.ToSharedRef());
		if (Window.IsValid() && IsWindowLive(*Window))
		{
			return Window;
		}
	}
	for (const TSharedRef<SWindow>& Window : Windows)
	{
		if (IsWindowLive(*Window))
		{
			return Window;
		}
	}
	return nullptr;
}

const void* FSlateApplication::FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget)
{
	// The handle is the window object's own address, or null.
	return FindBestParentWindowForDialogs(InWidget).Get();
}

FWidgetUndrawnCause FSlateApplication::FindWhyWidgetIsNotDrawn(const SWidget& Widget) const
{
	using EKind = FWidgetUndrawnCause::EKind;
	// Visibility is checked before the window test, so an invisible window is reported as
	// NotVisible with itself as the widget; a chain ending with no window is NoLiveWindow.
	for (TSharedRef<const SWidget> Current = Widget.AsShared();;)
	{
		if (!Current->GetVisibility().IsVisible())
		{
			return { EKind::NotVisible, Current, nullptr };
		}
		if (const SWindow* Window = dynamic_cast<const SWindow*>(&*Current))
		{
			return { IsWindowLive(*Window) ? EKind::None : EKind::NoLiveWindow, nullptr, nullptr };
		}
		const TSharedPtr<const SWidget> Parent = Current->GetParentWidget();
		if (!Parent.IsValid())
		{
			return { EKind::NoLiveWindow, nullptr, nullptr };
		}
		if (!Parent->IsChildPainted(*Current))
		{
			return { EKind::NotDrawnByParent, Current, Parent };
		}
		Current = Parent.ToSharedRef();
	}
}

void FSlateApplication::Tick()
{
	// Queued windows are gone before timers run and windows are drawn, so they take no part in
	// this frame.
	DestroyPendingWindows();
	RunActiveTimers();
	DrawWindows();
}

void FSlateApplication::DrawWindowElements(SWindow& Window, FSlateWindowElementList& OutDrawElements)
{
	FSlateLayoutPass Pass;
	// Desired sizes are measured at the window's DPI scale before painting uses them.
	Window.SlatePrepass(Window.GetDPIScaleFactor());
	Window.PaintWindow(GetCurrentTime(), GetDeltaTime(), OutDrawElements, FWidgetStyle(), true);
}

void FSlateApplication::DrawWindows()
{
	// Copied so that windows added while painting do not disturb this loop; they are drawn from
	// the next frame.
	const TArray<TSharedRef<SWindow>> HeldWindows = Windows;
	for (const TSharedRef<SWindow>& Window : HeldWindows)
	{
		if (IsWindowLive(*Window))
		{
			FSlateWindowElementList Elements(Window, Window->GetWindowGeometryInScreen().GetLayoutBoundingRect());
			DrawWindowElements(*Window, Elements);
		}
	}
}

bool FSlateApplication::TakeScreenshot(const TSharedRef<SWidget>& Widget, TArray<FColor>& OutColorData, FIntVector& OutSize)
{
	// Outputs are reset so every false return leaves no pixels and a zero size.
	OutColorData.Empty();
	OutSize = FIntVector(0, 0, 0);
	const TSharedPtr<SWindow> Window = FindWidgetWindow(Widget);
	if (!Window.IsValid())
	{
		return false;
	}
	const FVector2D ClientSize = Window->GetClientSizeInScreen();
	// Client size rounded to whole pixels, e.g. 800.4 by 600.6 becomes 800 by 601.
	const FIntPoint WindowPixels(FMath::RoundToInt(ClientSize.X), FMath::RoundToInt(ClientSize.Y));
	// A window over the limit on either side is refused and logged, not scaled down.
	if (WindowPixels.X > MaxScreenshotSide || WindowPixels.Y > MaxScreenshotSide)
	{
		UE_LOG(LogSlate, Error, TEXT("TakeScreenshot: a window of %d x %d pixels is larger than %d pixels on a side"), WindowPixels.X, WindowPixels.Y, MaxScreenshotSide);
		return false;
	}
	const FSlateRect ClientRect = Window->GetWindowGeometryInScreen().GetLayoutBoundingRect();
	FSlateWindowElementList Elements(Window, ClientRect);
	DrawWindowElements(*Window, Elements);
	TArray<FColor> WindowColors;
	if (!GetRenderer()->DrawWindowToPixels(Elements, ClientRect.GetTopLeft(), WindowPixels, WindowColors))
	{
		return false;
	}
	// The widget's rectangle within the window's pixels.
	const FSlateRect WidgetRect = Widget->GetCachedGeometry().GetLayoutBoundingRect();
	// Clamping keeps the crop inside the window: with the client at left 100 and a widget spanning
	// 90 to 150, Left is clamp(-10) = 0 and Right is 50. Right and Bottom never fall below Left
	// and Top, so a widget outside the window yields a zero size and true.
	const int32 Left = FMath::Clamp(FMath::RoundToInt(WidgetRect.Left - ClientRect.Left), 0, WindowPixels.X);
	const int32 Top = FMath::Clamp(FMath::RoundToInt(WidgetRect.Top - ClientRect.Top), 0, WindowPixels.Y);
	const int32 Right = FMath::Clamp(FMath::RoundToInt(WidgetRect.Right - ClientRect.Left), Left, WindowPixels.X);
	const int32 Bottom = FMath::Clamp(FMath::RoundToInt(WidgetRect.Bottom - ClientRect.Top), Top, WindowPixels.Y);
	OutSize = FIntVector(Right - Left, Bottom - Top, 0);
	// A widget covering the whole window takes the buffer as it is, with no row copies.
	if (OutSize.X == WindowPixels.X && OutSize.Y == WindowPixels.Y)
	{
		OutColorData = MoveTemp(WindowColors);
		return true;
	}
	OutColorData.Reserve(OutSize.X * OutSize.Y);
	for (int32 Y = Top; Y < Bottom; ++Y)
	{
		// The window buffer is row-major, WindowPixels.X colours per row; each row appends
		// OutSize.X colours starting at column Left.
		OutColorData.Append(WindowColors.GetData() + Y * WindowPixels.X + Left, OutSize.X);
	}
	return true;
}

void FSlateApplication::OnFrame(float InDeltaTime)
{
	// Stored before Tick so the timers run this frame get this frame's delta.
	DeltaTime = InDeltaTime;
	Tick();
}

void FSlateApplication::DestroyPendingWindows()
{
	// Always index 0: DestroyWindowImmediately removes it from the queue, and windows queued
	// during a destruction are destroyed in this same loop.
	while (!WindowDestroyQueue.IsEmpty())
	{
		DestroyWindowImmediately(WindowDestroyQueue[0]);
	}
}

void FSlateApplication::RunActiveTimers()
{
	const double CurrentTime = GetCurrentTime();
	TArray<TWeakPtr<SWidget>>& Registered = ActiveTimerRegistry::GetWidgets();
	// Widgets that are gone or have no timers left are dropped before running; one whose timers
	// empty during this frame is dropped on the next.
	Registered.RemoveAll([](const TWeakPtr<SWidget>& Widget)
	{
		TSharedPtr<SWidget> Pinned = Widget.Pin();
		return !Pinned.IsValid() || Pinned->GetActiveTimers().IsEmpty();
	});
	// Timer functions may create widgets with timers of their own; they wait for the next frame.
	const TArray<TWeakPtr<SWidget>> Snapshot = Registered;
	for (const TWeakPtr<SWidget>& WeakWidget : Snapshot)
	{
		TSharedPtr<SWidget> Widget = WeakWidget.Pin();
		// Widgets not drawn in a live window stay registered but their timers do not run.
		if (Widget.IsValid() && IsWidgetDrawnInLiveWindow(*Widget))
		{
			Widget->ExecuteActiveTimers(CurrentTime, DeltaTime);
		}
	}
}

namespace
{
	// Where an event routed along parents ended: the reply, and the widget that handled it (null
	// when none did) with the geometry it was given.
	struct FRoutedEvent
	{
		FReply Reply = FReply::Unhandled();
		TSharedPtr<SWidget> Handler;
		FGeometry HandlerGeometry;
	};

	// Each parent's geometry is measured with the sizes its children had on the way up: one memory
	// for the route, so that a widget is measured once however many parents contain it.
	FRoutedEvent RouteAlongParents(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, TFunctionRef<FReply(SWidget&, const FGeometry&)> Handler)
	{
		FRoutedEvent Routed;
		FGeometry CurrentGeometry = Geometry;
		const FSlateDesiredSizeMemory SizesOnTheWay;
		for (TSharedPtr<SWidget> Current = Widget; Current.IsValid();)
		{
			// Called on the widget, then each parent in turn; if none handles it, Reply stays
			// unhandled and Handler stays null.
			const FReply Reply = Handler(*Current, CurrentGeometry);
			if (Reply.IsEventHandled())
			{
				Routed.Reply = Reply;
				Routed.Handler = Current;
				Routed.HandlerGeometry = CurrentGeometry;
				return Routed;
			}
			const TSharedPtr<SWidget> Parent = Current->GetParentWidget();
			if (Parent.IsValid())
			{
				const FSlateDesiredSizeMemory::FUse Measuring(SizesOnTheWay);
				// The parent's geometry is derived from the child's, so its handler sees the event
				// in coordinates consistent with where the child was given it.
				CurrentGeometry = SlateRoutes::ParentGeometryAround(*Parent, *Current, CurrentGeometry);
			}
			Current = Parent;
		}
		return Routed;
	}

	// The first widget from Widget up its parents that can take keyboard focus, or null.
	TSharedPtr<SWidget> FirstFocusableOnTheWay(const TSharedRef<SWidget>& Widget)
	{
		// The widget itself is tried first.
		for (TSharedPtr<SWidget> Current = Widget; Current.IsValid(); Current = Current->GetParentWidget())
		{
			if (Current->SupportsKeyboardFocus())
			{
				return Current;
			}
		}
		return TSharedPtr<SWidget>();
	}
}

FReply FSlateApplication::RouteMouseEvent(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, bool bIsPress,
	TFunctionRef<FReply(SWidget&, const FGeometry&)> Handler)
{
	const TSharedPtr<SWidget> Captor = MouseCaptor.Pin();
	// While a captor exists every mouse event goes to it, with the geometry stored at capture,
	// whatever widget is under the pointer.
	const TSharedRef<SWidget> Target = Captor.IsValid() ? Captor.ToSharedRef() : Widget;
	const FRoutedEvent Routed = RouteAlongParents(Target, Captor.IsValid() ? MouseCaptorGeometry : Geometry, Handler);
	// On a press whose reply neither sets nor releases focus, focus moves to the first focusable
	// widget from the target up; with none, the null given clears focus.
	if (bIsPress && !Routed.Reply.GetUserFocusRecepient().IsValid() && !Routed.Reply.ShouldReleaseUserFocus())
	{
		SetKeyboardFocus(FirstFocusableOnTheWay(Target), EFocusCause::Mouse);
	}
	// Applied after the focus change, so a recipient or release named by the reply overrides it.
	ProcessReply(Routed.Reply, Routed.Handler, Routed.HandlerGeometry);
	return Routed.Reply;
}

void FSlateApplication::ProcessReply(const FReply& Reply, const TSharedPtr<SWidget>& Handler, const FGeometry& HandlerGeometry)
{
	// Release comes before a new captor, so a reply doing both ends with the new captor; focus is
	// likewise cleared before a recipient is set.
	if (Reply.ShouldReleaseMouse())
	{
		MouseCaptor.Reset();
	}
	if (const TSharedPtr<SWidget> NewCaptor = Reply.GetMouseCaptor())
	{
		MouseCaptor = NewCaptor;
		// The handler's routed geometry when it captures itself; otherwise the captor's geometry
		// from its last layout.
		MouseCaptorGeometry = NewCaptor == Handler ? HandlerGeometry : NewCaptor->GetCachedGeometry();
	}
	if (Reply.ShouldReleaseUserFocus())
	{
		ClearKeyboardFocus(EFocusCause::SetDirectly);
	}
	if (const TSharedPtr<SWidget> Recipient = Reply.GetUserFocusRecepient())
	{
		SetKeyboardFocus(Recipient, Reply.GetFocusCause());
	}
}

FReply FSlateApplication::RouteMouseButtonDown(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	// Down and double-click count as presses for focus; up and move do not.
	return RouteMouseEvent(Widget, Geometry, true, [&](SWidget& Target, const FGeometry& TargetGeometry) { return Target.OnMouseButtonDown(TargetGeometry, MouseEvent); });
}

FReply FSlateApplication::RouteMouseButtonUp(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	return RouteMouseEvent(Widget, Geometry, false, [&](SWidget& Target, const FGeometry& TargetGeometry) { return Target.OnMouseButtonUp(TargetGeometry, MouseEvent); });
}

FReply FSlateApplication::RouteMouseButtonDoubleClick(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	return RouteMouseEvent(Widget, Geometry, true, [&](SWidget& Target, const FGeometry& TargetGeometry) { return Target.OnMouseButtonDoubleClick(TargetGeometry, MouseEvent); });
}

FReply FSlateApplication::RouteMouseMove(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	return RouteMouseEvent(Widget, Geometry, false, [&](SWidget& Target, const FGeometry& TargetGeometry) { return Target.OnMouseMove(TargetGeometry, MouseEvent); });
}

FReply FSlateApplication::RouteDragAndDrop(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FDragDropEvent& DragDropEvent)
{
	// First pass: every widget on the way gets OnDragEnter then OnDragOver until one handles the
	// over. The drop is then routed afresh from the same widget, whatever the first pass returned,
	// and neither pass changes capture or focus.
	RouteAlongParents(Widget, Geometry, [&](SWidget& Target, const FGeometry& TargetGeometry)
	{
		Target.OnDragEnter(TargetGeometry, DragDropEvent);
		return Target.OnDragOver(TargetGeometry, DragDropEvent);
	});
	const FReply Reply = RouteAlongParents(Widget, Geometry, [&](SWidget& Target, const FGeometry& TargetGeometry) { return Target.OnDrop(TargetGeometry, DragDropEvent); }).Reply;
	if (const TSharedPtr<FDragDropOperation> Operation = DragDropEvent.GetOperation())
	{
		// The operation learns whether any widget handled the drop.
		Operation->OnDrop(Reply.IsEventHandled(), DragDropEvent);
	}
	return Reply;
}

FReply FSlateApplication::RouteKeyEvent(TFunctionRef<FReply(SWidget&, const FGeometry&)> Handler)
{
	const TSharedPtr<SWidget> Focused = KeyboardFocus.Pin();
	if (!Focused.IsValid())
	{
		// With no focused widget the event is unhandled and no reply is processed.
		return FReply::Unhandled();
	}
	// A key event knows no position: every widget on the way is given the place it was last laid out.
	const FRoutedEvent Routed = RouteAlongParents(Focused.ToSharedRef(), Focused->GetCachedGeometry(),
		[&Handler](SWidget& Target, const FGeometry&) { return Handler(Target, Target.GetCachedGeometry()); });
	ProcessReply(Routed.Reply, Routed.Handler, Routed.HandlerGeometry);
	return Routed.Reply;
}

FReply FSlateApplication::RouteKeyDown(const FKeyEvent& InKeyEvent)
{
	return RouteKeyEvent([&](SWidget& Target, const FGeometry& TargetGeometry) { return Target.OnKeyDown(TargetGeometry, InKeyEvent); });
}

FReply FSlateApplication::RouteKeyChar(const FCharacterEvent& InCharacterEvent)
{
	return RouteKeyEvent([&](SWidget& Target, const FGeometry& TargetGeometry) { return Target.OnKeyChar(TargetGeometry, InCharacterEvent); });
}

bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	const TSharedPtr<SWidget> Previous = KeyboardFocus.Pin();
	if (OptionalWidgetToFocus.IsValid() && !OptionalWidgetToFocus->SupportsKeyboardFocus())
	{
		// A widget that cannot take focus changes nothing; true only if it already had focus.
		return Previous == OptionalWidgetToFocus;
	}
	if (Previous == OptionalWidgetToFocus)
	{
		// Refocusing the same widget sends no events; true unless both are null.
		return OptionalWidgetToFocus.IsValid();
	}
	// Set before OnFocusLost, so that handler sees the new focus and may move it again, in which
	// case OnFocusReceived below is skipped.
	KeyboardFocus = OptionalWidgetToFocus;
	if (Previous.IsValid())
	{
		Previous->OnFocusLost(FFocusEvent(ReasonFocusIsChanging));
	}
	// The widget that lost focus may have moved it on already.
	if (OptionalWidgetToFocus.IsValid() && KeyboardFocus.Pin() == OptionalWidgetToFocus)
	{
		const FReply Reply = OptionalWidgetToFocus->OnFocusReceived(OptionalWidgetToFocus->GetCachedGeometry(), FFocusEvent(ReasonFocusIsChanging));
		// This reply may capture the mouse or move focus once more, so the result is read from the
		// final focus.
		ProcessReply(Reply, OptionalWidgetToFocus, OptionalWidgetToFocus->GetCachedGeometry());
	}
	return OptionalWidgetToFocus.IsValid() && KeyboardFocus.Pin() == OptionalWidgetToFocus;
}
