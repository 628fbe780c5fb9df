/*
 * Paints a window's element list into a picture with cairo, element by element in list order, so
 * later elements cover earlier ones. Each element draws under the pixel-snapped clip of its own
 * clip rectangle, and its cairo settings last only for that element. Boxes draw either an image's
 * own pixels or the described picture FindStandInPicture or GetPlaceholderPicture gives (fill,
 * then glyph, then outline), lines become one stroked path, and texts go through pango per
 * paragraph part. Linear tints become sRGB source colours, greyed and faded for disabled widgets.
 */
#include "SlateRasterizer.h"
#include "CairoPicture.h"
#include "Rendering/StandInPictures.h"
#include "Fonts/FontMeasure.h"
#include "Rendering/SlateImagePixels.h"
#include <cairo.h>
#include <cmath>

namespace
{
	// A disabled widget's elements keep this share of their opacity.
	constexpr float DisabledOpacity = 0.45f;

	// sRGB channels in 0..1 as cairo takes them; alpha stays linear.
	struct FDrawColor
	{
		double R;
		double G;
		double B;
		double A;
	};

	FDrawColor ToDrawColor(const FLinearColor& Linear)
	{
		const FColor SRGB = Linear.ToFColor(true);
		// Colour channels are quantized to 8-bit sRGB, while alpha is only clamped, e.g. 1.3
		// becomes 1.0.
		return { SRGB.R / 255.0, SRGB.G / 255.0, SRGB.B / 255.0, FMath::Clamp(Linear.A, 0.0f, 1.0f) };
	}

	// A picture's sRGB colour under a linear tint.
	FLinearColor Tinted(const FColor& Base, const FLinearColor& Tint)
	{
		// The constructor takes the sRGB channels to linear; alpha is set as a plain share of 255
		// and then scaled by the tint's alpha.
		FLinearColor Color(Base);
		Color.A = Base.A / 255.0f;
		return Color * Tint;
	}

	void SetSource(cairo_t* Cairo, const FLinearColor& Color)
	{
		const FDrawColor Draw = ToDrawColor(Color);
		cairo_set_source_rgba(Cairo, Draw.R, Draw.G, Draw.B, Draw.A);
	}

	// Rectangles land on whole pixels so that edges are sharp and pixels read back predictably.
	struct FPixelRect
	{
		double X;
		double Y;
		double W;
		double H;
	};

	// The part of a clip rectangle inside the picture.
	FPixelRect VisibleClip(const FPixelRect& Clip, const FIntPoint& Size)
	{
		// Only the top and bottom are clamped to the picture; X and W stay as given. E.g. Y -10, H
		// 50 on a 30-pixel-high picture gives Y 0, H 30; Y 40, H 10 gives H 0.
		const double Top = FMath::Max(Clip.Y, 0.0);
		return { Clip.X, Top, Clip.W, FMath::Max(FMath::Min(Clip.Y + Clip.H, (double)Size.Y) - Top, 0.0) };
	}

	FPixelRect Snap(const FSlateRect& Rect, const FVector2D& Origin)
	{
		// Each edge is rounded on its own, not the size, so two rectangles sharing an edge meet
		// without a gap or overlap; e.g. Left 10.4, Right 20.6 give X 10, W 11. An inverted
		// rectangle gets zero size.
		const double Left = std::round(Rect.Left - Origin.X);
		const double Top = std::round(Rect.Top - Origin.Y);
		const double Right = std::round(Rect.Right - Origin.X);
		const double Bottom = std::round(Rect.Bottom - Origin.Y);
		return { Left, Top, FMath::Max(Right - Left, 0.0), FMath::Max(Bottom - Top, 0.0) };
	}

	FLinearColor EffectiveTint(const FSlateDrawElement& Element)
	{
		FLinearColor Tint = Element.GetTint();
		if (EnumHasAnyFlags(Element.GetDrawEffects(), ESlateDrawEffect::DisabledEffect))
		{
			// The tint's mean becomes a grey, e.g. (1,0,0,1) becomes (1/3,1/3,1/3,0.45).
			const float Grey = (Tint.R + Tint.G + Tint.B) / 3.0f;
			Tint = FLinearColor(Grey, Grey, Grey, Tint.A * DisabledOpacity);
		}
		return Tint;
	}

	void FillRect(cairo_t* Cairo, const FPixelRect& Rect, const FLinearColor& Color)
	{
		SetSource(Cairo, Color);
		cairo_rectangle(Cairo, Rect.X, Rect.Y, Rect.W, Rect.H);
		cairo_fill(Cairo);
	}

	void StrokeRect(cairo_t* Cairo, const FPixelRect& Rect, const FLinearColor& Color)
	{
		// Under two pixels across there is no ring of pixels to stroke, so nothing is drawn.
		if (Rect.W < 2.0 || Rect.H < 2.0)
		{
			return;
		}
		SetSource(Cairo, Color);
		cairo_set_line_width(Cairo, 1.0);
		// Inset by half a pixel, a 1-pixel line covers exactly the rectangle's outermost pixels
		// instead of blurring across two.
		cairo_rectangle(Cairo, Rect.X + 0.5, Rect.Y + 0.5, Rect.W - 1.0, Rect.H - 1.0);
		cairo_stroke(Cairo);
	}

	// The edges of a border brush: those its margin gives a width.
	void StrokeBorderEdges(cairo_t* Cairo, const FPixelRect& Rect, const FMargin& Margin, const FLinearColor& Color)
	{
		// All edges go into one path with one fill, so where they cross at a corner a translucent
		// colour is painted once, not twice; each edge is one pixel thick, whatever the margin's
		// size.
		SetSource(Cairo, Color);
		const double Thickness = 1.0;
		if (Margin.Left > 0.0f) { cairo_rectangle(Cairo, Rect.X, Rect.Y, Thickness, Rect.H); }
		if (Margin.Right > 0.0f) { cairo_rectangle(Cairo, Rect.X + Rect.W - Thickness, Rect.Y, Thickness, Rect.H); }
		if (Margin.Top > 0.0f) { cairo_rectangle(Cairo, Rect.X, Rect.Y, Rect.W, Thickness); }
		if (Margin.Bottom > 0.0f) { cairo_rectangle(Cairo, Rect.X, Rect.Y + Rect.H - Thickness, Rect.W, Thickness); }
		cairo_fill(Cairo);
	}

	void Polyline(cairo_t* Cairo, std::initializer_list<FVector2D> Points, double Width)
	{
		bool bFirst = true;
		for (const FVector2D& Point : Points)
		{
			// The first point starts the path and each later one extends it; the caller sets the
			// source.
			if (bFirst) { cairo_move_to(Cairo, Point.X, Point.Y); } else { cairo_line_to(Cairo, Point.X, Point.Y); }
			bFirst = false;
		}
		// Width, cap and join stay set on the context until Draw's cairo_restore after this
		// element.
		cairo_set_line_width(Cairo, Width);
		cairo_set_line_cap(Cairo, CAIRO_LINE_CAP_ROUND);
		cairo_set_line_join(Cairo, CAIRO_LINE_JOIN_ROUND);
		cairo_stroke(Cairo);
	}

	void DrawChecker(cairo_t* Cairo, const FPixelRect& Rect, const FLinearColor& Color)
	{
		SetSource(Cairo, Color);
		constexpr double Cell = 8.0;
		// Cells of 8 pixels, each odd row starting one cell in, cut at the right and bottom; e.g.
		// Rect.W 20 gives row 0 cells at X 0 (8 wide) and 16 (4 wide), row 1 a cell at X 8.
		for (double Y = 0.0; Y < Rect.H; Y += Cell)
		{
			for (double X = ((int32)(Y / Cell) % 2) * Cell; X < Rect.W; X += 2.0 * Cell)
			{
				cairo_rectangle(Cairo, Rect.X + X, Rect.Y + Y, FMath::Min(Cell, Rect.W - X), FMath::Min(Cell, Rect.H - Y));
			}
		}
		cairo_fill(Cairo);
	}

	void DrawGlyph(cairo_t* Cairo, EStandInGlyph Glyph, const FPixelRect& Rect, const FLinearColor& Color)
	{
		if (Glyph == EStandInGlyph::Checker)
		{
			DrawChecker(Cairo, Rect, Color);
			return;
		}
		SetSource(Cairo, Color);
		// Glyphs fit a square of the shorter side centred in the rectangle, stroked at an eighth
		// of that side but never under 1.5 pixels; e.g. 24 by 16 gives Side 16, X offset 4, width
		// 2.
		const double Side = FMath::Min(Rect.W, Rect.H);
		const double X = Rect.X + (Rect.W - Side) / 2.0;
		const double Y = Rect.Y + (Rect.H - Side) / 2.0;
		const double Width = FMath::Max(1.5, Side / 8.0);
		switch (Glyph)
		{
		case EStandInGlyph::Check:
			Polyline(Cairo, { FVector2D(X + Side * 0.22, Y + Side * 0.52), FVector2D(X + Side * 0.42, Y + Side * 0.72), FVector2D(X + Side * 0.78, Y + Side * 0.3) }, Width);
			break;
		case EStandInGlyph::Dash:
			Polyline(Cairo, { FVector2D(X + Side * 0.25, Y + Side * 0.5), FVector2D(X + Side * 0.75, Y + Side * 0.5) }, Width);
			break;
		case EStandInGlyph::DownArrow:
			Polyline(Cairo, { FVector2D(X + Side * 0.2, Y + Side * 0.35), FVector2D(X + Side * 0.5, Y + Side * 0.65), FVector2D(X + Side * 0.8, Y + Side * 0.35) }, Width);
			break;
		case EStandInGlyph::RightArrow:
			Polyline(Cairo, { FVector2D(X + Side * 0.35, Y + Side * 0.2), FVector2D(X + Side * 0.65, Y + Side * 0.5), FVector2D(X + Side * 0.35, Y + Side * 0.8) }, Width);
			break;
		case EStandInGlyph::Cross:
			// The cross alone spans the whole rectangle corner to corner, at one pixel.
			Polyline(Cairo, { FVector2D(Rect.X, Rect.Y), FVector2D(Rect.X + Rect.W, Rect.Y + Rect.H) }, 1.0);
			Polyline(Cairo, { FVector2D(Rect.X + Rect.W, Rect.Y), FVector2D(Rect.X, Rect.Y + Rect.H) }, 1.0);
			break;
		default:
			break;
		}
	}

	// The image's pixels under the tint, stretched over the rectangle. Cairo holds premultiplied
	// native-endian ARGB, which on this little-endian machine is the bytes blue, green, red, alpha.
	void DrawPixels(cairo_t* Cairo, const FSlateImagePixels& Pixels, const FPixelRect& Rect, const FLinearColor& Tint)
	{
		// The source bytes are read as tightly packed rows of blue, green, red, alpha, Width * 4
		// bytes each.
		cairo_surface_t* Image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Pixels.Width, Pixels.Height);
		if (cairo_surface_status(Image) != CAIRO_STATUS_SUCCESS)
		{
			cairo_surface_destroy(Image);
			return;
		}
		// Cairo's data may be touched only after a flush, and it is marked dirty once written,
		// before being used as a source.
		cairo_surface_flush(Image);
		uint8* Data = cairo_image_surface_get_data(Image);
		const int32 Stride = cairo_image_surface_get_stride(Image);
		// A white tint skips the linear round trip, so an untinted image keeps its exact bytes.
		const bool bWhiteTint = Tint == FLinearColor::White;
		for (int32 Y = 0; Y < Pixels.Height; ++Y)
		{
			const uint8* Source = Pixels.Bytes.GetData() + (int64)Y * Pixels.Width * 4;
			uint8* Row = Data + (int64)Y * Stride;
			for (int32 X = 0; X < Pixels.Width; ++X, Source += 4)
			{
				FColor Color(Source[2], Source[1], Source[0], Source[3]);
				if (!bWhiteTint)
				{
					FLinearColor Linear(Color);
					Linear.A = Color.A / 255.0f;
					Color = (Linear * Tint).ToFColor(true);
				}
				// Rounded premultiplication, e.g. channel 255 at alpha 128 gives (32640 + 127) /
				// 255 = 128.
				const auto Premultiply = [&Color](uint8 Channel) { return (uint8)((Channel * Color.A + 127) / 255); };
				Row[X * 4 + 0] = Premultiply(Color.B);
				Row[X * 4 + 1] = Premultiply(Color.G);
				Row[X * 4 + 2] = Premultiply(Color.R);
				Row[X * 4 + 3] = Color.A;
			}
		}
		cairo_surface_mark_dirty(Image);
		// Save and restore keep the clip, translation and scale to this image. The scale maps the
		// image's pixels onto the rectangle, and padding repeats the edge pixels so that filtering
		// at the borders does not fade into transparency.
		cairo_save(Cairo);
		cairo_rectangle(Cairo, Rect.X, Rect.Y, Rect.W, Rect.H);
		cairo_clip(Cairo);
		cairo_translate(Cairo, Rect.X, Rect.Y);
		cairo_scale(Cairo, Rect.W / Pixels.Width, Rect.H / Pixels.Height);
		cairo_set_source_surface(Cairo, Image, 0.0, 0.0);
		cairo_pattern_set_extend(cairo_get_source(Cairo), CAIRO_EXTEND_PAD);
		cairo_pattern_set_filter(cairo_get_source(Cairo), CAIRO_FILTER_GOOD);
		cairo_paint(Cairo);
		cairo_restore(Cairo);
		cairo_surface_destroy(Image);
	}

	void DrawBox(cairo_t* Cairo, const FSlateDrawElement& Element, const FVector2D& Origin)
	{
		const FSlateBrush& Brush = Element.GetBrush();
		const FPixelRect Rect = Snap(Element.GetPaintGeometry().GetRect(), Origin);
		if (Rect.W <= 0.0 || Rect.H <= 0.0)
		{
			return;
		}
		// Without a described picture, the brush's image pixels are drawn if it has any, and
		// otherwise the placeholder picture is drawn.
		const FLinearColor Tint = EffectiveTint(Element);
		const FStandInPicture* StandIn = FindStandInPicture(Brush);
		if (!StandIn)
		{
			if (const TSharedPtr<const FSlateImagePixels> Pixels = Brush.GetImagePixels())
			{
				DrawPixels(Cairo, *Pixels, Rect, Tint);
				return;
			}
			StandIn = &GetPlaceholderPicture();
		}
		const FStandInPicture& Picture = *StandIn;
		// The outline takes only the tint's opacity, not its colour.
		const FLinearColor OutlineColor = Tinted(Picture.Outline, FLinearColor(1.0f, 1.0f, 1.0f, Tint.A));
		if (Brush.GetDrawType() == ESlateBrushDrawType::Border)
		{
			// A border brush draws only its edges, in the outline colour if the picture has one
			// and otherwise in its fill, fully tinted.
			const FColor EdgeColor = Picture.Outline.A > 0 ? Picture.Outline : Picture.Fill;
			StrokeBorderEdges(Cairo, Rect, Brush.GetMargin(), Tinted(EdgeColor, Tint));
			return;
		}
		if (Picture.Fill.A > 0)
		{
			FillRect(Cairo, Rect, Tinted(Picture.Fill, Tint));
		}
		if (Picture.Glyph != EStandInGlyph::None)
		{
			// The picture's glyph colour takes only the tint's opacity; with none, the glyph takes
			// the full tint.
			const FLinearColor GlyphColor = Picture.GlyphColor.A > 0 ? Tinted(Picture.GlyphColor, FLinearColor(1.0f, 1.0f, 1.0f, Tint.A)) : Tint;
			DrawGlyph(Cairo, Picture.Glyph, Rect, GlyphColor);
		}
		if (Picture.Outline.A > 0)
		{
			StrokeRect(Cairo, Rect, OutlineColor);
		}
	}

	void DrawLines(cairo_t* Cairo, const FSlateDrawElement& Element, const FVector2D& Origin)
	{
		// Fewer than two points make no line.
		const TArray<FVector2D>& Points = Element.GetPoints();
		if (Points.Num() < 2)
		{
			return;
		}
		const FPaintGeometry& Geometry = Element.GetPaintGeometry();
		cairo_set_antialias(Cairo, Element.IsAntialiased() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
		for (int32 Index = 0; Index < Points.Num(); ++Index)
		{
			// Points are in element space, scaled and then placed; e.g. DrawPosition (100,50),
			// Origin (90,40), point (2,3) and scale 2 give (14,16).
			const FVector2D Point = Geometry.DrawPosition - Origin + Points[Index] * (double)Geometry.DrawScale;
			if (Index == 0) { cairo_move_to(Cairo, Point.X, Point.Y); } else { cairo_line_to(Cairo, Point.X, Point.Y); }
		}
		SetSource(Cairo, EffectiveTint(Element));
		// A line is never thinner than one pixel, at any scale.
		cairo_set_line_width(Cairo, FMath::Max(1.0, (double)Element.GetThickness() * Geometry.DrawScale));
		cairo_set_line_cap(Cairo, CAIRO_LINE_CAP_BUTT);
		cairo_stroke(Cairo);
		cairo_set_antialias(Cairo, CAIRO_ANTIALIAS_DEFAULT);
	}
}

FSlateRasterizer::FSlateRasterizer(const FSlateFontMeasure& InFontMeasure) : FontMeasure(InFontMeasure) {}

namespace
{
	// Draws the paragraphs of a text element that lie inside the clip (pixels of the picture).
	void DrawText(cairo_t* Cairo, PangoLayout* Layout, const FSlateFontMeasure& FontMeasure, const FSlateDrawElement& Element, const FVector2D& Origin,
		const FPixelRect& Clip)
	{
		const FPaintGeometry& Geometry = Element.GetPaintGeometry();
		const FSlateTextElementLayout& TextLayout = Element.GetTextLayout();
		// The floor keeps the conversions of the clip to slate units below from dividing by zero;
		// the measure and the layouts still get DrawScale itself.
		const double Scale = FMath::Max((double)Geometry.DrawScale, 1.e-4);
		const FVector2D At = Geometry.DrawPosition - Origin;
		// Unwrapped text is justified as a whole inside its box and each paragraph within the
		// widest one, as pango aligns the paragraphs of a text laid out whole (a paragraph that
		// reads from right to left from the other side); wrapped lines align within the wrap width.
		const bool bWrapped = TextLayout.WrapWidth > 0.0f;
		const bool bJustified = !bWrapped && TextLayout.Justification != ETextJustify::Left;
		const FText& Text = Element.GetDisplayText();
		TOptional<double> TextWidth;
		// The text's whole width is measured once, only when a justification first needs it.
		const auto GetTextWidth = [&]()
		{
			if (!TextWidth.IsSet())
			{
				TextWidth = FontMeasure.Measure(Text, Element.GetFont(), TextLayout, Geometry.DrawScale).X * Scale;
			}
			return TextWidth.GetValue();
		};
		// The whole text's offset within its box, never below zero, so a text wider than its box
		// starts at the box's left.
		const double TextLeft = bJustified ? FMath::Max(FSlateFontMeasure::JustifiedOffset(TextLayout.Justification, false, Geometry.DrawSize.X, GetTextWidth()), 0.0) : 0.0;
		SetSource(Cairo, EffectiveTint(Element));
		const std::string_view View = Text.ToString().View();
		// Only paragraphs reaching the clip's vertical span (in slate units from the text's top)
		// are returned, so the cost follows what is in view.
		for (const FSlateFontMeasure::FParagraph& Paragraph : FontMeasure.MeasureParagraphsInView(Text, Element.GetFont(), TextLayout,
			Geometry.DrawScale, (Clip.Y - At.Y) / Scale, (Clip.Y + Clip.H - At.Y) / Scale))
		{
			// Unwrapped, a paragraph moves within the whole text's width when justified or right
			// to left; wrapped, pango aligns its lines within the wrap width.
			const bool bAligned = !bWrapped && (bJustified || Paragraph.bRightToLeft);
			const double Left = At.X + TextLeft
				+ (bAligned ? FSlateFontMeasure::JustifiedOffset(TextLayout.Justification, Paragraph.bRightToLeft, GetTextWidth(), Paragraph.Size.X * Scale) : 0.0);
			const double Top = At.Y + Paragraph.Top * Scale;
			// Start and Length index the bytes of the text's string, and each part's Start and
			// Length index the bytes of its paragraph.
			const std::string_view ParagraphText = View.substr((size_t)Paragraph.Start, (size_t)Paragraph.Length);
			const FSlateTextElementLayout ParagraphLayout = FSlateFontMeasure::ParagraphLayout(TextLayout, Paragraph);
			// The view is given relative to the paragraph's left and top, in slate units, so only
			// parts reaching into the clip come back.
			for (const FSlateFontMeasure::FParagraphPart& Part : FontMeasure.MeasurePartsInView(Text, Paragraph, Element.GetFont(), TextLayout, Geometry.DrawScale,
				(Clip.X - Left) / Scale, (Clip.X + Clip.W - Left) / Scale, (Clip.Y - Top) / Scale, (Clip.Y + Clip.H - Top) / Scale))
			{
				const FVector2D PartAt(Left + Part.Left * Scale, At.Y + (Paragraph.Top + Part.Top) * Scale);
				if (Part.Laid)
				{
					// Every kept layout is made by this module's text layout.
					static_cast<const PangoText::FLaidOutText&>(*Part.Laid).DrawInView(Cairo, PartAt, FVector2D(Clip.X, Clip.Y), FVector2D(Clip.X + Clip.W, Clip.Y + Clip.H));
					continue;
				}
				// Parts without a kept layout are set up on the one shared layout, which each part
				// replaces, and drawn at once from their top left.
				PangoText::SetUpLayout(Layout, FString(ParagraphText.substr((size_t)Part.Start, (size_t)Part.Length)), Element.GetFont(), ParagraphLayout, Geometry.DrawScale);
				cairo_move_to(Cairo, PartAt.X, PartAt.Y);
				pango_cairo_show_layout(Cairo, Layout);
			}
		}
	}
}

// The shared layout and its context are made on first use and then serve every text element of the
// picture.
bool FSlateRasterizer::Draw(const FSlateWindowElementList& ElementList, const FVector2D& AreaOrigin, const FIntPoint& Size, TArray<FColor>& OutPixels)
{
	return CairoPicture::Draw(Size, [&](cairo_t* Cairo)
	{
		PangoLayout* const Layout = TextLayout.GetLayout();
		// Before any text: the context takes this surface's transform and font options, and the
		// layout must then be told that its context changed.
		pango_cairo_update_context(Cairo, TextLayout.GetContext());
		pango_layout_context_changed(Layout);
		for (const FSlateDrawElement& Element : ElementList.GetDrawElements())
		{
			// Each element draws under its own snapped clip; cairo_save and cairo_restore keep its
			// clip and settings from reaching the next element.
			const FPixelRect Clip = Snap(Element.GetClipRect(), AreaOrigin);
			cairo_save(Cairo);
			cairo_rectangle(Cairo, Clip.X, Clip.Y, Clip.W, Clip.H);
			cairo_clip(Cairo);
			switch (Element.GetElementType())
			{
			case FSlateDrawElement::EElementType::ET_Box: DrawBox(Cairo, Element, AreaOrigin); break;
			// Text also gets the clip's vertical part inside the picture, so paragraphs below the
			// picture are neither measured nor drawn; element types other than these three draw
			// nothing.
			case FSlateDrawElement::EElementType::ET_Text: DrawText(Cairo, Layout, FontMeasure, Element, AreaOrigin, VisibleClip(Clip, Size)); break;
			case FSlateDrawElement::EElementType::ET_Lines: DrawLines(Cairo, Element, AreaOrigin); break;
			}
			cairo_restore(Cairo);
		}
	}, OutPixels);
}
