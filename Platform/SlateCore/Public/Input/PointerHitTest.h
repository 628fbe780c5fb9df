#pragma once
#include "CoreMinimal.h"
#include "Misc/Optional.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Geometry.h"
#include "Layout/LayoutPass.h"

class SWidget;

// Where the pointer lands in a window, as the engine's hit test finds it, with a widget placed
// where the stand-in's drivers put it: Widget at its desired size at ScreenOffset, each parent up
// to its window around it as an event routed along parents places it
// (FSlateApplication::RouteMouseButtonDown), and everything else in the window arranged by its
// parent within that frame. The window's widgets are first asked for their children, so that the
// frame holds what the next frame would draw (a list's rows of items added since it was last drawn).
//
// At a point the pointer lands on the topmost widget there that takes the pointer itself
// (Visible): the point inside its box and inside the box of every parent that clips
// (EWidgetClipping::ClipToBounds), it drawn by each parent, no parent of it HitTestInvisible,
// Collapsed or Hidden. Topmost is drawn last: a child above its parent, a later child above an
// earlier one (a later slot of an overlay above the slots before it).
//
//   Overlay  [ Button A (label "Go" overhanging A by 4 a side), Button B over the right half ]
//   left of A, on the label      -> the label: a click on it reaches A
//   right half of A              -> B: A is covered there
class SLATECORE_API FPointerHitTest
{
public:
	FPointerHitTest(const TSharedRef<SWidget>& Widget, const FVector2D& ScreenOffset);
	FPointerHitTest(const FPointerHitTest&) = delete;
	FPointerHitTest& operator=(const FPointerHitTest&) = delete;

	// How the pointer at a point stands to a target widget.
	enum class EOutcome : uint8
	{
		// It lands on the target or on a widget inside it.
		Reaches,
		// It lands elsewhere, outside the target's box.
		Outside,
		// A widget drawn above the target takes it.
		Covered,
		// Nothing of the target takes it there; what it lands on (if anything) lies behind.
		PassesThrough,
	};
	struct FLanding
	{
		EOutcome Outcome = EOutcome::PassesThrough;
		// The widget the pointer lands on and its geometry, unset when none takes it.
		TOptional<FArrangedWidget> Hit;
		// When covered: the widget on top, the outermost one drawn above the target that holds the hit.
		TSharedPtr<SWidget> Cover;
	};

	// The geometry of the widget the frame is made around.
	const FGeometry& GetWidgetGeometry() const { return Chain[0].Geometry; }
	// The widget the pointer lands on at the screen point, with its geometry; unset when none.
	TOptional<FArrangedWidget> HitAt(const FVector2D& ScreenPoint) const;
	// How the pointer at the screen point stands to Target, a widget of the window.
	FLanding LandAt(const SWidget& Target, const FVector2D& ScreenPoint) const;
	// A screen point where the pointer reaches Target: the centre of its box when it does there,
	// else the first of a grid of points over the box that does; unset when none does, with
	// OutCentre how the pointer stands to it at the centre.
	TOptional<FVector2D> FindPointReaching(const SWidget& Target, FLanding& OutCentre) const;
	// Target's geometry in the frame; unset for a widget of another window or one that a parent
	// on its way does not arrange.
	TOptional<FGeometry> FindGeometry(const SWidget& Target) const;

private:
	TOptional<FArrangedWidget> HitAlongParents(int32 Level, const FVector2D& Point, const FSlateRect& Clip) const;
	// Points per side of the grid that FindPointReaching searches.
	static constexpr int32 SearchGridSide = 16;

	// The widget of the frame first, then each parent up to its window, each with its geometry.
	TArray<FArrangedWidget> Chain;
	// Every widget of the window is measured once for all the points asked about.
	FSlateDesiredSizeMemory Sizes;
};
