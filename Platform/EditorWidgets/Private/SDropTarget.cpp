/*
 * Passes drag-and-drop events over wrapped content to three optional delegates, and outlines the
 * content while a recognised drag hovers. Entering sets bIsDragOver from IsRecognized, and leaving
 * or dropping clears it; OnPaint reads the flag. OnDragOver and OnDrop both ask AllowDrop, so a
 * drag can be outlined yet still refused. Each unbound delegate counts as yes, and an unbound drop
 * handler reports the drop handled.
 */
#include "SDropTarget.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Widgets/WidgetPaintUtils.h"

namespace
{
	const FLinearColor DropOutlineColor(FColor(47, 128, 237));
}

SDropTarget::SDropTarget() = default;

void SDropTarget::Construct(const FArguments& InArgs)
{
	DroppedEvent = InArgs._OnDropped;
	AllowDropEvent = InArgs._OnAllowDrop;
	IsRecognizedEvent = InArgs._OnIsRecognized;
	ChildSlot[InArgs._Content.Widget];
}

bool SDropTarget::AllowDrop(TSharedPtr<FDragDropOperation> DragDropOperation) const
{
	return AllowDropEvent.IsBound() ? AllowDropEvent.Execute(DragDropOperation) : true;
}

bool SDropTarget::IsRecognized(TSharedPtr<FDragDropOperation> DragDropOperation) const
{
	return IsRecognizedEvent.IsBound() ? IsRecognizedEvent.Execute(DragDropOperation) : true;
}

void SDropTarget::OnDragEnter(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent)
{
	bIsDragOver = IsRecognized(DragDropEvent.GetOperation());
}

void SDropTarget::OnDragLeave(const FDragDropEvent& DragDropEvent)
{
	bIsDragOver = false;
}

FReply SDropTarget::OnDragOver(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent)
{
	return AllowDrop(DragDropEvent.GetOperation()) ? FReply::Handled() : FReply::Unhandled();
}

FReply SDropTarget::OnDrop(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent)
{
	bIsDragOver = false;
	if (!AllowDrop(DragDropEvent.GetOperation()))
	{
		return FReply::Unhandled();
	}
	return DroppedEvent.IsBound() ? DroppedEvent.Execute(MyGeometry, DragDropEvent) : FReply::Handled();
}

int32 SDropTarget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// The children paint first, and the outline goes one layer above the highest layer they used
	// so it draws over them. The returned layer counts the outline.
	const int32 MaxLayer = SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
	if (!bIsDragOver)
	{
		return MaxLayer;
	}
	// The size is shrunk by one and the corners sit on half-pixel offsets so the 2-unit line stays
	// inside the bounds. For example, a 100x40 widget gets corners from (0.5,0.5) to (99,39), and
	// the fifth point repeats the first to close the loop.
	const FVector2D Size = AllottedGeometry.GetLocalSize() - FVector2D(1.0, 1.0);
	const TArray<FVector2D> Outline = { FVector2D(0.5, 0.5), FVector2D(Size.X, 0.5), FVector2D(Size.X, Size.Y), FVector2D(0.5, Size.Y), FVector2D(0.5, 0.5) };
	FSlateDrawElement::MakeLines(OutDrawElements, MaxLayer + 1, AllottedGeometry.ToPaintGeometry(), Outline, WidgetPaint::DrawEffects(ShouldBeEnabled(bParentEnabled)),
		DropOutlineColor * InWidgetStyle.GetColorAndOpacityTint(), false, 2.0f);
	return MaxLayer + 1;
}
