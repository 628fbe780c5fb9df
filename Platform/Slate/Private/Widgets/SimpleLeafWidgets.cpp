#include "Widgets/Notifications/SProgressBar.h"
#include "Widgets/Images/SThrobber.h"
#include "Widgets/Images/SImage.h"
#include "Styling/CoreStyle.h"
#include "Debugging/WidgetTreeDump.h"
#include "Misc/Paths.h"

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
	PieceImage = InArgs._PieceImage ? InArgs._PieceImage : FCoreStyle::Get().GetOptionalBrush(TEXT("Throbber.Chunk"));
	NumPieces = InArgs._NumPieces;
	Animate = InArgs._Animate;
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
		return Override.GetValue();
	}
	const FSlateBrush* Brush = GetImage();
	return Brush ? Brush->GetImageSize() : FVector2D::ZeroVector;
}

void SImage::DescribeState(FWidgetDumpFields& OutFields) const
{
	SLeafWidget::DescribeState(OutFields);
	const FSlateBrush* Brush = GetImage();
	OutFields.Add(TEXT("Image"), Brush ? FPaths::GetCleanFilename(Brush->GetResourceName().ToString()) : FString(TEXT("None")));
	if (Image.IsBound())
	{
		OutFields.AddFlag(TEXT("BoundImage"));
	}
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
