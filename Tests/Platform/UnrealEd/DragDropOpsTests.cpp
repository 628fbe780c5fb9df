#include "DragAndDrop/ActorDragDropOp.h"
#include "DragAndDrop/AssetDragDropOp.h"
#include "DragAndDrop/ClassDragDropOp.h"
#include "DragAndDrop/CompositeDragDropOp.h"
#include "DragAndDrop/FolderDragDropOp.h"
#include <gtest/gtest.h>

TEST(DragDropOps, EachOperationKnowsItsTypeAndCarriesWhatWasDragged)
{
	const TSharedRef<FAssetDragDropOp> Assets = FAssetDragDropOp::New({ FAssetData(TEXT("/Game/A/Rock"), TEXT("/Game/A"), TEXT("Rock"), TEXT("StaticMesh")) }, { TEXT("/Game/B") });
	ASSERT_EQ(Assets->GetAssets().Num(), 1);
	EXPECT_EQ(Assets->GetAssets()[0].ObjectPath, FName(TEXT("/Game/A/Rock.Rock")));
	EXPECT_EQ(Assets->GetAssetPaths(), TArray<FString>{ TEXT("/Game/B") });
	EXPECT_TRUE(Assets->IsOfType<FAssetDragDropOp>());
	EXPECT_TRUE(Assets->IsOfType<FDragDropOperation>());
	EXPECT_FALSE(Assets->IsOfType<FFolderDragDropOp>());
	EXPECT_TRUE(FClassDragDropOp::New(nullptr)->IsOfType<FClassDragDropOp>());

	const TSharedRef<FFolderDragDropOp> Folders = MakeShared<FFolderDragDropOp>();
	Folders->Init({ FName(TEXT("Lights")) });
	const TSharedRef<FCompositeDragDropOp> Composite = MakeShared<FCompositeDragDropOp>();
	EXPECT_FALSE(Composite->GetSubOp<FFolderDragDropOp>().IsValid());
	Composite->AddSubOp(MakeShared<FActorDragDropOp>());
	Composite->AddSubOp(Folders);
	EXPECT_EQ(Composite->GetSubOp<FFolderDragDropOp>(), TSharedPtr<FFolderDragDropOp>(Folders));
	EXPECT_TRUE(Composite->GetSubOp<FActorDragDropOp>().IsValid());
	EXPECT_FALSE(Composite->GetSubOp<FAssetDragDropOp>().IsValid());
	EXPECT_FALSE(Composite->IsOfType<FFolderDragDropOp>());
}
