/*
 * Factory functions for asset and class drag-and-drop operations. Each fills in the new
 * operation's data first and only then calls Construct, so construction runs on a fully populated
 * operation.
 */
#include "DragAndDrop/AssetDragDropOp.h"
#include "DragAndDrop/ClassDragDropOp.h"

TSharedRef<FAssetDragDropOp> FAssetDragDropOp::New(TArray<FAssetData> InAssetData, TArray<FString> InAssetPaths, UActorFactory* ActorFactory)
{
	TSharedRef<FAssetDragDropOp> Operation = MakeShared<FAssetDragDropOp>();
	Operation->AssetData = MoveTemp(InAssetData);
	Operation->AssetPaths = MoveTemp(InAssetPaths);
	Operation->Construct();
	return Operation;
}

TSharedRef<FClassDragDropOp> FClassDragDropOp::New(TWeakObjectPtr<UClass> ClassToDrop)
{
	TSharedRef<FClassDragDropOp> Operation = MakeShared<FClassDragDropOp>();
	Operation->ClassesToDrop.Add(ClassToDrop);
	Operation->Construct();
	return Operation;
}
