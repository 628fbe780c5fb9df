/*
 * Factories that make a shared external drag operation carrying either a text or a list of file
 * names.
 */
#include "Input/DragAndDrop.h"

TSharedRef<FExternalDragOperation> FExternalDragOperation::NewText(const FString& InText)
{
	TSharedRef<FExternalDragOperation> Operation = MakeShared<FExternalDragOperation>();
	Operation->SetText(InText);
	return Operation;
}

TSharedRef<FExternalDragOperation> FExternalDragOperation::NewFiles(const TArray<FString>& InFileNames)
{
	TSharedRef<FExternalDragOperation> Operation = MakeShared<FExternalDragOperation>();
	Operation->SetFiles(InFileNames);
	return Operation;
}
