#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

// The widget of a built menu. Headless: it holds the menu as its builder recorded it, so that
// drivers read and choose its entries.
class SLATE_API SMultiBoxWidget : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SMultiBoxWidget)
		{}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) {}

	void SetMenu(const FMenuBuilder& InMenu, int32 InMaxHeight);
	// The menu; null until SetMenu.
	const FMenuBuilder* GetMenu() const { return Menu.Get(); }
	int32 GetMaxHeight() const { return MaxHeight; }

private:
	TSharedPtr<FMenuBuilder> Menu;
	int32 MaxHeight = 0;
};
