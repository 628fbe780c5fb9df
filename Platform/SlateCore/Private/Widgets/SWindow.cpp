#include "Widgets/SWindow.h"
#include "Framework/Application/SlateApplication.h"
#include "Debugging/WidgetTreeDump.h"

void SWindow::Construct(const FArguments& InArgs)
{
	Title = InArgs._Title;
	ScreenPosition = InArgs._ScreenPosition;
	ClientSize = InArgs._ClientSize;
	Opacity = InArgs._InitialOpacity;
	bCreateTitleBar = InArgs._CreateTitleBar;
	SizingRule = InArgs._SizingRule;
	TransparencySupport = InArgs._SupportsTransparency;
	ChildSlot[InArgs._Content.Widget];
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
