#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

// The widget of a menu made by FMenuBuilder::MakeWidget. Headless: it keeps the menu's entries,
// which drivers read and pick (FMenuBuilder::ClickEntry, FMenuBuilder::OpenSubMenu on GetMenu()).
class SLATE_API SMultiBoxWidget : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SMultiBoxWidget) {}
		SLATE_ATTRIBUTE(float, MaxHeight)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const FMenuBuilder& InMenu);

	const FMenuBuilder& GetMenu() const { return *Menu; }
	// The greatest height the menu takes; unset means no limit.
	TOptional<float> GetMaxHeight() const;

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

private:
	TSharedPtr<FMenuBuilder> Menu;
	TAttribute<float> MaxHeight;
};
