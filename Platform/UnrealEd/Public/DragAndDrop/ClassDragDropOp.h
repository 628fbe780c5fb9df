/*
 * Holds the dragged classes as weak pointers, so an entry reads null once its class object is
 * destroyed during the drag.
 */
#pragma once
#include "CoreMinimal.h"
#include "Input/DragAndDrop.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UClass;

// Classes dragged from a class viewer.
class UNREALED_API FClassDragDropOp : public FDragDropOperation
{
public:
	DRAG_DROP_OPERATOR_TYPE(FClassDragDropOp, FDragDropOperation)

	static TSharedRef<FClassDragDropOp> New(TWeakObjectPtr<UClass> ClassToDrop);

	TArray<TWeakObjectPtr<UClass>> ClassesToDrop;
};
