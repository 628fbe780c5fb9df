#pragma once
#include "Widgets/SPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Layout/Children.h"

class SDockTab;

// The tabs of one window, one of them in the foreground. Only the foreground tab is drawn, so
// only its widgets run their active timers. A strip along the top shows every tab's label, the
// foreground tab's highlighted; the foreground tab fills the rest.
class SDockingTabStack : public SPanel
{
public:
	SLATE_BEGIN_ARGS(SDockingTabStack) {}
	SLATE_END_ARGS()

	SDockingTabStack();
	void Construct(const FArguments& InArgs) {}

	virtual FChildren* GetChildren() override { return &Children; }
	virtual bool IsChildPainted(const SWidget& Child) const override;

	void AddTab(const TSharedRef<SDockTab>& Tab);
	// Lets the tab go; the tab before it (or the first) comes to the foreground.
	void RemoveTab(const TSharedRef<SDockTab>& Tab);
	void BringToFront(const SDockTab& Tab);
	bool HasTab(const SDockTab& Tab) const;
	const TArray<TSharedRef<SDockTab>>& GetTabs() const { return Tabs; }
	TSharedPtr<SDockTab> GetForegroundTab() const;

	// The height of the strip of tab labels, in slate units.
	static const float TabWellHeight;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	void RebuildChildren();

	TArray<TSharedRef<SDockTab>> Tabs;
	int32 ForegroundIndex = INDEX_NONE;
	TSlotlessChildren<SDockTab> Children;
};
