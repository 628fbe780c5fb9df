#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"
#include "Framework/Text/TextLayout.h"

// A text that is shown and not edited. Its font and colours come from its text style
// unless set on their own. It asks for the size of its text (wrapped at WrapTextAt, or with
// AutoWrapText at the width the last layout gave it) plus its margin.
class SLATE_API STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
		: _TextStyle(DefaultTextStyle())
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _WrappingPolicy(ETextWrappingPolicy::DefaultWrapping)
		, _Margin(FMargin())
		, _LineHeightPercentage(1.0f)
		, _Justification(ETextJustify::Left)
		, _MinDesiredWidth(0.0f)
		{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FVector2D, ShadowOffset)
		SLATE_ATTRIBUTE(FLinearColor, ShadowColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, HighlightColor)
		SLATE_ATTRIBUTE(FText, HighlightText)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(ETextWrappingPolicy, WrappingPolicy)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(float, LineHeightPercentage)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
		SLATE_EVENT(FPointerEventHandler, OnDoubleClicked)
	SLATE_END_ARGS()

	STextBlock();
	void Construct(const FArguments& InArgs);

	// The core style's "NormalText", the text style a text block or a button has when none is given.
	static const FTextBlockStyle* DefaultTextStyle();

	const FText& GetText() const;
	void SetText(TAttribute<FText> InText) { BoundText = MoveTemp(InText); }
	void SetHighlightText(TAttribute<FText> InText) { RareParts().HighlightText = MoveTemp(InText); }
	FText GetHighlightText() const { return SetRareParts ? SetRareParts->HighlightText.Get(FText()) : FText(); }

	// The font set on the block, else the text style's.
	FSlateFontInfo GetFont() const;
	void SetFont(TAttribute<FSlateFontInfo> InFont) { Font = MoveTemp(InFont); }
	FSlateColor GetColorAndOpacity() const;
	void SetColorAndOpacity(TAttribute<FSlateColor> InColorAndOpacity) { ColorAndOpacity = MoveTemp(InColorAndOpacity); }
	const FTextBlockStyle* GetTextStyle() const { return TextStyle; }
	void SetTextStyle(const FTextBlockStyle* InTextStyle) { TextStyle = InTextStyle ? InTextStyle : &FTextBlockStyle::GetDefault(); }
	FVector2D GetShadowOffset() const;
	void SetShadowOffset(TAttribute<FVector2D> InShadowOffset) { RareParts().ShadowOffset = MoveTemp(InShadowOffset); }
	FLinearColor GetShadowColorAndOpacity() const;
	void SetShadowColorAndOpacity(TAttribute<FLinearColor> InShadowColorAndOpacity) { RareParts().ShadowColorAndOpacity = MoveTemp(InShadowColorAndOpacity); }

	float GetWrapTextAt() const { return WrapTextAt.Get(0.0f); }
	void SetWrapTextAt(TAttribute<float> InWrapTextAt) { WrapTextAt = MoveTemp(InWrapTextAt); }
	bool GetAutoWrapText() const { return AutoWrapText.Get(false); }
	void SetAutoWrapText(TAttribute<bool> InAutoWrapText) { AutoWrapText = MoveTemp(InAutoWrapText); }
	ETextWrappingPolicy GetWrappingPolicy() const { return WrappingPolicy.Get(ETextWrappingPolicy::DefaultWrapping); }
	void SetWrappingPolicy(TAttribute<ETextWrappingPolicy> InWrappingPolicy) { WrappingPolicy = MoveTemp(InWrappingPolicy); }
	FMargin GetMargin() const { return Margin.Get(FMargin()); }
	void SetMargin(TAttribute<FMargin> InMargin) { Margin = MoveTemp(InMargin); }
	float GetLineHeightPercentage() const { return LineHeightPercentage.Get(1.0f); }
	void SetLineHeightPercentage(TAttribute<float> InLineHeightPercentage) { LineHeightPercentage = MoveTemp(InLineHeightPercentage); }
	ETextJustify::Type GetJustification() const { return Justification.Get(ETextJustify::Left); }
	void SetJustification(TAttribute<ETextJustify::Type> InJustification) { Justification = MoveTemp(InJustification); }
	float GetMinDesiredWidth() const { return MinDesiredWidth.Get(0.0f); }
	void SetMinDesiredWidth(TAttribute<float> InMinDesiredWidth) { MinDesiredWidth = MoveTemp(InMinDesiredWidth); }

	virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// The text (and its shadow) inside the margin, in its colour.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	// How the text is laid out within the given width of the block.
	FSlateTextElementLayout MakeTextLayout(double AvailableWidth) const;

	TAttribute<FText> BoundText;
	mutable FText CachedText;
	const FTextBlockStyle* TextStyle = nullptr;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<float> WrapTextAt;
	TAttribute<bool> AutoWrapText;
	TAttribute<ETextWrappingPolicy> WrappingPolicy;
	TAttribute<FMargin> Margin;
	TAttribute<float> LineHeightPercentage;
	TAttribute<ETextJustify::Type> Justification;
	TAttribute<float> MinDesiredWidth;

	// The shadow, the highlight and the double-click handler; few text blocks set any, so they are
	// made on the first one set. Held inline they put every text block among the large allocations.
	struct FRareParts
	{
		TAttribute<FVector2D> ShadowOffset;
		TAttribute<FLinearColor> ShadowColorAndOpacity;
		TAttribute<FSlateColor> HighlightColor;
		TAttribute<FText> HighlightText;
		FPointerEventHandler OnDoubleClicked;
	};
	FRareParts& RareParts();
	std::unique_ptr<FRareParts> SetRareParts;
};

// The dump names of the text enumerations, shared by the text widgets.
namespace TextDumpNames
{
	SLATE_API const TCHAR* Justification(ETextJustify::Type Value);
	SLATE_API const TCHAR* WrappingPolicy(ETextWrappingPolicy Value);
}
