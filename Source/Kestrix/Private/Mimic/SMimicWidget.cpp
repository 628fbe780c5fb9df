#include "Mimic/SMimicWidget.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicGenerator.h"
#include "Mimic/MimicToolHeader.h"

SMimicWidget::~SMimicWidget() = default;

void SMimicWidget::Construct(const FArguments& InArgs)
{
	JsonPath = InArgs._JsonPath;
	DataObj = InArgs._DataObj;
	const FString RootKey = GetToolHeaderKeyName(EToolHeaderKey::Root);
	ChildSlot
	[
		InArgs._ToolObject.IsValid() ? BuildRootWidget(*InArgs._ToolObject, RootKey, this) : BuildRootWidget(JsonPath, RootKey, this)
	];
}

UMimicData* DataOfWeakHost(const TWeakPtr<SWidget>& Host)
{
	const TSharedPtr<SWidget> PinnedHost = Host.Pin();
	return PinnedHost ? static_cast<SMimicWidget&>(*PinnedHost).DataObj.Get() : nullptr;
}
