#include "Widgets/SWindow.h"
#include "Framework/Application/SlateApplication.h"
#include "Debugging/WidgetTreeDump.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Types/PaintArgs.h"

const float SWindow::StandardBorderSize = 4.0f;
const float SWindow::StandardTitleBarHeight = 30.0f;

void SWindow::Construct(const FArguments& InArgs)
{
	Title = InArgs._Title;
	ScreenPosition = InArgs._ScreenPosition;
	Resize(InArgs._ClientSize);
	Opacity = InArgs._InitialOpacity;
	bCreateTitleBar = InArgs._CreateTitleBar;
	SizingRule = InArgs._SizingRule;
	TransparencySupport = InArgs._SupportsTransparency;
	ChildSlot[InArgs._Content.Widget];
}

FMargin SWindow::GetWindowBorderSize(bool bIncTitleBar) const
{
	if (!bCreateTitleBar)
	{
		return FMargin(0.0f);
	}
	FMargin Border(StandardBorderSize);
	if (bIncTitleBar)
	{
		Border.Top += StandardTitleBarHeight;
	}
	return Border;
}

FVector2D SWindow::GetSizeInScreen() const
{
	return ClientSize + GetWindowBorderSize(true).GetDesiredSize() * (double)DPIScaleFactor;
}

FGeometry SWindow::GetWindowGeometryInScreen() const
{
	const FMargin Frame = GetWindowBorderSize(true);
	const FVector2D ClientOrigin = ScreenPosition + FVector2D(Frame.Left, Frame.Top) * (double)DPIScaleFactor;
	return FGeometry::MakeRoot(ClientSize / (double)DPIScaleFactor, FSlateLayoutTransform(DPIScaleFactor, ClientOrigin));
}

void SWindow::Resize(FVector2D NewClientSize)
{
	ClientSize = FVector2D(FMath::Max(NewClientSize.X, 0.0), FMath::Max(NewClientSize.Y, 0.0));
}

int32 SWindow::PaintWindow(double CurrentTime, float DeltaTime, FSlateWindowElementList& OutDrawElements, const FWidgetStyle& InWidgetStyle, bool bParentEnabled)
{
	const FGeometry WindowGeometry = GetWindowGeometryInScreen();
	return Paint(FPaintArgs(this, CurrentTime, DeltaTime), WindowGeometry, WindowGeometry.GetLayoutBoundingRect(), OutDrawElements, 0, InWidgetStyle, bParentEnabled);
}

int32 SWindow::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), FCoreStyle::Get().GetBrush(TEXT("Window.Background")),
		ESlateDrawEffect::None, InWidgetStyle.GetColorAndOpacityTint());
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bParentEnabled);
}

void SWindow::ReshapeWindow(FVector2D NewPosition, FVector2D NewSize)
{
	MoveWindowTo(NewPosition);
	Resize(NewSize);
}

void SWindow::RequestDestroyWindow()
{
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().RequestDestroyWindow(StaticCastSharedRef<SWindow>(AsShared()));
	}
}

void SWindow::NotifyWindowBeingDestroyed()
{
	if (bHasBeenDestroyed)
	{
		return;
	}
	bHasBeenDestroyed = true;
	OnWindowClosed.ExecuteIfBound(StaticCastSharedRef<SWindow>(AsShared()));
}

void SWindow::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddText(TEXT("Title"), GetTitle());
	OutFields.AddVector(TEXT("Position"), ScreenPosition);
	OutFields.AddVector(TEXT("ClientSize"), ClientSize);
	if (!bIsVisible)
	{
		OutFields.AddFlag(TEXT("Hidden"));
	}
}
