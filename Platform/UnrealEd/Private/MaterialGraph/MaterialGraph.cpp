#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Comment.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialFunction.h"

namespace
{
	const TArray<UMaterialExpression*>& GraphExpressions(const UMaterialGraph& Graph)
	{
		static const TArray<UMaterialExpression*> None;
		return Graph.Material ? Graph.Material->Expressions : Graph.MaterialFunction ? Graph.MaterialFunction->FunctionExpressions : None;
	}

	const TArray<UMaterialExpressionComment*>& GraphComments(const UMaterialGraph& Graph)
	{
		static const TArray<UMaterialExpressionComment*> None;
		return Graph.Material ? Graph.Material->EditorComments : Graph.MaterialFunction ? Graph.MaterialFunction->FunctionEditorComments : None;
	}
}

void UMaterialGraph::RebuildGraph()
{
	ReleaseExpressions();
	Nodes.Reset();
	RootNode = nullptr;
	if (Material)
	{
		RootNode = NewObject<UMaterialGraphNode_Root>(this, TEXT("Root"));
		RootNode->Material = Material;
		AddNode(RootNode);
	}
	for (UMaterialExpression* Expression : GraphExpressions(*this))
	{
		if (!Expression) { continue; }
		UMaterialGraphNode* Node = NewObject<UMaterialGraphNode>(this);
		Node->MaterialExpression = Expression;
		Node->NodePosX = Expression->MaterialExpressionEditorX;
		Node->NodePosY = Expression->MaterialExpressionEditorY;
		Expression->GraphNode = Node;
		AddNode(Node);
	}
	for (UMaterialExpressionComment* Comment : GraphComments(*this))
	{
		if (!Comment) { continue; }
		UMaterialGraphNode_Comment* Node = NewObject<UMaterialGraphNode_Comment>(this);
		Node->MaterialExpressionComment = Comment;
		Comment->GraphNode = Node;
		AddNode(Node);
	}
}

void UMaterialGraph::ReleaseExpressions()
{
	for (UMaterialExpression* Expression : GraphExpressions(*this))
	{
		if (Expression) { Expression->GraphNode = nullptr; }
	}
	for (UMaterialExpressionComment* Comment : GraphComments(*this))
	{
		if (Comment) { Comment->GraphNode = nullptr; }
	}
}

FText UMaterialGraphNode::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	if (!MaterialExpression) { return FText::FromString(GetName()); }
	TArray<FString> Captions;
	MaterialExpression->GetCaption(Captions);
	return FText::FromString(FString::Join(Captions, TEXT("\n")));
}

FName UMaterialGraphNode::GetShortenPinName(const FName PinName)
{
	const TPair<const TCHAR*, const TCHAR*> ShortNames[] = {
		{ TEXT("Coordinates"), TEXT("UVs") }, { TEXT("TextureObject"), TEXT("Tex") }, { TEXT("Input"), TEXT("") },
		{ TEXT("Exponent"), TEXT("Exp") }, { TEXT("AGreaterThanB"), TEXT("A > B") }, { TEXT("AEqualsB"), TEXT("A == B") },
		{ TEXT("ALessThanB"), TEXT("A < B") }, { TEXT("MipLevel"), TEXT("Level") }, { TEXT("MipBias"), TEXT("Bias") } };
	for (const TPair<const TCHAR*, const TCHAR*>& Entry : ShortNames)
	{
		if (PinName == FName(Entry.Key)) { return FName(Entry.Value); }
	}
	return PinName;
}

FText UMaterialGraphNode_Root::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return FText::FromString(Material ? Material->GetName() : GetName());
}

FText UMaterialGraphNode_Comment::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return FText::FromString(MaterialExpressionComment ? MaterialExpressionComment->Text : GetName());
}
