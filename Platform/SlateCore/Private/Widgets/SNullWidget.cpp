#include "Widgets/SNullWidget.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

namespace
{
	class SNullWidgetContent : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SNullWidgetContent) {}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs) {}
	};

	TSharedRef<SWidget> MakeNullWidget()
	{
		return SNew(SNullWidgetContent);
	}
}

TSharedRef<SWidget> SNullWidget::NullWidget = MakeNullWidget();

FNoChildren FNoChildren::NoChildrenInstance(nullptr);

FChildren* SLeafWidget::GetChildren()
{
	return &FNoChildren::NoChildrenInstance;
}
