#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicChildren.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicDecorate.h"
#include "Mimic/MimicJsonLoader.h"
#include "Mimic/MimicKeywords.h"
#include "Mimic/MimicLog.h"
#include "Mimic/MimicWidgetBuilders.h"
#include "Mimic/SMimicWidget.h"
#include "ToolsSettings.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// How many build scopes are open, and what the outermost one read.
	int32 OpenBuildScopes = 0;
	int32 ScopedButtonHorizontalPadding = 0;

	void TraceBuildCall(const FString& Key, const SWidget& Parent, int32 Depth, const FString& ParentPath)
	{
		if (FToolsSettings::Get().bLogCreateWidget)
		{
			UE_LOG(Mimic, Log, TEXT("%sBuild call FieldName: %s  parent: %s   : %s"), *TabIndent(Depth), *Key, *Parent.GetTypeAsString(), *ParentPath);
		}
	}

	// The engine's one null widget stands in every empty slot of every window, so sub-content
	// built with it as parent must not decorate or name it: a leading attribute or "Aka" of
	// such content is reported and skipped.
	bool SkipFieldOfNullWidget(const FString& Key, const FMimicKey* KeyEntry, const TSharedRef<SWidget>& Parent, int32 Depth, const FString& ParentPath)
	{
		if (Parent != SNullWidget::NullWidget || !KeyEntry || !(KeyEntry->bDecorate || KeyEntry->bID))
		{
			return false;
		}
		UE_LOG(Mimic, Warning, TEXT("%sSkip KeyName: %s, the shared null widget takes no attribute or Aka, path: %s"), *TabIndent(Depth), *Key, *ParentPath);
		return true;
	}

	// A widget type key: builds the widget through its type builder, then every field of its
	// object with the new widget as parent. Returns Parent when nothing was built.
	TSharedRef<SWidget> BuildWidget(const FString& Key, const FMimicWidgetType& Type, const FJsonValue& Value, const TSharedRef<SWidget>& Parent,
		int32 Depth, const FString& ParentPath, SMimicWidget* Host)
	{
		const TSharedPtr<FJsonObject>* WidgetObject = nullptr;
		if (!Value.TryGetObject(WidgetObject))
		{
			UE_LOG(Mimic, Warning, TEXT("%sSlate %s 's Value Type should be EJson::Object"), *TabIndent(Depth), *Key);
			return Parent;
		}
		const TSharedPtr<SWidget> Built = BuildWidgetOfType(Type, *WidgetObject, Parent, Depth, ParentPath, Host);
		if (!Built.IsValid() || Built == Parent)
		{
			return Parent;
		}
		const TSharedRef<SWidget> Widget = Built.ToSharedRef();
		const FString WidgetPath = ParentPath / Widget->GetTypeAsString();
		for (const TPair<FString, TSharedPtr<FJsonValue>>& Field : (*WidgetObject)->Values)
		{
			Build(Field.Key, Field.Value, Widget, Depth + 1, WidgetPath, Host);
		}
		return Widget;
	}

	void HandleUnknownKey(const FString& Key, const FMimicKey* KeyEntry, const SWidget& Parent, int32 Depth)
	{
		if (IsInbornDecorate(Parent.GetType(), Key, KeyEntry))
		{
			if (FToolsSettings::Get().bLogCreateWidget)
			{
				UE_LOG(Mimic, Log, TEXT("InbornDecorate: %s @ %s regard as handled.."), *Key, *Parent.GetTypeAsString());
			}
			return;
		}
		UE_LOG(Mimic, Warning, TEXT("%sNot Supported KeyName: %s @ %s"), *TabIndent(Depth), *Key, *Parent.GetTypeAsString());
	}
}

FMimicBuildSettings::FMimicBuildSettings()
{
	if (OpenBuildScopes++ == 0)
	{
		ScopedButtonHorizontalPadding = FToolsSettings::GetSButtonHorizontalPadding();
	}
}

FMimicBuildSettings::~FMimicBuildSettings()
{
	--OpenBuildScopes;
}

int32 FMimicBuildSettings::GetButtonHorizontalPadding()
{
	return OpenBuildScopes > 0 ? ScopedButtonHorizontalPadding : FToolsSettings::GetSButtonHorizontalPadding();
}

FString TabIndent(int32 Count)
{
	FString Indent;
	for (int32 Level = 0; Level < Count; ++Level)
	{
		Indent += TEXT("\t");
	}
	return Indent;
}

TSharedRef<SWidget> BuildSubContent(const TSharedPtr<FJsonObject>& WidgetObject, const TCHAR* Key, int32 Depth, const FString& Path, SMimicWidget* Host)
{
	if (!WidgetObject->HasField(Key))
	{
		return SNullWidget::NullWidget;
	}
	const TSharedPtr<FJsonObject> SubObject = WidgetObject->GetObjectField(Key);
	if (!SubObject.IsValid() || SubObject->Values.IsEmpty())
	{
		return SNullWidget::NullWidget;
	}
	const TPair<FString, TSharedPtr<FJsonValue>>& FirstField = *SubObject->Values.begin();
	return Build(FirstField.Key, FirstField.Value, SNullWidget::NullWidget, Depth + 1, Path, Host);
}

TSharedRef<SWidget> MakeMessageWidget(FString Message)
{
	return SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.Padding(4.0f)
		[
			SNew(STextBlock).Text(FText::FromString(Message))
		];
}

TSharedRef<SWidget> BuildRootWidget(const FString& ToolPath, const FString& FieldName, SMimicWidget* Host)
{
	FString Error;
	const TSharedPtr<FJsonObject> ToolObject = LoadToolJson(ToolPath, Error);
	if (!ToolObject.IsValid())
	{
		return MakeMessageWidget(Error);
	}
	return BuildRootWidget(*ToolObject, FieldName, Host);
}

TSharedRef<SWidget> BuildRootWidget(const FJsonObject& ToolObject, const FString& FieldName, SMimicWidget* Host)
{
	const FMimicBuildSettings Settings;
	const TSharedPtr<FJsonObject>* RootObject = nullptr;
	if (!ToolObject.TryGetObjectField(FieldName, RootObject) || (*RootObject)->Values.IsEmpty())
	{
		return MakeMessageWidget(TEXT("No Widget"));
	}
	const TPair<FString, TSharedPtr<FJsonValue>>& FirstField = *(*RootObject)->Values.begin();
	const TSharedRef<SWidget> RootBorder = SNew(SBorder);
	return Build(FirstField.Key, FirstField.Value, RootBorder, 0, TEXT("/"), Host);
}

TSharedRef<SWidget> Build(const FString& Key, const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Parent, int32 Depth, const FString& ParentPath, SMimicWidget* Host)
{
	TraceBuildCall(Key, *Parent, Depth, ParentPath);
	const FMimicKey* KeyEntry = FindMimicKey(Key);
	if (SkipFieldOfNullWidget(Key, KeyEntry, Parent, Depth, ParentPath))
	{
		return Parent;
	}
	if (KeyEntry && KeyEntry->bDecorate)
	{
		Decorate(Parent, Key, KeyEntry, Value, ParentPath);
	}
	else if (KeyEntry && KeyEntry->bID)
	{
		AddWidgetByAka(Value, Parent, Host, Key, ParentPath);
	}
	else if (IsSlots(Key))
	{
		BuildSlots(Key, Value, Parent, Depth, ParentPath, Host);
	}
	else if (IsBehavior(Key))
	{
		BuildContent(Key, Value, Parent, Depth, ParentPath, Host);
	}
	else if (KeyEntry && KeyEntry->WidgetType)
	{
		return BuildWidget(Key, *KeyEntry->WidgetType, *Value, Parent, Depth, ParentPath, Host);
	}
	else
	{
		HandleUnknownKey(Key, KeyEntry, *Parent, Depth);
	}
	return Parent;
}

void AddWidgetByAka(const TSharedPtr<FJsonValue>& Value, const TSharedRef<SWidget>& Widget, SMimicWidget* Host, const FString& Key, const FString& WidgetPath)
{
	if (Value->Type != EJson::String)
	{
		UE_LOG(Mimic, Error, TEXT("IsID: %s @Path %s"), *Key, *WidgetPath);
		return;
	}
	if (UMimicData* DataObj = Host->DataObj.Get())
	{
		DataObj->AddNamedWidget(FName(Value->AsString()), WidgetPath, Widget);
	}
}
