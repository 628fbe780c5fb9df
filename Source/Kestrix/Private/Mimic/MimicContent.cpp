#include "Mimic/MimicChildren.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/MimicWidgetTypes.h"
#include "Misc/Paths.h"
#include "SDropTarget.h"

namespace
{
	// The type that the last segment of the path names. The path of a widget ends in its own type
	// name, which then finds the row by the widget's name, without cutting the segment out.
	const FMimicWidgetType* FindContentParentType(const FString& ParentPath, const SWidget& Parent)
	{
		const FString ParentType = Parent.GetTypeAsString();
		const int32 LeafStart = ParentPath.Len() - ParentType.Len();
		if (LeafStart > 0 && ParentPath[LeafStart - 1] == '/' && ParentPath.EndsWith(ParentType, ESearchCase::IgnoreCase))
		{
			return FindWidgetType(Parent);
		}
		return FindWidgetTypeByReportedName(FPaths::GetPathLeaf(ParentPath));
	}
}

void BuildContent(const FString& Key, const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Parent, int32 Depth, const FString& ParentPath, SMimicWidget* Host)
{
	// The widget that holds "Content" is named by the last segment of its path.
	const FMimicWidgetType* ContentParentType = FindContentParentType(ParentPath, *Parent);
	const FString ContentPath = ParentPath / Key;
	const TSharedPtr<FJsonObject>* ContentObject = nullptr;
	if (!Value->TryGetObject(ContentObject))
	{
		UE_LOG(Mimic, Log, TEXT("%sIsBehavior Should be object Type, KeyName: %s  parent: %s"), *TabIndent(Depth), *Key, *Parent->GetTypeAsString());
		return;
	}
	const bool bTakesContent = ContentParentType && ContentParentType->SetContent;
	int32 FieldsBuilt = 0;
	for (const TPair<FString, TSharedPtr<FJsonValue>>& Field : (*ContentObject)->Values)
	{
		if (!bTakesContent)
		{
			if (!CastWidget<SDropTarget>(*Parent))
			{
				UE_LOG(Mimic, Log, TEXT("%sSkip Content, KeyName: %s  parent: %s"), *TabIndent(Depth), *Key, *Parent->GetTypeAsString());
			}
			continue;
		}
		const TSharedRef<SWidget> Child = Build(Field.Key, Field.Value, Parent, Depth + 1, ContentPath, Host);
		if (Child == Parent)
		{
			UE_LOG(Mimic, Warning, TEXT("%sAdd Behavior Error, Parent == ContentWidget. Make sure \"Content\" has only one child. KeyName: %s  parent: %s, path: %s"),
				*TabIndent(Depth), *Key, *Parent->GetTypeAsString(), *ContentPath);
		}
		else
		{
			SetContentByType(Child, Parent);
		}
		// Two fields at most, and not one: a second widget replaces the first as content.
		if (++FieldsBuilt == 2)
		{
			break;
		}
	}
}

void SetContentByType(TSharedRef<SWidget> Child, TSharedRef<SWidget> Parent)
{
	const FMimicWidgetType* ParentType = FindWidgetTypeByReportedName(Parent->GetType());
	if (!ParentType || !ParentType->SetContent || !ParentType->SetContent(*Parent, Child))
	{
		UE_LOG(Mimic, Warning, TEXT("Set Content not handled@  %s."), *Parent->GetTypeAsString());
	}
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("SetContent On Type: %s "), *Parent->GetTypeAsString());
	}
}
