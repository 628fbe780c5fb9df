#include "Mimic/SMimicWidget.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicGenerator.h"

SMimicWidget::~SMimicWidget() = default;

void SMimicWidget::Construct(const FArguments& InArgs)
{
	JsonPath = InArgs._JsonPath;
	DataObj = InArgs._DataObj;
	ChildSlot
	[
		BuildRootWidget(JsonPath, TEXT("Root"), this)
	];
}

UMimicData* DataOfWeakHost(const TWeakPtr<SWidget>& Host)
{
	const TSharedPtr<SWidget> PinnedHost = Host.Pin();
	return PinnedHost ? static_cast<SMimicWidget&>(*PinnedHost).DataObj.Get() : nullptr;
}
