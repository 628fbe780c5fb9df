#pragma once
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Styling/SlateBrush.h"

// A row of pieces that bounce and fade to show that work is going on.
class SLATE_API SThrobber : public SCompoundWidget
{
public:
	enum EAnimation
	{
		None = 0x0,
		Vertical = 0x1 << 0,
		Horizontal = 0x1 << 1,
		Opacity = 0x1 << 2,
		VerticalAndOpacity = Vertical | Opacity,
		All = Vertical | Horizontal | Opacity,
	};

	SLATE_BEGIN_ARGS(SThrobber)
		: _PieceImage(nullptr)
		, _NumPieces(3)
		, _Animate(SThrobber::All)
		{}
		SLATE_ARGUMENT(const FSlateBrush*, PieceImage)
		SLATE_ARGUMENT(int32, NumPieces)
		SLATE_ARGUMENT(EAnimation, Animate)
	SLATE_END_ARGS()

	SThrobber();
	void Construct(const FArguments& InArgs);

	void SetPieceImage(const FSlateBrush* InPieceImage) { PieceImage = InPieceImage; }
	void SetNumPieces(int InNumPieces) { NumPieces = InNumPieces; }
	void SetAnimate(EAnimation InAnimate) { Animate = InAnimate; }
	int32 GetNumPieces() const { return NumPieces; }
	EAnimation GetAnimate() const { return Animate; }

	virtual void DescribeState(FWidgetDumpFields& OutFields) const override;

protected:
	// A row of pieces.
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	// The pieces, their opacity rising and falling with time when the throbber animates it.
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	const FSlateBrush* PieceImage = nullptr;
	int32 NumPieces = 3;
	EAnimation Animate = All;
};
