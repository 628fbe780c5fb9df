/*
 * Declares a compound widget that holds one child in ChildSlot and draws a brush behind it, with
 * its look held as attributes: each may hold a plain value or a bound getter that is called every
 * time the attribute is read. Alignment and padding are kept on the child slot itself, so their
 * setters write straight into it and have no fields of their own. The declarative arguments give
 * every setting its default. Construct, ComputeDesiredSize, OnPaint and DescribeState are defined
 * out of line.
 */
#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"

// One child drawn over a brush (the border image), tinted by the border background colour.
// The brush fills the whole border; the child sits inside the padding.
class SLATE_API SBorder : public SCompoundWidget
{
public:
	// Defaults: fill in both directions, 2 units of padding on every side, the core style's Border
	// brush, unit content and size scales, white tints, the foreground colour passed down from the
	// parent, and the disabled effect shown.
	SLATE_BEGIN_ARGS(SBorder)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(2.0f))
		, _BorderImage(DefaultBorderImage())
		, _ContentScale(FVector2D(1.0, 1.0))
		, _DesiredSizeScale(FVector2D(1.0, 1.0))
		, _ColorAndOpacity(FLinearColor::White)
		, _BorderBackgroundColor(FLinearColor::White)
		, _ForegroundColor(FSlateColor::UseForeground())
		, _ShowEffectWhenDisabled(true)
		{}
		// The content fills the one child slot. HAlign, VAlign and Padding describe how it sits in
		// that slot.
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonUp)
		SLATE_EVENT(FPointerEventHandler, OnMouseMove)
		SLATE_EVENT(FPointerEventHandler, OnMouseDoubleClick)
		SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
		SLATE_ATTRIBUTE(FVector2D, DesiredSizeScale)
		SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ARGUMENT(bool, ShowEffectWhenDisabled)
	SLATE_END_ARGS()

	SBorder();
	void Construct(const FArguments& InArgs);

	virtual void SetContent(TSharedRef<SWidget> InContent);
	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	// Detaches the child from the slot and leaves the border with no content.
	void ClearContent() { ChildSlot.DetachWidget(); }

	void SetBorderBackgroundColor(TAttribute<FSlateColor> InColorAndOpacity) { BorderBackgroundColor = MoveTemp(InColorAndOpacity); }
	// Falls back to white when the attribute holds neither a value nor a binding.
	FSlateColor GetBorderBackgroundColor() const { return BorderBackgroundColor.Get(FSlateColor(FLinearColor::White)); }
	void SetDesiredSizeScale(TAttribute<FVector2D> InDesiredSizeScale) { DesiredSizeScale = MoveTemp(InDesiredSizeScale); }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }
	void SetPadding(TAttribute<FMargin> InPadding) { ChildSlot.SetPadding(MoveTemp(InPadding)); }
	FMargin GetPadding() const { return ChildSlot.GetPadding(); }
	// Writes ShowDisabledEffect. The ShowEffectWhenDisabled argument is a fixed bool, but this
	// setter also accepts a binding.
	void SetShowEffectWhenDisabled(TAttribute<bool> InShowEffectWhenDisabled) { ShowDisabledEffect = MoveTemp(InShowEffectWhenDisabled); }
	void SetBorderImage(TAttribute<const FSlateBrush*> InBorderImage) { BorderImage = MoveTemp(InBorderImage); }
	// Null when the attribute is unset, as well as when it was set to null.
	const FSlateBrush* GetBorderImage() const { return BorderImage.Get(nullptr); }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

	// The core style's "Border" brush, the image a border has when none is given.
	static const FSlateBrush* DefaultBorderImage();

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	// Each of these is read through Get, so a bound getter runs again on every read.
	TAttribute<const FSlateBrush*> BorderImage;
	TAttribute<FSlateColor> BorderBackgroundColor;
	TAttribute<FVector2D> DesiredSizeScale;
	TAttribute<bool> ShowDisabledEffect;
};
