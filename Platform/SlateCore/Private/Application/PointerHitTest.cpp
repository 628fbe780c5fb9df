#include "Input/PointerHitTest.h"
#include "Application/ParentGeometry.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Layout/SlateRect.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"
#include <cfloat>

FGeometry SlateRoutes::ParentGeometryAround(const SWidget& Parent, const SWidget& Child, const FGeometry& ChildGeometry)
{
	const FVector2D ParentSize = Parent.GetDesiredSize();
	FArrangedChildren Arranged(EVisibility::All);
	Parent.ArrangeChildren(FGeometry::MakeRoot(ParentSize, FSlateLayoutTransform()), Arranged);
	for (const FArrangedWidget& Entry : Arranged.GetInternalArray())
	{
		if (&*Entry.Widget == &Child && Entry.Geometry.GetAccumulatedLayoutScale() != 0.0f)
		{
			const float Scale = ChildGeometry.GetAccumulatedLayoutScale() / Entry.Geometry.GetAccumulatedLayoutScale();
			const FVector2D Origin = ChildGeometry.GetAbsolutePosition() - Entry.Geometry.GetAbsolutePosition() * Scale;
			return FGeometry::MakeRoot(ParentSize, FSlateLayoutTransform(Scale, Origin));
		}
	}
	return ChildGeometry;
}

namespace
{
	// A clip that bounds nothing.
	const FSlateRect Unclipped(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX);

	// The clip that Widget's children are reached within.
	FSlateRect ClipOfChildren(const FArrangedWidget& Entry, const FSlateRect& Clip)
	{
		return Entry.Widget->GetClipping() == EWidgetClipping::ClipToBounds ? Clip.IntersectionWith(Entry.Geometry.GetLayoutBoundingRect()) : Clip;
	}

	TArray<FArrangedWidget> ArrangedChildrenOf(const FArrangedWidget& Entry)
	{
		FArrangedChildren Arranged(EVisibility::All);
		Entry.Widget->ArrangeChildren(Entry.Geometry, Arranged);
		return Arranged.GetInternalArray();
	}

	// The topmost widget of Entry's tree at the point that takes the pointer: its children from
	// the last drawn, then the widget itself. The null widget, the content of an empty slot shared
	// by every one, is no widget there.
	TOptional<FArrangedWidget> HitInside(const FArrangedWidget& Entry, const FVector2D& Point, const FSlateRect& Clip)
	{
		const EVisibility Visibility = Entry.Widget->GetVisibility();
		if (!Visibility.IsVisible() || !Clip.ContainsPoint(Point) || Entry.Widget == SNullWidget::NullWidget)
		{
			return TOptional<FArrangedWidget>();
		}
		if (Visibility.AreChildrenHitTestVisible())
		{
			const TArray<FArrangedWidget> Children = ArrangedChildrenOf(Entry);
			const FSlateRect ChildClip = ClipOfChildren(Entry, Clip);
			for (int32 Index = Children.Num() - 1; Index >= 0; --Index)
			{
				if (!Entry.Widget->IsChildPainted(*Children[Index].Widget))
				{
					continue;
				}
				if (const TOptional<FArrangedWidget> Hit = HitInside(Children[Index], Point, ChildClip))
				{
					return Hit;
				}
			}
		}
		return Visibility.IsHitTestVisible() && Entry.Geometry.IsUnderLocation(Point) ? TOptional<FArrangedWidget>(Entry) : TOptional<FArrangedWidget>();
	}

	// The widget and its parents up to the top, the widget first.
	TArray<const SWidget*> WidgetAndParents(const SWidget& Widget)
	{
		TArray<const SWidget*> Chain;
		for (TSharedPtr<const SWidget> Current = Widget.AsShared(); Current.IsValid(); Current = Current->GetParentWidget())
		{
			Chain.Add(Current.Get());
		}
		return Chain;
	}

	// The place of Child among Parent's children, which are drawn in that order.
	int32 DrawingOrder(SWidget& Parent, const SWidget& Child)
	{
		FChildren* Children = Parent.GetChildren();
		for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
		{
			if (&*Children->GetChildAt(Index) == &Child)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The outermost widget holding Hit that is drawn above Target, below the parent they share;
	// null when Hit is drawn below Target or holds it.
	TSharedPtr<SWidget> FindCover(const SWidget& Hit, const SWidget& Target)
	{
		const TArray<const SWidget*> HitSide = WidgetAndParents(Hit);
		const TArray<const SWidget*> TargetSide = WidgetAndParents(Target);
		int32 Shared = 0;
		while (Shared < HitSide.Num() && Shared < TargetSide.Num() && HitSide[HitSide.Num() - 1 - Shared] == TargetSide[TargetSide.Num() - 1 - Shared])
		{
			++Shared;
		}
		if (Shared == 0 || Shared == HitSide.Num() || Shared == TargetSide.Num())
		{
			return TSharedPtr<SWidget>();
		}
		SWidget& Parent = const_cast<SWidget&>(*HitSide[HitSide.Num() - Shared]);
		const SWidget& HitBranch = *HitSide[HitSide.Num() - 1 - Shared];
		const SWidget& TargetBranch = *TargetSide[TargetSide.Num() - 1 - Shared];
		const bool bAbove = DrawingOrder(Parent, HitBranch) > DrawingOrder(Parent, TargetBranch);
		return bAbove ? TSharedPtr<SWidget>(ConstCastSharedRef<SWidget>(HitBranch.AsShared())) : TSharedPtr<SWidget>();
	}

	// Asks every widget of the tree for its children, so that each holds those the next frame
	// would show (a list view makes the rows of items added since it was last drawn).
	void BringChildrenUpToDate(SWidget& Widget)
	{
		FChildren* Children = Widget.GetChildren();
		for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
		{
			BringChildrenUpToDate(*Children->GetChildAt(Index));
		}
	}

	bool IsWithin(const SWidget& Widget, const SWidget& Container)
	{
		for (TSharedPtr<const SWidget> Current = Widget.AsShared(); Current.IsValid(); Current = Current->GetParentWidget())
		{
			if (Current.Get() == &Container)
			{
				return true;
			}
		}
		return false;
	}
}

FPointerHitTest::FPointerHitTest(const TSharedRef<SWidget>& Widget, const FVector2D& ScreenOffset)
{
	TSharedRef<SWidget> Top = Widget;
	for (TSharedPtr<SWidget> Parent = Widget->GetParentWidget(); Parent.IsValid(); Parent = Parent->GetParentWidget())
	{
		Top = Parent.ToSharedRef();
	}
	BringChildrenUpToDate(*Top);
	const FSlateDesiredSizeMemory::FUse Measuring(Sizes);
	Chain.Add(FArrangedWidget(Widget, FGeometry::MakeRoot(Widget->GetDesiredSize(), FSlateLayoutTransform(ScreenOffset))));
	for (TSharedPtr<SWidget> Parent = Widget->GetParentWidget(); Parent.IsValid(); Parent = Parent->GetParentWidget())
	{
		const FArrangedWidget& Child = Chain.Last();
		Chain.Add(FArrangedWidget(Parent.ToSharedRef(), SlateRoutes::ParentGeometryAround(*Parent, *Child.Widget, Child.Geometry)));
	}
}

TOptional<FArrangedWidget> FPointerHitTest::HitAt(const FVector2D& ScreenPoint) const
{
	const FSlateDesiredSizeMemory::FUse Measuring(Sizes);
	return HitAlongParents(Chain.Num() - 1, ScreenPoint, Unclipped);
}

// As HitInside, with the child on the way to the frame's widget placed where the frame puts it:
// the children drawn after it, then it, then those before it, then the parent itself.
TOptional<FArrangedWidget> FPointerHitTest::HitAlongParents(int32 Level, const FVector2D& Point, const FSlateRect& Clip) const
{
	const FArrangedWidget& Entry = Chain[Level];
	if (Level == 0)
	{
		return HitInside(Entry, Point, Clip);
	}
	const EVisibility Visibility = Entry.Widget->GetVisibility();
	if (!Visibility.IsVisible() || !Clip.ContainsPoint(Point))
	{
		return TOptional<FArrangedWidget>();
	}
	if (Visibility.AreChildrenHitTestVisible())
	{
		const SWidget& OnTheWay = *Chain[Level - 1].Widget;
		const TArray<FArrangedWidget> Children = ArrangedChildrenOf(Entry);
		const FSlateRect ChildClip = ClipOfChildren(Entry, Clip);
		const int32 WayIndex = Children.IndexOfByPredicate([&OnTheWay](const FArrangedWidget& Child) { return &*Child.Widget == &OnTheWay; });
		// The frame puts its widget at its own size, which may pass the room its parents arrange for
		// it: on that widget, only a later child arranged over the room of the child on the way lies
		// above it (a later slot of an overlay), not the next one of a box, which the frame pushes
		// the widget into.
		const FSlateRect WayRoom = Children.IsValidIndex(WayIndex) ? Children[WayIndex].Geometry.GetLayoutBoundingRect() : FSlateRect();
		const bool bOnTheWay = Chain[0].Geometry.IsUnderLocation(Point);
		const auto MayLieAbove = [&](const FArrangedWidget& Child) { return !bOnTheWay || WayRoom.IntersectionWith(Child.Geometry.GetLayoutBoundingRect()).IsValid(); };
		const auto HitChildren = [&](int32 From, int32 To, bool bAbove) -> TOptional<FArrangedWidget>
		{
			for (int32 Index = From; Index > To; --Index)
			{
				if (Entry.Widget->IsChildPainted(*Children[Index].Widget) && (!bAbove || MayLieAbove(Children[Index])))
				{
					if (const TOptional<FArrangedWidget> Hit = HitInside(Children[Index], Point, ChildClip))
					{
						return Hit;
					}
				}
			}
			return TOptional<FArrangedWidget>();
		};
		if (const TOptional<FArrangedWidget> Above = HitChildren(Children.Num() - 1, WayIndex, true))
		{
			return Above;
		}
		if (Entry.Widget->IsChildPainted(OnTheWay))
		{
			if (const TOptional<FArrangedWidget> Hit = HitAlongParents(Level - 1, Point, ChildClip))
			{
				return Hit;
			}
		}
		if (const TOptional<FArrangedWidget> Below = HitChildren(WayIndex - 1, -1, false))
		{
			return Below;
		}
	}
	return Visibility.IsHitTestVisible() && Entry.Geometry.IsUnderLocation(Point) ? TOptional<FArrangedWidget>(Entry) : TOptional<FArrangedWidget>();
}

FPointerHitTest::FLanding FPointerHitTest::LandAt(const SWidget& Target, const FVector2D& ScreenPoint) const
{
	FLanding Landing;
	Landing.Hit = HitAt(ScreenPoint);
	if (Landing.Hit && IsWithin(*Landing.Hit->Widget, Target))
	{
		Landing.Outcome = EOutcome::Reaches;
		return Landing;
	}
	const TOptional<FGeometry> TargetGeometry = FindGeometry(Target);
	if (!TargetGeometry || !TargetGeometry->IsUnderLocation(ScreenPoint))
	{
		Landing.Outcome = EOutcome::Outside;
		return Landing;
	}
	Landing.Cover = Landing.Hit ? FindCover(*Landing.Hit->Widget, Target) : TSharedPtr<SWidget>();
	Landing.Outcome = Landing.Cover ? EOutcome::Covered : EOutcome::PassesThrough;
	return Landing;
}

TOptional<FVector2D> FPointerHitTest::FindPointReaching(const SWidget& Target, FLanding& OutCentre) const
{
	const TOptional<FGeometry> Geometry = FindGeometry(Target);
	if (!Geometry)
	{
		OutCentre = FLanding();
		return TOptional<FVector2D>();
	}
	const FVector2D Size = Geometry->GetLocalSize();
	const FVector2D Centre = Geometry->LocalToAbsolute(Size * 0.5);
	OutCentre = LandAt(Target, Centre);
	if (OutCentre.Outcome == EOutcome::Reaches)
	{
		return Centre;
	}
	for (int32 Row = 0; Row < SearchGridSide; ++Row)
	{
		for (int32 Column = 0; Column < SearchGridSide; ++Column)
		{
			const FVector2D Point = Geometry->LocalToAbsolute(FVector2D((Column + 0.5) * Size.X / SearchGridSide, (Row + 0.5) * Size.Y / SearchGridSide));
			const TOptional<FArrangedWidget> Hit = HitAt(Point);
			if (Hit && IsWithin(*Hit->Widget, Target))
			{
				return Point;
			}
		}
	}
	return TOptional<FVector2D>();
}

TOptional<FGeometry> FPointerHitTest::FindGeometry(const SWidget& Target) const
{
	// From the nearest widget of the frame's chain that holds the target, arranged down parent by parent.
	const TArray<const SWidget*> Way = WidgetAndParents(Target);
	for (int32 WayIndex = 0; WayIndex < Way.Num(); ++WayIndex)
	{
		const FArrangedWidget* OnChain = Chain.FindByPredicate([&](const FArrangedWidget& Entry) { return &*Entry.Widget == Way[WayIndex]; });
		if (!OnChain)
		{
			continue;
		}
		const FSlateDesiredSizeMemory::FUse Measuring(Sizes);
		FArrangedWidget Current = *OnChain;
		for (int32 Index = WayIndex - 1; Index >= 0; --Index)
		{
			const TArray<FArrangedWidget> Children = ArrangedChildrenOf(Current);
			const FArrangedWidget* Next = Children.FindByPredicate([&](const FArrangedWidget& Child) { return &*Child.Widget == Way[Index]; });
			if (!Next)
			{
				return TOptional<FGeometry>();
			}
			Current = *Next;
		}
		return Current.Geometry;
	}
	return TOptional<FGeometry>();
}
