#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWindow.h"
#include "Widgets/SWidget.h"
#include "Application/ActiveTimerRegistry.h"
#include "HAL/PlatformTime.h"
#include "Layout/LayoutPass.h"
#include "Layout/WidgetPath.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "Styling/WidgetStyle.h"
#include "SlateGlobals.h"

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
	if (CurrentApplication.IsValid())
	{
		return;
	}
	CurrentApplication = TSharedPtr<FSlateApplication>(new FSlateApplication());
	CurrentBaseApplication = CurrentApplication.Get();
	CurrentApplication->FrameHandle = FFrameDriver::OnFrame().AddRaw(CurrentApplication.Get(), &FSlateApplication::OnFrame);
}

void FSlateApplication::Shutdown()
{
	if (!CurrentApplication.IsValid())
	{
		return;
	}
	FFrameDriver::OnFrame().Remove(CurrentApplication->FrameHandle);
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
	if (!WindowDestroyQueue.Contains(InWindowToDestroy))
	{
		WindowDestroyQueue.Add(InWindowToDestroy);
	}
}

void FSlateApplication::DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy)
{
	WindowDestroyQueue.Remove(WindowToDestroy);
	if (Windows.Remove(WindowToDestroy) > 0)
	{
		WindowToDestroy->HideWindow();
		WindowToDestroy->NotifyWindowBeingDestroyed();
	}
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget) const
{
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
	if (!Window.IsVisible())
	{
		return false;
	}
	const auto IsSameWindow = [&Window](const TSharedRef<SWindow>& Held) { return Held.Get() == &Window; };
	return Windows.ContainsByPredicate(IsSameWindow) && !WindowDestroyQueue.ContainsByPredicate(IsSameWindow);
}

TSharedPtr<SWindow> FSlateApplication::FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget)
{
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
	return FindBestParentWindowForDialogs(InWidget).Get();
}

bool FSlateApplication::IsWidgetDrawnInLiveWindow(const SWidget& Widget) const
{
	TSharedPtr<const SWidget> Pinned;
	const SWidget* Current = &Widget;
	while (Current)
	{
		if (!Current->GetVisibility().IsVisible())
		{
			return false;
		}
		if (const SWindow* Window = dynamic_cast<const SWindow*>(Current))
		{
			return IsWindowLive(*Window);
		}
		TSharedPtr<SWidget> Parent = Current->GetParentWidget();
		if (!Parent.IsValid() || !Parent->IsChildPainted(*Current))
		{
			return false;
		}
		Pinned = Parent;
		Current = Parent.Get();
	}
	return false;
}

void FSlateApplication::Tick()
{
	DestroyPendingWindows();
	RunActiveTimers();
	DrawWindows();
}

void FSlateApplication::DrawWindowElements(SWindow& Window, FSlateWindowElementList& OutDrawElements)
{
	FSlateLayoutPass Pass;
	Window.SlatePrepass(Window.GetDPIScaleFactor());
	Window.PaintWindow(GetCurrentTime(), GetDeltaTime(), OutDrawElements, FWidgetStyle(), true);
}

void FSlateApplication::DrawWindows()
{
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
	OutColorData.Empty();
	OutSize = FIntVector(0, 0, 0);
	const TSharedPtr<SWindow> Window = FindWidgetWindow(Widget);
	if (!Window.IsValid())
	{
		return false;
	}
	const FVector2D ClientSize = Window->GetClientSizeInScreen();
	const FIntPoint WindowPixels(FMath::RoundToInt(ClientSize.X), FMath::RoundToInt(ClientSize.Y));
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
	const int32 Left = FMath::Clamp(FMath::RoundToInt(WidgetRect.Left - ClientRect.Left), 0, WindowPixels.X);
	const int32 Top = FMath::Clamp(FMath::RoundToInt(WidgetRect.Top - ClientRect.Top), 0, WindowPixels.Y);
	const int32 Right = FMath::Clamp(FMath::RoundToInt(WidgetRect.Right - ClientRect.Left), Left, WindowPixels.X);
	const int32 Bottom = FMath::Clamp(FMath::RoundToInt(WidgetRect.Bottom - ClientRect.Top), Top, WindowPixels.Y);
	OutSize = FIntVector(Right - Left, Bottom - Top, 0);
	if (OutSize.X == WindowPixels.X && OutSize.Y == WindowPixels.Y)
	{
		OutColorData = MoveTemp(WindowColors);
		return true;
	}
	OutColorData.Reserve(OutSize.X * OutSize.Y);
	for (int32 Y = Top; Y < Bottom; ++Y)
	{
		OutColorData.Append(WindowColors.GetData() + Y * WindowPixels.X + Left, OutSize.X);
	}
	return true;
}

void FSlateApplication::OnFrame(float InDeltaTime)
{
	DeltaTime = InDeltaTime;
	Tick();
}

void FSlateApplication::DestroyPendingWindows()
{
	while (!WindowDestroyQueue.IsEmpty())
	{
		DestroyWindowImmediately(WindowDestroyQueue[0]);
	}
}

void FSlateApplication::RunActiveTimers()
{
	const double CurrentTime = GetCurrentTime();
	TArray<TWeakPtr<SWidget>>& Registered = ActiveTimerRegistry::GetWidgets();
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
		if (Widget.IsValid() && IsWidgetDrawnInLiveWindow(*Widget))
		{
			Widget->ExecuteActiveTimers(CurrentTime, DeltaTime);
		}
	}
}

namespace
{
	template <typename HandlerType>
	FReply RouteAlongParents(const TSharedRef<SWidget>& Widget, HandlerType Handler)
	{
		TSharedPtr<SWidget> Current = Widget;
		while (Current.IsValid())
		{
			const FReply Reply = Handler(*Current);
			if (Reply.IsEventHandled())
			{
				return Reply;
			}
			Current = Current->GetParentWidget();
		}
		return FReply::Unhandled();
	}
}

FReply FSlateApplication::RouteMouseButtonDown(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	return RouteAlongParents(Widget, [&](SWidget& Target) { return Target.OnMouseButtonDown(Geometry, MouseEvent); });
}

FReply FSlateApplication::RouteMouseButtonUp(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	return RouteAlongParents(Widget, [&](SWidget& Target) { return Target.OnMouseButtonUp(Geometry, MouseEvent); });
}

FReply FSlateApplication::RouteMouseButtonDoubleClick(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	return RouteAlongParents(Widget, [&](SWidget& Target) { return Target.OnMouseButtonDoubleClick(Geometry, MouseEvent); });
}

FReply FSlateApplication::RouteMouseMove(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FPointerEvent& MouseEvent)
{
	return RouteAlongParents(Widget, [&](SWidget& Target) { return Target.OnMouseMove(Geometry, MouseEvent); });
}

FReply FSlateApplication::RouteDragAndDrop(const TSharedRef<SWidget>& Widget, const FGeometry& Geometry, const FDragDropEvent& DragDropEvent)
{
	RouteAlongParents(Widget, [&](SWidget& Target)
	{
		Target.OnDragEnter(Geometry, DragDropEvent);
		return Target.OnDragOver(Geometry, DragDropEvent);
	});
	const FReply Reply = RouteAlongParents(Widget, [&](SWidget& Target) { return Target.OnDrop(Geometry, DragDropEvent); });
	if (const TSharedPtr<FDragDropOperation> Operation = DragDropEvent.GetOperation())
	{
		Operation->OnDrop(Reply.IsEventHandled(), DragDropEvent);
	}
	return Reply;
}
