#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Framework/SlateDelegates.h"

DECLARE_DELEGATE_OneParam(FOnColorPickerCancelled, FLinearColor);

// A colour editor: a colour that the user changes and then commits or cancels.
class APPFRAMEWORK_API SColorPicker : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SColorPicker)
		: _TargetColorAttribute(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f))
		, _UseAlpha(true)
		, _OnlyRefreshOnMouseUp(false)
		, _OnlyRefreshOnOk(false)
		, _DisplayInlineVersion(false)
		{}
		SLATE_ATTRIBUTE(FLinearColor, TargetColorAttribute)
		SLATE_ATTRIBUTE(bool, UseAlpha)
		SLATE_ATTRIBUTE(bool, OnlyRefreshOnMouseUp)
		SLATE_ATTRIBUTE(bool, OnlyRefreshOnOk)
		SLATE_EVENT(FOnLinearColorValueChanged, OnColorCommitted)
		SLATE_EVENT(FOnColorPickerCancelled, OnColorPickerCancelled)
		SLATE_EVENT(FSimpleDelegate, OnInteractivePickBegin)
		SLATE_EVENT(FSimpleDelegate, OnInteractivePickEnd)
		SLATE_ARGUMENT(bool, DisplayInlineVersion)
	SLATE_END_ARGS()

	SColorPicker();
	void Construct(const FArguments& InArgs);

	FLinearColor GetCurrentColor() const { return CurrentColor; }
	bool UsesAlpha() const { return UseAlpha.Get(true); }

	// Stand-in drivers: the user edits the colour, commits it (OnColorCommitted) or cancels
	// (the colour goes back to the first one and OnColorPickerCancelled is told).
	void SimulateColorEdit(const FLinearColor& NewColor) { CurrentColor = NewColor; }
	void SimulateCommit() { OnColorCommitted.ExecuteIfBound(CurrentColor); }
	void SimulateCancel();

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override { return FVector2D(256.0, 128.0); }
	// A wheel of hues at the left; at the right the current colour above the first one.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<bool> UseAlpha;
	FLinearColor OldColor;
	FLinearColor CurrentColor;
	FOnLinearColorValueChanged OnColorCommitted;
	FOnColorPickerCancelled OnColorPickerCancelled;
};
