#include "Mimic/SMimicWidget.h"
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
