/*
 * Holds a marked-up text with its layout attributes and draws what the marshaller makes of the
 * markup. GetShownText gives those lines joined by line breaks, and MakeTextLayout lays them out
 * within a given width. Unlike STextBlock, the text style is kept by value: SetTextStyle copies
 * it, so later edits to the source style are not picked up. The decorator style set is only
 * pointed to. Refresh has nothing to do because the block keeps no cached layout between calls.
 */
#pragma once
#include "Widgets/SLeafWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateTypes.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Framework/Text/TextLayout.h"

// Only held through TSharedPtr here, so a forward declaration is enough for this header.
class FRichTextLayoutMarshaller;

// A text with inline markup for styles and links. The marshaller, when given, interprets
// the markup; the decorator style set holds the named text styles the markup refers to.
// It is drawn as the text its marshaller (or the default rich-text marshaller) makes of the
// markup, in its text style.
class SLATE_API SRichTextBlock : public SLeafWidget
{
public:
	// Arguments left unset take these values. Text, HighlightText and Marshaller start empty, and
	// without a Marshaller the default rich-text marshaller interprets the markup.
	SLATE_BEGIN_ARGS(SRichTextBlock)
		: _TextStyle(&FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")))
		, _DecoratorStyleSet(nullptr)
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _WrappingPolicy(ETextWrappingPolicy::DefaultWrapping)
		, _Margin(FMargin())
		, _LineHeightPercentage(1.0f)
		, _Justification(ETextJustify::Left)
		, _MinDesiredWidth(0.0f)
		{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FText, HighlightText)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ARGUMENT(TSharedPtr<FRichTextLayoutMarshaller>, Marshaller)
		SLATE_ARGUMENT(const ISlateStyle*, DecoratorStyleSet)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(ETextWrappingPolicy, WrappingPolicy)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(float, LineHeightPercentage)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
	SLATE_END_ARGS()

	SRichTextBlock();
	void Construct(const FArguments& InArgs);

	// An unset attribute gives an empty text.
	FText GetText() const { return BoundText.Get(FText()); }
	void SetText(const TAttribute<FText>& InTextAttr) { BoundText = InTextAttr; }
	FText GetHighlightText() const { return HighlightText.Get(FText()); }
	void SetHighlightText(const TAttribute<FText>& InHighlightText) { HighlightText = InHighlightText; }
	const FTextBlockStyle& GetTextStyle() const { return TextStyle; }
	// Copies the whole style into the block.
	void SetTextStyle(const FTextBlockStyle& InTextStyle) { TextStyle = InTextStyle; }
	const TSharedPtr<FRichTextLayoutMarshaller>& GetMarshaller() const { return Marshaller; }
	const ISlateStyle* GetDecoratorStyleSet() const { return DecoratorStyleSet; }
	// Stored as given; null is allowed, as at construction.
	void SetDecoratorStyleSet(const ISlateStyle* NewDecoratorStyleSet) { DecoratorStyleSet = NewDecoratorStyleSet; }

	// Zero both by default and when given an unset attribute.
	float GetWrapTextAt() const { return WrapTextAt.Get(0.0f); }
	void SetWrapTextAt(const TAttribute<float>& InWrapTextAt) { WrapTextAt = InWrapTextAt; }
	bool GetAutoWrapText() const { return AutoWrapText.Get(false); }
	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText) { AutoWrapText = InAutoWrapText; }
	ETextWrappingPolicy GetWrappingPolicy() const { return WrappingPolicy.Get(ETextWrappingPolicy::DefaultWrapping); }
	void SetWrappingPolicy(const TAttribute<ETextWrappingPolicy>& InWrappingPolicy) { WrappingPolicy = InWrappingPolicy; }
	FMargin GetMargin() const { return Margin.Get(FMargin()); }
	void SetMargin(const TAttribute<FMargin>& InMargin) { Margin = InMargin; }
	float GetLineHeightPercentage() const { return LineHeightPercentage.Get(1.0f); }
	void SetLineHeightPercentage(const TAttribute<float>& InLineHeightPercentage) { LineHeightPercentage = InLineHeightPercentage; }
	ETextJustify::Type GetJustification() const { return Justification.Get(ETextJustify::Left); }
	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { Justification = InJustification; }
	// Zero when unset.
	float GetMinDesiredWidth() const { return MinDesiredWidth.Get(0.0f); }
	void SetMinDesiredWidth(const TAttribute<float>& InMinDesiredWidth) { MinDesiredWidth = InMinDesiredWidth; }
	// Lays the text out again (the marshaller's source changed); nothing to do headless.
	void Refresh() {}

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	// The lines of the marked-up text as shown, joined by line breaks.
	FString GetShownText() const;
	// AvailableWidth matters when AutoWrapText is on; otherwise WrapTextAt decides where lines
	// break.
	FSlateTextElementLayout MakeTextLayout(double AvailableWidth) const;

	// May be bound to a delegate, which is then called on every GetText.
	TAttribute<FText> BoundText;
	TAttribute<FText> HighlightText;
	// The block's own copy of the style.
	FTextBlockStyle TextStyle;
	TSharedPtr<FRichTextLayoutMarshaller> Marshaller;
	// Null until a style set is given.
	const ISlateStyle* DecoratorStyleSet = nullptr;
	TAttribute<float> WrapTextAt;
	TAttribute<bool> AutoWrapText;
	TAttribute<ETextWrappingPolicy> WrappingPolicy;
	TAttribute<FMargin> Margin;
	TAttribute<float> LineHeightPercentage;
	TAttribute<ETextJustify::Type> Justification;
	TAttribute<float> MinDesiredWidth;
};
