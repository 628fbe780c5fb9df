#include "Widgets/SWidget.h"
#include "Widgets/IToolTip.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Debugging/WidgetTreeDump.h"
#include "Framework/Application/SlateApplication.h"
#include "Application/ActiveTimerRegistry.h"
#include "HAL/PlatformTime.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutPass.h"
#include "Layout/Children.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Types/PaintArgs.h"

namespace
{
	uint64 ActivePassId = 0;
	uint64 LastPassId = 0;
	// Whether the pass in progress is a desired size memory in use.
	bool bActivePassKeepsComputedSizes = false;

	// The type of a widget that SNew has not named yet; made once, as every widget starts with it.
	const FName& BaseTypeName()
	{
		static const FName Name(TEXT("SWidget"));
		return Name;
	}
}

FSlateLayoutPass::FSlateLayoutPass()
	: Previous(ActivePassId)
	, bPreviousKeepsComputedSizes(bActivePassKeepsComputedSizes)
{
	ActivePassId = ++LastPassId;
	bActivePassKeepsComputedSizes = false;
}

FSlateLayoutPass::~FSlateLayoutPass()
{
	ActivePassId = Previous;
	bActivePassKeepsComputedSizes = bPreviousKeepsComputedSizes;
}

uint64 FSlateLayoutPass::Current()
{
	return ActivePassId;
}

bool FSlateLayoutPass::KeepsComputedSizes()
{
	return bActivePassKeepsComputedSizes;
}

// A memory is a pass of its own number, resumed by each use, whose sizes GetDesiredSize fills.
FSlateDesiredSizeMemory::FSlateDesiredSizeMemory()
	: Number(++LastPassId)
{
}

FSlateDesiredSizeMemory::FUse::FUse(const FSlateDesiredSizeMemory& Memory)
	: bInForce(ActivePassId == 0)
{
	if (bInForce)
	{
		ActivePassId = Memory.Number;
		bActivePassKeepsComputedSizes = true;
	}
}

FSlateDesiredSizeMemory::FUse::~FUse()
{
	if (bInForce)
	{
		ActivePassId = 0;
		bActivePassKeepsComputedSizes = false;
	}
}

namespace ActiveTimerRegistry
{
	TArray<TWeakPtr<SWidget>>& GetWidgets()
	{
		static TArray<TWeakPtr<SWidget>> Widgets;
		return Widgets;
	}

	void AddWidget(const TSharedRef<SWidget>& Widget)
	{
		GetWidgets().Add(TWeakPtr<SWidget>(Widget));
	}
}

SWidget::SWidget()
	: TypeOfWidget(BaseTypeName())
{
}

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	ToolTipText = Args._ToolTipText;
	ToolTip = Args._ToolTip;
	Cursor = Args._Cursor;
	EnabledState = Args._IsEnabled;
	Visibility = Args._Visibility;
	RenderOpacity = Args._RenderOpacity;
	Tag = Args._Tag;
}

void SWidget::SetDebugInfo(const FName& InType, const ANSICHAR* InFile, int32 OnLine)
{
	TypeOfWidget = InType;
	CreatedInFile = InFile;
	CreatedOnLine = OnLine;
}

FString SWidget::GetReadableLocation() const
{
	return CreatedInFile ? FString::Printf(TEXT("%s(%d)"), CreatedInFile, CreatedOnLine) : FString();
}

FString SWidget::ToString() const
{
	return CreatedInFile ? FString::Printf(TEXT("%s [%s]"), *GetTypeAsString(), *GetReadableLocation()) : GetTypeAsString();
}

void SWidget::AssignParentWidget(TSharedPtr<SWidget> InParent)
{
	ParentWidgetPtr = InParent;
}

bool SWidget::ConditionallyDetatchParentWidget(SWidget* InExpectedParent)
{
	TSharedPtr<SWidget> Parent = ParentWidgetPtr.Pin();
	if (Parent.Get() != InExpectedParent)
	{
		return false;
	}
	ParentWidgetPtr.Reset();
	return true;
}

void SWidget::SetToolTipText(const TAttribute<FText>& InToolTipText)
{
	ToolTipText = InToolTipText;
	ToolTip = TAttribute<TSharedPtr<IToolTip>>();
}

void SWidget::SetToolTipText(const FText& InToolTipText)
{
	ToolTipText.Set(InToolTipText);
	ToolTip = TAttribute<TSharedPtr<IToolTip>>();
}

void SWidget::SetToolTip(const TAttribute<TSharedPtr<IToolTip>>& InToolTip)
{
	ToolTip = InToolTip;
	ToolTipText = TAttribute<FText>();
}

TSharedPtr<IToolTip> SWidget::GetToolTip()
{
	return ToolTip.Get(TSharedPtr<IToolTip>());
}

FVector2D SWidget::GetDesiredSize() const
{
	if (GetVisibility() == EVisibility::Collapsed)
	{
		return FVector2D::ZeroVector;
	}
	if (PrepassId != 0 && PrepassId == FSlateLayoutPass::Current())
	{
		return PrepassDesiredSize;
	}
	const FVector2D Size = ComputeDesiredSize(1.0f);
	if (FSlateLayoutPass::KeepsComputedSizes())
	{
		PrepassDesiredSize = Size;
		PrepassId = FSlateLayoutPass::Current();
	}
	return Size;
}

void SWidget::SlatePrepass(float InLayoutScaleMultiplier)
{
	if (GetVisibility() == EVisibility::Collapsed)
	{
		return;
	}
	if (FChildren* Children = GetChildren())
	{
		for (int32 Index = 0; Index < Children->Num(); ++Index)
		{
			Children->GetChildAt(Index)->SlatePrepass(InLayoutScaleMultiplier);
		}
	}
	if (FSlateLayoutPass::Current() != 0)
	{
		PrepassDesiredSize = ComputeDesiredSize(InLayoutScaleMultiplier);
		PrepassId = FSlateLayoutPass::Current();
	}
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	CachedGeometry = AllottedGeometry;
	if (!FSlateRect::DoRectanglesIntersect(AllottedGeometry.GetLayoutBoundingRect(), MyCullingRect))
	{
		CacheDescendantGeometries(AllottedGeometry);
		return LayerId;
	}
	// Painting is const, ticking is not: the widget being painted is the one ticked.
	const_cast<SWidget*>(this)->Tick(AllottedGeometry, Args.GetCurrentTime(), Args.GetDeltaTime());
	FWidgetStyle ContentStyle(InWidgetStyle);
	ContentStyle.SetOpacity(RenderOpacity);
	if (Clipping != EWidgetClipping::ClipToBounds)
	{
		return OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, ContentStyle, bParentEnabled);
	}
	// A widget that clips draws everything inside its own box, its children and itself alike.
	OutDrawElements.PushClip(FSlateClippingZone(AllottedGeometry));
	const int32 MaxLayer = OnPaint(Args, AllottedGeometry, AllottedGeometry.GetLayoutBoundingRect().IntersectionWith(MyCullingRect), OutDrawElements,
		LayerId, ContentStyle, bParentEnabled);
	OutDrawElements.PopClip();
	return MaxLayer;
}

int32 SWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	return PaintArrangedChildren(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}

int32 SWidget::PaintArrangedChildren(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
	FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	FArrangedChildren Arranged(EVisibility::All);
	ArrangeChildren(AllottedGeometry, Arranged);
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	int32 MaxLayer = LayerId;
	for (const FArrangedWidget& Child : Arranged.GetInternalArray())
	{
		if (!Child.Widget->GetVisibility().IsVisible() || !IsChildPainted(*Child.Widget))
		{
			Child.Widget->CachedGeometry = Child.Geometry;
			continue;
		}
		MaxLayer = FMath::Max(MaxLayer, Child.Widget->Paint(Args.WithNewParent(this), Child.Geometry, MyCullingRect, OutDrawElements, LayerId + 1, InWidgetStyle, bEnabled));
	}
	return MaxLayer;
}

void SWidget::CacheDescendantGeometries(const FGeometry& AllottedGeometry) const
{
	FArrangedChildren Arranged(EVisibility::All);
	ArrangeChildren(AllottedGeometry, Arranged);
	for (const FArrangedWidget& Child : Arranged.GetInternalArray())
	{
		Child.Widget->CachedGeometry = Child.Geometry;
		Child.Widget->CacheDescendantGeometries(Child.Geometry);
	}
}

TSharedRef<FActiveTimerHandle> SWidget::RegisterActiveTimer(float TickPeriod, FWidgetActiveTimerDelegate TickFunction)
{
	TSharedRef<FActiveTimerHandle> Handle = MakeShared<FActiveTimerHandle>(TickPeriod, TickFunction, FPlatformTime::Seconds() + TickPeriod);
	ActiveTimers.Add(Handle);
	if (!bRegisteredForActiveTimers)
	{
		bRegisteredForActiveTimers = true;
		ActiveTimerRegistry::AddWidget(AsShared());
	}
	return Handle;
}

void SWidget::UnRegisterActiveTimer(const TSharedRef<FActiveTimerHandle>& ActiveTimerHandle)
{
	ActiveTimers.Remove(ActiveTimerHandle);
}

void SWidget::ExecuteActiveTimers(double CurrentTime, float DeltaTime)
{
	// A timer function may register or remove timers of this widget; run the ones present now.
	const TArray<TSharedRef<FActiveTimerHandle>> Timers = ActiveTimers;
	for (const TSharedRef<FActiveTimerHandle>& Timer : Timers)
	{
		if (!ActiveTimers.Contains(Timer) || !Timer->UpdateExecutionPendingState(CurrentTime))
		{
			continue;
		}
		if (Timer->ExecuteIfPending(CurrentTime, DeltaTime) == EActiveTimerReturnType::Stop)
		{
			UnRegisterActiveTimer(Timer);
		}
	}
}

bool SWidget::HasMouseCapture() const
{
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().GetMouseCaptor().Get() == this;
}

bool SWidget::HasKeyboardFocus() const
{
	return FSlateApplication::IsInitialized() && FSlateApplication::Get().GetKeyboardFocusedWidget().Get() == this;
}

FReply SWidget::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return SetPointerHandlers && SetPointerHandlers->ButtonDown.IsBound() ? SetPointerHandlers->ButtonDown.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SWidget::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return SetPointerHandlers && SetPointerHandlers->ButtonUp.IsBound() ? SetPointerHandlers->ButtonUp.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return SetPointerHandlers && SetPointerHandlers->DoubleClick.IsBound() ? SetPointerHandlers->DoubleClick.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SWidget::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return SetPointerHandlers && SetPointerHandlers->Move.IsBound() ? SetPointerHandlers->Move.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

void SWidget::OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	if (SetPointerHandlers)
	{
		SetPointerHandlers->Enter.ExecuteIfBound(MyGeometry, MouseEvent);
	}
}

void SWidget::OnMouseLeave(const FPointerEvent& MouseEvent)
{
	if (SetPointerHandlers)
	{
		SetPointerHandlers->Leave.ExecuteIfBound(MouseEvent);
	}
}

void SWidget::DescribeState(FWidgetDumpFields& OutFields) const
{
	const EVisibility CurrentVisibility = GetVisibility();
	if (CurrentVisibility != EVisibility::Visible)
	{
		OutFields.AddVisibility(TEXT("Visibility"), CurrentVisibility);
	}
	if (!IsEnabled())
	{
		OutFields.AddBool(TEXT("Enabled"), false);
	}
	const FText CurrentToolTipText = GetToolTipText();
	if (!CurrentToolTipText.IsEmpty())
	{
		OutFields.AddText(TEXT("ToolTip"), CurrentToolTipText);
	}
	if (!Tag.IsNone())
	{
		OutFields.Add(TEXT("Tag"), Tag.ToString());
	}
	if (RenderOpacity != 1.0f)
	{
		OutFields.AddNumber(TEXT("RenderOpacity"), RenderOpacity);
	}
	if (!ActiveTimers.IsEmpty())
	{
		OutFields.AddInt(TEXT("ActiveTimers"), ActiveTimers.Num());
	}
}
