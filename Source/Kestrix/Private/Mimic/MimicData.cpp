#include "Mimic/MimicData.h"
#include "Kestrix.h"

UMimicData::UMimicData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UMimicData::~UMimicData() = default;

bool UMimicData::AddNamedWidget(FName AkaName, FString WidgetPath, TSharedPtr<SWidget> Widget)
{
	TSharedPtr<SWidget>* Existing = NamedWidget.Find(AkaName);
	if (!Existing)
	{
		NamedWidget.Add(AkaName, Widget);
		AkaToWidgetPath.Add(AkaName, MoveTemp(WidgetPath));
		return true;
	}
	UE_LOG(VadadiDO, Log, TEXT("Key: %s Has existed in NamedWidget, Widget: %s @ %s"), *AkaName.ToString(),
		Widget.IsValid() ? *Widget->GetTypeAsString() : TEXT(""), *GetName());
	*Existing = Widget;
	AkaToWidgetPath.FindChecked(AkaName) = MoveTemp(WidgetPath);
	return false;
}
