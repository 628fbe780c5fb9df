#include "SDropTarget.h"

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
