/*
 * Turns paint calls into draw elements and collects them per window, each with the clip rectangle
 * in force when it was added. The Make functions fill in an element of one kind and hand it to
 * AddElement, which drops what the current clip cannot show. PushClip and PopClip keep a stack
 * whose bottom is the window rectangle, so its top is always defined.
 */
#include "Rendering/DrawElements.h"
#include "Widgets/SWindow.h"
#include "Rendering/StandInPictures.h"

void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	// Null brushes and brushes drawn as nothing produce no element.
	if (!InBrush || InBrush->GetDrawType() == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}
	// A brush tinted by the foreground has been given its colour by the widget that draws it.
	const FSlateColor& BrushTint = InBrush->GetTint();
	// A brush with its own colour multiplies the caller's tint: InTint (1, 1, 1, 0.5) on a brush
	// colour (1, 0, 0, 1) gives (1, 0, 0, 0.5).
	const FLinearColor Tint = BrushTint.IsColorSpecified() ? InTint * BrushTint.GetSpecifiedColor() : InTint;
	FSlateDrawElement Element(EElementType::ET_Box, InLayer, PaintGeometry, InDrawEffects, Tint);
	// The widget's brush loads its image's pixels once and keeps them; the element's copy shares them.
	if (!FindStandInPicture(*InBrush))
	{
		InBrush->GetImagePixels();
	}
	Element.Brush = *InBrush;
	ElementList.AddElement(MoveTemp(Element));
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
	const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	// Both text forms go through MakeTextLayout with a default layout.
	MakeTextLayout(ElementList, InLayer, PaintGeometry, InText, InFontInfo, FSlateTextElementLayout(), InDrawEffects, InTint);
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText,
	const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	MakeTextLayout(ElementList, InLayer, PaintGeometry, InText, InFontInfo, FSlateTextElementLayout(), InDrawEffects, InTint);
}

void FSlateDrawElement::MakeTextLayout(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
	const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	if (!InText.IsEmpty())
	{
		// Empty strings stop here, before they are converted to FText.
		MakeTextLayout(ElementList, InLayer, PaintGeometry, FText::FromString(InText), InFontInfo, InLayout, InDrawEffects, InTint);
	}
}

void FSlateDrawElement::MakeTextLayout(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText,
	const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
{
	if (InText.IsEmpty())
	{
		return;
	}
	FSlateDrawElement Element(EElementType::ET_Text, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Text = InText;
	Element.Font = InFontInfo;
	Element.TextLayout = InLayout;
	ElementList.AddElement(MoveTemp(Element));
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points,
	ESlateDrawEffect InDrawEffects, const FLinearColor& InTint, bool bAntialias, float Thickness)
{
	// A line needs at least two points; fewer give no element.
	if (Points.Num() < 2)
	{
		return;
	}
	FSlateDrawElement Element(EElementType::ET_Lines, InLayer, PaintGeometry, InDrawEffects, InTint);
	Element.Points = Points;
	Element.bAntialias = bAntialias;
	Element.Thickness = Thickness;
	ElementList.AddElement(MoveTemp(Element));
}

FSlateWindowElementList::FSlateWindowElementList(const TSharedPtr<SWindow>& InPaintWindow, const FSlateRect& InWindowRect)
	: PaintWindow(InPaintWindow)
	, WindowRect(InWindowRect)
{
	// The window rectangle is the bottom clip, which PopClip never removes.
	ClipStack.Add(InWindowRect);
}

void FSlateWindowElementList::PushClip(const FSlateClippingZone& InClipZone)
{
	bool bOverlapping = false;
	// Each new clip is intersected with the current top, so nested clips can only shrink: a top of
	// (0, 0, 100, 100) and a zone bounded by (80, 80, 200, 200) give (80, 80, 100, 100).
	FSlateRect Clip = ClipStack.Last().IntersectionWith(InClipZone.GetBoundingBox(), bOverlapping);
	if (!bOverlapping)
	{
		// With no overlap the clip becomes a rectangle with no area, which fails AddElement's
		// IsValid test, so everything painted until the matching PopClip is dropped.
		Clip = FSlateRect(0.0f, 0.0f, 0.0f, 0.0f);
	}
	ClipStack.Add(Clip);
}

void FSlateWindowElementList::PopClip()
{
	// The window's own clip stays at the bottom of the stack.
	if (ClipStack.Num() > 1)
	{
		ClipStack.Pop();
	}
}

void FSlateWindowElementList::AddElement(FSlateDrawElement&& Element)
{
	const FSlateRect& Clip = ClipStack.Last();
	// Lines may stray outside their geometry; boxes and texts start inside it.
	const bool bMayStray = Element.GetElementType() == FSlateDrawElement::EElementType::ET_Lines;
	// Lines are kept under any valid clip; other elements also need their paint rectangle to touch
	// the clip.
	if (!Clip.IsValid() || (!bMayStray && !FSlateRect::DoRectanglesIntersect(Clip, Element.GetPaintGeometry().GetRect())))
	{
		return;
	}
	// The clip is stored on the element for the drawing stage.
	Element.ClipRect = Clip;
	Elements.Add(MoveTemp(Element));
}
