#pragma once
#include "CoreMinimal.h"
#include "Input/DragAndDrop.h"

// Several kinds dragged together as one operation, as the outliner drags actors and folders
// selected at the same time: each kind is a sub-operation of its own.
class UNREALED_API FCompositeDragDropOp : public FDragDropOperation
{
public:
	DRAG_DROP_OPERATOR_TYPE(FCompositeDragDropOp, FDragDropOperation)

	void AddSubOp(const TSharedPtr<FDragDropOperation>& SubOp) { SubOps.Add(SubOp); }
	// The first sub-operation of the type, or null.
	template <typename OperationType>
	TSharedPtr<OperationType> GetSubOp() const
	{
		for (const TSharedPtr<FDragDropOperation>& SubOp : SubOps)
		{
			if (SubOp.IsValid() && SubOp->IsOfType<OperationType>())
			{
				return StaticCastSharedPtr<OperationType>(SubOp);
			}
		}
		return TSharedPtr<OperationType>();
	}
	const TArray<TSharedPtr<FDragDropOperation>>& GetSubOps() const { return SubOps; }

private:
	TArray<TSharedPtr<FDragDropOperation>> SubOps;
};
