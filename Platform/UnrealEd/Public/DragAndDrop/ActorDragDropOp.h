#pragma once
#include "CoreMinimal.h"
#include "Input/DragAndDrop.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;

// Actors dragged from the outliner or the viewport. An actor destroyed while it is dragged
// leaves a stale entry, which readers skip.
class UNREALED_API FActorDragDropOp : public FDragDropOperation
{
public:
	DRAG_DROP_OPERATOR_TYPE(FActorDragDropOp, FDragDropOperation)

	void Init(const TArray<TWeakObjectPtr<AActor>>& InActors) { Actors = InActors; }

	TArray<TWeakObjectPtr<AActor>> Actors;
};
