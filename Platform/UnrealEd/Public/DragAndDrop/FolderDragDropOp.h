#pragma once
#include "CoreMinimal.h"
#include "Input/DragAndDrop.h"

// Folders of the world outliner dragged, by their paths ("Lights/Key").
class UNREALED_API FFolderDragDropOp : public FDragDropOperation
{
public:
	DRAG_DROP_OPERATOR_TYPE(FFolderDragDropOp, FDragDropOperation)

	void Init(TArray<FName> InFolders) { Folders = MoveTemp(InFolders); }

	TArray<FName> Folders;
};
