#include "Mimic/SMimicWidget.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicToolHeader.h"

SMimicWidget::~SMimicWidget() = default;

void SMimicWidget::Construct(const FArguments& InArgs)
{
	JsonPath = InArgs._JsonPath;
	DataObj = InArgs._DataObj;
	ChildSlot
	[
		BuildRootWidget(JsonPath, GetToolHeaderKeyName(EToolHeaderKey::Root), this)
	];
}

UMimicData* DataOfWeakHost(const TWeakPtr<SWidget>& Host)
{
	const TSharedPtr<SWidget> PinnedHost = Host.Pin();
	return PinnedHost ? static_cast<SMimicWidget&>(*PinnedHost).DataObj.Get() : nullptr;
}
