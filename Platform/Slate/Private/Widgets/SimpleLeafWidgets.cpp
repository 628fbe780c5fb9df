/*
 * Implements three leaf widgets: a progress bar, a throbber of pulsing pieces and an image. Each
 * one has a desired size that is either fixed or taken from its settings. Each paints with boxes
 * or rectangles in the given style and tint. DescribeState writes each widget's settings into a
 * widget tree dump after the base class fields.
 */
#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Images/SImage.h"
#include "Styling/CoreStyle.h"
#include "Debugging/WidgetTreeDump.h"
#include "Misc/Paths.h"
#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"
#include "Types/PaintArgs.h"
#include "Widgets/WidgetPaintUtils.h"
#include <cmath>

namespace
{
	// Fixed desired size of every progress bar.
	const FVector2D ProgressBarSize(20.0, 12.0);
	// The share of the bar the moving block of an undetermined progress bar covers.
	constexpr double MarqueeShare = 0.3;
	// Size of each throbber piece and the gap between neighbours, shared by measuring and
	// painting.
	const FVector2D ThrobberPieceSize(8.0, 8.0);
	constexpr double ThrobberGap = 4.0;

	// Where the filled part of a progress bar is, inside its padded area.
	void FillRectOf(EProgressBarFillType::Type FillType, double Fraction, const FVector2D& Area, FVector2D& OutOffset, FVector2D& OutSize)
	{
		// Fraction is already clamped to 0..1. With an area 100 by 10 at 0.4, RightToLeft gives a
		// 40 by 10 fill offset 60 from the left. FillFromCenter shrinks both axes, and unlisted
		// types fill from the left.
		switch (FillType)
		{
		case EProgressBarFillType::RightToLeft: OutSize = FVector2D(Area.X * Fraction, Area.Y); OutOffset = FVector2D(Area.X - OutSize.X, 0.0); break;
		case EProgressBarFillType::FillFromCenter:
			OutSize = Area * Fraction; OutOffset = (Area - OutSize) / 2.0; break;
		case EProgressBarFillType::FillFromCenterHorizontal: OutSize = FVector2D(Area.X * Fraction, Area.Y); OutOffset = FVector2D((Area.X - OutSize.X) / 2.0, 0.0); break;
		case EProgressBarFillType::FillFromCenterVertical: OutSize = FVector2D(Area.X, Area.Y * Fraction); OutOffset = FVector2D(0.0, (Area.Y - OutSize.Y) / 2.0); break;
		case EProgressBarFillType::TopToBottom: OutSize = FVector2D(Area.X, Area.Y * Fraction); OutOffset = FVector2D::ZeroVector; break;
		case EProgressBarFillType::BottomToTop: OutSize = FVector2D(Area.X, Area.Y * Fraction); OutOffset = FVector2D(0.0, Area.Y - OutSize.Y); break;
		default: OutSize = FVector2D(Area.X * Fraction, Area.Y); OutOffset = FVector2D::ZeroVector; break;
		}
	}
}

SProgressBar::SProgressBar() = default;

void SProgressBar::Construct(const FArguments& InArgs)
{
	Percent = InArgs._Percent;
	BarFillType = InArgs._BarFillType;
	FillColorAndOpacity = InArgs._FillColorAndOpacity;
	BorderPadding = InArgs._BorderPadding;
	BackgroundImage = InArgs._BackgroundImage;
	FillImage = InArgs._FillImage;
	MarqueeImage = InArgs._MarqueeImage;
}

FVector2D SProgressBar::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// The size does not depend on the brushes or the percent.
	return ProgressBarSize;
}

int32 SProgressBar::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const ESlateDrawEffect Effects = WidgetPaint::DrawEffects(ShouldBeEnabled(bParentEnabled));
	const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
	// A null background brush falls back to the core progress-bar background.
	const FSlateBrush* Background = BackgroundImage ? BackgroundImage : WidgetPaint::CoreBrush(TEXT("ProgressBar.Background"));
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Background, Effects, Tint);

	// Unset padding defaults to 1 horizontally and 0 vertically. It is taken off both sides, and
	// the area is clamped at zero.
	const FVector2D Padding = BorderPadding.Get(FVector2D(1.0, 0.0));
	const FVector2D Area(FMath::Max(AllottedGeometry.GetLocalSize().X - 2.0 * Padding.X, 0.0), FMath::Max(AllottedGeometry.GetLocalSize().Y - 2.0 * Padding.Y, 0.0));
	const TOptional<float> CurrentPercent = GetPercent();
	FVector2D FillOffset;
	FVector2D FillSize;
	if (CurrentPercent.IsSet())
	{
		FillRectOf(BarFillType, FMath::Clamp((double)CurrentPercent.GetValue(), 0.0, 1.0), Area, FillOffset, FillSize);
	}
	else
	{
		// The block slides along the bar, once a second.
		const double Phase = std::fmod(Args.GetCurrentTime(), 1.0);
		FillSize = FVector2D(Area.X * MarqueeShare, Area.Y);
		// The block travels from the left edge to where its right edge meets the bar's end. On a
		// bar 100 wide the block is 30 and starts between 0 and 70, at 35 halfway through the
		// second.
		FillOffset = FVector2D((Area.X - FillSize.X) * Phase, 0.0);
	}
	const FSlateBrush* Fill = CurrentPercent.IsSet() ? (FillImage ? FillImage : WidgetPaint::CoreBrush(TEXT("ProgressBar.Fill")))
		: (MarqueeImage ? MarqueeImage : WidgetPaint::CoreBrush(TEXT("ProgressBar.Fill")));
	// The fill sits one layer above the background, offset by the padding, and is tinted by both
	// its own colour and the style tint.
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(Padding + FillOffset, FillSize), Fill, Effects,
		GetFillColorAndOpacity().GetColor(InWidgetStyle) * Tint);
	return LayerId + 1;
}

void SProgressBar::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	const TOptional<float> CurrentPercent = GetPercent();
	if (CurrentPercent.IsSet())
	{
		OutFields.AddNumber(TEXT("Percent"), CurrentPercent.GetValue());
	}
	else
	{
		OutFields.AddFlag(TEXT("Marquee"));
	}
	static const TCHAR* const FillTypeNames[] = { TEXT("LeftToRight"), TEXT("RightToLeft"), TEXT("FillFromCenter"),
		TEXT("FillFromCenterHorizontal"), TEXT("FillFromCenterVertical"), TEXT("TopToBottom"), TEXT("BottomToTop") };
	OutFields.Add(TEXT("FillType"), FillTypeNames[BarFillType]);
}

SThrobber::SThrobber() = default;

void SThrobber::Construct(const FArguments& InArgs)
{
	// A null piece image falls back to the core style's chunk brush, chosen once at construction.
	PieceImage = InArgs._PieceImage ? InArgs._PieceImage : FCoreStyle::Get().GetOptionalBrush(TEXT("Throbber.Chunk"));
	NumPieces = InArgs._NumPieces;
	Animate = InArgs._Animate;
}

FVector2D SThrobber::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const int32 Pieces = FMath::Max(NumPieces, 0);
	// For example, 3 pieces are 3 × 8 + 2 × 4 = 32 wide and 8 tall. A negative count gives zero
	// width.
	return FVector2D(Pieces * ThrobberPieceSize.X + FMath::Max(Pieces - 1, 0) * ThrobberGap, ThrobberPieceSize.Y);
}

int32 SThrobber::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const bool bEnabled = ShouldBeEnabled(bParentEnabled);
	const FLinearColor Color = InWidgetStyle.GetForegroundColor() * InWidgetStyle.GetColorAndOpacityTint();
	for (int32 Piece = 0; Piece < NumPieces; ++Piece)
	{
		// The phase is shifted by the piece index, so the pieces pulse one after another. The wave
		// stays between 0 and 1.
		const double Wave = 0.5 + 0.5 * std::sin(Args.GetCurrentTime() * 6.0 - Piece);
		// With the Opacity flag each piece's opacity swings between 0.3 and 1.0 of the colour's
		// alpha.
		const float PieceOpacity = (Animate & SThrobber::Opacity) ? (float)(0.3 + 0.7 * Wave) : 1.0f;
		// Pieces are laid out left to right and centred vertically in the allotted height.
		const FVector2D Offset(Piece * (ThrobberPieceSize.X + ThrobberGap), (AllottedGeometry.GetLocalSize().Y - ThrobberPieceSize.Y) / 2.0);
		WidgetPaint::FillRect(OutDrawElements, LayerId, AllottedGeometry, Offset, ThrobberPieceSize, Color.CopyWithNewOpacity(Color.A * PieceOpacity), bEnabled);
	}
	return LayerId;
}

void SThrobber::DescribeState(FWidgetDumpFields& OutFields) const
{
	SCompoundWidget::DescribeState(OutFields);
	OutFields.AddInt(TEXT("NumPieces"), NumPieces);
	TArray<FString> Parts;
	if (Animate & Vertical)
	{
		Parts.Add(TEXT("Vertical"));
	}
	if (Animate & Horizontal)
	{
		Parts.Add(TEXT("Horizontal"));
	}
	if (Animate & Opacity)
	{
		Parts.Add(TEXT("Opacity"));
	}
	// Set flags are joined with "|", or "None" when no flag is set.
	OutFields.Add(TEXT("Animate"), Parts.IsEmpty() ? FString(TEXT("None")) : FString::Join(Parts, TEXT("|")));
}

SImage::SImage() = default;

const FSlateBrush* SImage::DefaultImage()
{
	return FCoreStyle::Get().GetDefaultBrush();
}

void SImage::Construct(const FArguments& InArgs)
{
	Image = InArgs._Image;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	DesiredSizeOverride = InArgs._DesiredSizeOverride;
	bFlipForRightToLeftFlowDirection = InArgs._FlipForRightToLeftFlowDirection;
	if (InArgs._OnMouseButtonDown.IsBound())
	{
		SetOnMouseButtonDown(InArgs._OnMouseButtonDown);
	}
}

FVector2D SImage::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const TOptional<FVector2D> Override = GetDesiredSizeOverride();
	if (Override.IsSet())
	{
		// The override wins over the brush's own image size.
		return Override.GetValue();
	}
	const FSlateBrush* Brush = GetImage();
	// With no brush the image asks for no space.
	return Brush ? Brush->GetImageSize() : FVector2D::ZeroVector;
}

int32 SImage::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateBrush* Brush = GetImage();
	if (!Brush)
	{
		// Nothing is drawn when there is no brush.
		return LayerId;
	}
	FLinearColor Tint = GetColorAndOpacity().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	// A brush tinted by the foreground takes the foreground's colour here.
	if (!Brush->GetTint().IsColorSpecified())
	{
		Tint *= Brush->GetTint().GetColor(InWidgetStyle);
	}
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush, WidgetPaint::DrawEffects(ShouldBeEnabled(bParentEnabled)), Tint);
	return LayerId;
}

void SImage::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	const FSlateBrush* Brush = GetImage();
	// Only the file name of the brush's resource is recorded, not its full path.
	OutFields.Add(TEXT("Image"), Brush ? FPaths::GetCleanFilename(Brush->GetResourceName().ToString()) : FString(TEXT("None")));
	if (Image.IsBound())
	{
		OutFields.AddFlag(TEXT("BoundImage"));
	}
	// The colour is recorded only when it is not plain white.
	if (GetColorAndOpacity() != FSlateColor(FLinearColor::White))
	{
		OutFields.AddSlateColor(TEXT("ColorAndOpacity"), GetColorAndOpacity());
	}
	const TOptional<FVector2D> Override = GetDesiredSizeOverride();
	if (Override.IsSet())
	{
		OutFields.AddVector(TEXT("DesiredSizeOverride"), Override.GetValue());
	}
}
