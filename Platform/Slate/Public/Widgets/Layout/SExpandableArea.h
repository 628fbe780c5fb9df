#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateBrush.h"

// A header that shows or hides a body below it. Changing the expansion (a click on the
// header or SetExpanded from code) runs OnAreaExpansionChanged with the new state. The header
// row is a button: a left press on it and the release on it toggle the expansion. The body
// is a child while collapsed too, but is not drawn then. The header row holds the expander
// arrow (pointing down while expanded) and the header content, inside the header padding, over
// the border image; the body fills the rest inside the body padding, over the body image.
class SLATE_API SExpandableArea : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SExpandableArea)
		: _BorderBackgroundColor(FLinearColor::White)
		, _BodyBorderBackgroundColor(FLinearColor::White)
		, _BorderImage(nullptr)
		, _BodyBorderImage(nullptr)
		, _InitiallyCollapsed(false)
		, _MinWidth(0.0f)
		, _MaxHeight(0.0f)
		, _Padding(FMargin(1.0f, 0.0f, 1.0f, 0.0f))
		, _HeaderPadding(FMargin(4.0f, 2.0f))
		, _AllowAnimatedTransition(true)
		{}
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
		SLATE_ATTRIBUTE(FSlateColor, BodyBorderBackgroundColor)
		SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
		SLATE_ATTRIBUTE(const FSlateBrush*, BodyBorderImage)
		SLATE_ATTRIBUTE(FText, AreaTitle)
		SLATE_NAMED_SLOT(FArguments, HeaderContent)
		SLATE_NAMED_SLOT(FArguments, BodyContent)
		SLATE_ARGUMENT(bool, InitiallyCollapsed)
		SLATE_ARGUMENT(float, MinWidth)
		SLATE_ARGUMENT(float, MaxHeight)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FMargin, HeaderPadding)
		SLATE_EVENT(FOnBooleanValueChanged, OnAreaExpansionChanged)
		SLATE_ARGUMENT(bool, AllowAnimatedTransition)
	SLATE_END_ARGS()

	SExpandableArea();
	void Construct(const FArguments& InArgs);

	virtual FChildren* GetChildren() override { return &AreaChildren; }

	bool IsExpanded() const { return !bAreaCollapsed; }
	void SetExpanded(bool bExpanded);
	void SetExpanded_Animated(bool bExpanded) { SetExpanded(bExpanded); }
	TSharedRef<SWidget> GetHeaderContent() const { return HeaderContent; }
	TSharedRef<SWidget> GetBodyContent() const { return BodyContent; }
	FSlateColor GetBorderBackgroundColor() const { return BorderBackgroundColor.Get(FSlateColor(FLinearColor::White)); }
	FSlateColor GetBodyBorderBackgroundColor() const { return BodyBorderBackgroundColor.Get(FSlateColor(FLinearColor::White)); }
	const FSlateBrush* GetBorderImage() const { return BorderImage.Get(nullptr); }
	const FSlateBrush* GetBodyBorderImage() const { return BodyBorderImage.Get(nullptr); }
	FMargin GetBodyPadding() const { return Padding.Get(FMargin()); }
	FMargin GetHeaderPadding() const { return HeaderPadding.Get(FMargin()); }
	float GetMinWidth() const { return MinWidth; }
	float GetMaxHeight() const { return MaxHeight; }
	bool IsAnimatedTransitionAllowed() const { return bAllowAnimatedTransition; }

	// Stand-in driver: the user clicks the header, which toggles the expansion.
	void SimulateHeaderClick() { SetExpanded_Animated(bAreaCollapsed); }

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent) override;
	virtual bool IsChildPainted(const SWidget& Child) const override;
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	// The height of the header row: its content or the arrow, inside the header padding.
	double GetHeaderHeight() const;
	bool IsOverHeader(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) const;

	TSlotlessChildren<SWidget> AreaChildren;
	TSharedRef<SWidget> HeaderContent;
	TSharedRef<SWidget> BodyContent;
	TAttribute<FSlateColor> BorderBackgroundColor;
	TAttribute<FSlateColor> BodyBorderBackgroundColor;
	TAttribute<const FSlateBrush*> BorderImage;
	TAttribute<const FSlateBrush*> BodyBorderImage;
	TAttribute<FMargin> Padding;
	TAttribute<FMargin> HeaderPadding;
	FOnBooleanValueChanged OnAreaExpansionChanged;
	float MinWidth = 0.0f;
	float MaxHeight = 0.0f;
	bool bAreaCollapsed = false;
	bool bAllowAnimatedTransition = true;
	// The left button went down on the header and has not been let go.
	bool bHeaderPressed = false;
};
