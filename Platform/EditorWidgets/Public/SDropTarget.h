#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

// A widget that accepts drops onto its content. A drag is recognised and allowed by
// OnIsRecognized and OnAllowDrop (everything, when unbound); a drop of an allowed drag runs
// OnDropped.
class EDITORWIDGETS_API SDropTarget : public SCompoundWidget
{
public:
	DECLARE_DELEGATE_RetVal_TwoParams(FReply, FOnDrop, const FGeometry&, const FDragDropEvent&);
	DECLARE_DELEGATE_RetVal_OneParam(bool, FVerifyDrag, TSharedPtr<FDragDropOperation>);

	SLATE_BEGIN_ARGS(SDropTarget) {}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_EVENT(FOnDrop, OnDropped)
		SLATE_EVENT(FVerifyDrag, OnAllowDrop)
		SLATE_EVENT(FVerifyDrag, OnIsRecognized)
	SLATE_END_ARGS()

	SDropTarget();
	void Construct(const FArguments& InArgs);

	bool AllowDrop(TSharedPtr<FDragDropOperation> DragDropOperation) const;
	bool IsRecognized(TSharedPtr<FDragDropOperation> DragDropOperation) const;
	// Whether a drag is over the target now.
	bool IsDragOver() const { return bIsDragOver; }

	virtual void OnDragEnter(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) override;
	virtual void OnDragLeave(const FDragDropEvent& DragDropEvent) override;
	virtual FReply OnDragOver(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) override;
	virtual FReply OnDrop(const FGeometry& MyGeometry, const FDragDropEvent& DragDropEvent) override;

protected:
	// The content, outlined while a recognised drag is over it.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	FOnDrop DroppedEvent;
	FVerifyDrag AllowDropEvent;
	FVerifyDrag IsRecognizedEvent;
	bool bIsDragOver = false;
};
