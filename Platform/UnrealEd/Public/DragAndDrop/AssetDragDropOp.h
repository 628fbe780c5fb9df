/*
 * Carries a content-browser drag as two independent lists, assets and content folder paths, made
 * through New; either list may be empty, so drop targets test HasAssets and HasAssetPaths before
 * reading.
 */
#pragma once
#include "CoreMinimal.h"
#include "Input/DragAndDrop.h"
#include "AssetRegistry/AssetData.h"

class UActorFactory;

// Assets and content folders dragged from the content browser.
class UNREALED_API FAssetDragDropOp : public FDragDropOperation
{
public:
	DRAG_DROP_OPERATOR_TYPE(FAssetDragDropOp, FDragDropOperation)

	static TSharedRef<FAssetDragDropOp> New(TArray<FAssetData> InAssetData, TArray<FString> InAssetPaths = TArray<FString>(), UActorFactory* ActorFactory = nullptr);

	const TArray<FAssetData>& GetAssets() const { return AssetData; }
	// The dragged content folders ("/Game/Folder").
	const TArray<FString>& GetAssetPaths() const { return AssetPaths; }
	bool HasAssets() const { return AssetData.Num() > 0; }
	// False when only assets are dragged.
	bool HasAssetPaths() const { return AssetPaths.Num() > 0; }

private:
	TArray<FAssetData> AssetData;
	TArray<FString> AssetPaths;
};
