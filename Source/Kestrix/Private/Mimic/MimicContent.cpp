#include "Mimic/MimicChildren.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicKeywords.h"
#include "Misc/Paths.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SHeader.h"

namespace
{
	// The middle of a header (between its two separator lines) holds its content.
	void SetHeaderContent(const TSharedRef<SWidget>& Child, SHeader& Header)
	{
		Header.RemoveSlot(Header.GetChildren()->GetChildAt(1));
		Header.InsertSlot(1)
			.AutoWidth()
			.Padding(4.0f)
			[
				Child
			];
	}
}

void BuildContent(const FString& Key, TSharedPtr<FJsonValue> Value, TSharedRef<SWidget> Parent, int32 Depth, FString ParentPath, SMimicWidget* Host)
{
	// The widget that holds "Content" is named by the last segment of its path.
	const FString ContentParentType = FPaths::GetPathLeaf(ParentPath);
	const FString ContentPath = ParentPath / Key;
	const TSharedPtr<FJsonObject>* ContentObject = nullptr;
	if (!Value->TryGetObject(ContentObject))
	{
		UE_LOG(Mimic, Log, TEXT("%sIsBehavior Should be object Type, KeyName: %s  parent: %s"), *TabIndent(Depth), *Key, *Parent->GetTypeAsString());
		return;
	}
	const bool bTakesContent = IsSupportContent(ContentParentType);
	int32 FieldsBuilt = 0;
	for (const TPair<FString, TSharedPtr<FJsonValue>>& Field : (*ContentObject)->Values)
	{
		if (!bTakesContent)
		{
			if (!(Parent->GetTypeAsString() == TEXT("SDropTarget")))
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
	const FName ParentType = Parent->GetType();
	if (ParentType == FName(TEXT("SBorder")) || ParentType == FName(TEXT("SButton")))
	{
		static_cast<SBorder&>(*Parent).SetContent(Child);
	}
	else if (ParentType == FName(TEXT("SCheckBox")))
	{
		static_cast<SCheckBox&>(*Parent).SetContent(Child);
	}
	else if (ParentType == FName(TEXT("SBox")))
	{
		static_cast<SBox&>(*Parent).SetContent(Child);
	}
	else if (ParentType == FName(TEXT("SHeader")))
	{
		SetHeaderContent(Child, static_cast<SHeader&>(*Parent));
	}
	else
	{
		UE_LOG(Mimic, Warning, TEXT("Set Content not handled@  %s."), *ParentType.ToString());
	}
	if (FToolsSettings::Get().bLogCreateWidget)
	{
		UE_LOG(Mimic, Log, TEXT("SetContent On Type: %s "), *ParentType.ToString());
	}
}
