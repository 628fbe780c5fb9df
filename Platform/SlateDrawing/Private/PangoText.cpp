#include "PangoText.h"
#include <fribidi.h>
#include <algorithm>
#include <cmath>

namespace
{
	// The family that draws every typeface: DejaVu, installed with the stand-in's packages;
	// fontconfig falls back to other installed fonts for characters it lacks.
	const char* const SansFamily = "DejaVu Sans";
	const char* const MonoFamily = "DejaVu Sans Mono";

	bool TypefaceHas(const FString& Typeface, const TCHAR* Word)
	{
		return Typeface.Contains(Word, ESearchCase::IgnoreCase);
	}

	PangoWeight WeightOf(const FString& Typeface)
	{
		if (TypefaceHas(Typeface, TEXT("Black")) || TypefaceHas(Typeface, TEXT("Heavy")))
		{
			return PANGO_WEIGHT_HEAVY;
		}
		if (TypefaceHas(Typeface, TEXT("Bold")))
		{
			return PANGO_WEIGHT_BOLD;
		}
		return TypefaceHas(Typeface, TEXT("Light")) ? PANGO_WEIGHT_LIGHT : PANGO_WEIGHT_NORMAL;
	}

	PangoFontDescription* NewFontDescription(const FSlateFontInfo& Font, float Scale)
	{
		const FString Typeface = Font.TypefaceFontName.ToString();
		PangoFontDescription* Description = pango_font_description_new();
		pango_font_description_set_family(Description, TypefaceHas(Typeface, TEXT("Mono")) ? MonoFamily : SansFamily);
		pango_font_description_set_weight(Description, WeightOf(Typeface));
		pango_font_description_set_style(Description, TypefaceHas(Typeface, TEXT("Italic")) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
		if (TypefaceHas(Typeface, TEXT("Condensed")))
		{
			pango_font_description_set_stretch(Description, PANGO_STRETCH_CONDENSED);
		}
		const double Pixels = FMath::Max(1.0, (double)Font.Size * PangoText::PixelsPerPoint * (double)Scale);
		pango_font_description_set_absolute_size(Description, Pixels * PANGO_SCALE);
		return Description;
	}
}

void PangoText::ConfigureContext(PangoContext* Context)
{
	cairo_font_options_t* Options = cairo_font_options_create();
	cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_OFF);
	cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_NONE);
	cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
	pango_cairo_context_set_font_options(Context, Options);
	cairo_font_options_destroy(Options);
}

void PangoText::SetUpLayout(PangoLayout* Layout, const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale)
{
	// Pango takes valid UTF-8 only; bytes that are not become replacement characters.
	gchar* Valid = g_utf8_make_valid(*Text, (gssize)Text.Len());
	pango_layout_set_text(Layout, Valid, -1);
	g_free(Valid);

	PangoFontDescription* Description = NewFontDescription(Font, Scale);
	pango_layout_set_font_description(Layout, Description);
	pango_font_description_free(Description);

	// A text with no character of a strong direction takes the context's base direction (weak
	// left to right unless set; setting the same again changes nothing). Pango aligns a line
	// from the other side when it reads against the context's direction: on a right-to-left
	// context left and right swap, so that every line stands where it stands on the usual one.
	pango_context_set_base_dir(pango_layout_get_context(Layout), InLayout.bRightToLeftWhenNeutral ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_WEAK_LTR);
	static const PangoAlignment Alignments[] = { PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT };
	const int32 Justification = FMath::Clamp<int32>((int32)InLayout.Justification, 0, 2);
	pango_layout_set_alignment(Layout, Alignments[InLayout.bRightToLeftWhenNeutral ? 2 - Justification : Justification]);
	pango_layout_set_line_spacing(Layout, InLayout.LineHeightPercentage > 0.0f && InLayout.LineHeightPercentage != 1.0f ? InLayout.LineHeightPercentage : 0.0f);
	const double WrapPixels = (double)InLayout.WrapWidth * (double)Scale;
	if (WrapPixels > 0.0)
	{
		pango_layout_set_width(Layout, (int)FMath::Min(WrapPixels * PANGO_SCALE, (double)MAX_int32));
		pango_layout_set_wrap(Layout, InLayout.WrappingPolicy == ETextWrappingPolicy::AllowPerCharacterWrapping ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
	}
	else
	{
		pango_layout_set_width(Layout, -1);
	}
}

ESlateTextDirection PangoText::FindDirection(std::string_view Text)
{
	// As pango reads a paragraph's direction: from FriBidi's type of each character. Pango reads
	// the layout's text, whose bytes that are no UTF-8 are each a replacement character, of no
	// direction: here each is skipped alone.
	for (size_t At = 0; At < Text.size();)
	{
		const unsigned char Byte = (unsigned char)Text[At];
		if (Byte < 0x80)
		{
			// Of ASCII only the letters have a direction.
			if ((Byte >= 'a' && Byte <= 'z') || (Byte >= 'A' && Byte <= 'Z'))
			{
				return ESlateTextDirection::LeftToRight;
			}
			++At;
			continue;
		}
		const gunichar Character = g_utf8_get_char_validated(Text.data() + At, (gssize)(Text.size() - At));
		if (Character == (gunichar)-1 || Character == (gunichar)-2)
		{
			++At;
			continue;
		}
		const FriBidiCharType Type = fribidi_get_bidi_type(Character);
		if (FRIBIDI_IS_STRONG(Type))
		{
			return FRIBIDI_IS_RTL(Type) ? ESlateTextDirection::RightToLeft : ESlateTextDirection::LeftToRight;
		}
		At += (size_t)(g_utf8_next_char(Text.data() + At) - (Text.data() + At));
	}
	return ESlateTextDirection::Neutral;
}

FVector2D PangoText::GetPixelSize(PangoLayout* Layout)
{
	PangoRectangle Logical;
	pango_layout_get_extents(Layout, nullptr, &Logical);
	return FVector2D((double)Logical.width / PANGO_SCALE, (double)Logical.height / PANGO_SCALE);
}

PangoText::FLayout::~FLayout()
{
	if (Layout)
	{
		g_object_unref(Layout);
		g_object_unref(Context);
	}
}

PangoContext* PangoText::FLayout::GetContext()
{
	GetLayout();
	return Context;
}

PangoLayout* PangoText::FLayout::GetLayout()
{
	if (!Layout)
	{
		Context = pango_font_map_create_context(pango_cairo_font_map_get_default());
		ConfigureContext(Context);
		Layout = pango_layout_new(Context);
	}
	return Layout;
}

namespace
{
	// How many glyphs of a run lie between two of its marks: finding the first glyph in view
	// walks at most this many.
	constexpr int32 GlyphsPerMark = 64;
	// Pango places glyphs at int positions of 1/1024 pixel.
	constexpr int64 PangoCoordinateLimit = (int64)MAX_int32;
}

PangoText::FLaidOutText::FLaidOutText(PangoContext* InContext, const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale)
	: Context(pango_font_map_create_context(pango_context_get_font_map(InContext)))
{
	ConfigureContext(Context);
	Layout = pango_layout_new(Context);
	SetUpLayout(Layout, Text, Font, InLayout, Scale);
	bWithinRange = FitsPangoCoordinates();
	Size = PangoText::GetPixelSize(Layout);
	Baseline = (double)pango_layout_get_baseline(Layout) / PANGO_SCALE;
	if (bWithinRange)
	{
		IndexLines();
	}
}

PangoText::FLaidOutText::~FLaidOutText()
{
	g_object_unref(Layout);
	g_object_unref(Context);
}

bool PangoText::FLaidOutText::FitsPangoCoordinates() const
{
	// Pango adds glyph widths and line heights up in int: the sums are made here without
	// overflowing, line heights as far apart as the line spacing sets them.
	const double Spacing = FMath::Max(1.0, (double)pango_layout_get_line_spacing(Layout));
	int64 Height = 0;
	for (GSList* Line = pango_layout_get_lines_readonly(Layout); Line; Line = Line->next)
	{
		const PangoLayoutLine* LayoutLine = (const PangoLayoutLine*)Line->data;
		int64 Width = 0;
		for (GSList* Run = LayoutLine->runs; Run; Run = Run->next)
		{
			const PangoGlyphString* Glyphs = ((const PangoLayoutRun*)Run->data)->glyphs;
			for (int32 Glyph = 0; Glyph < Glyphs->num_glyphs; ++Glyph)
			{
				Width += Glyphs->glyphs[Glyph].geometry.width;
			}
		}
		PangoRectangle Logical;
		pango_layout_line_get_extents((PangoLayoutLine*)LayoutLine, nullptr, &Logical);
		Height += (int64)std::ceil(Spacing * (double)Logical.height);
		if (Width > PangoCoordinateLimit || Height > PangoCoordinateLimit)
		{
			return false;
		}
	}
	return true;
}

void PangoText::FLaidOutText::IndexLines()
{
	// Lines and runs are placed as pango's renderer places them: each line at its logical left
	// and baseline, its runs one after the other from there.
	PangoLayoutIter* Iter = pango_layout_get_iter(Layout);
	do
	{
		PangoRectangle Logical;
		pango_layout_iter_get_line_extents(Iter, nullptr, &Logical);
		FLine& Line = Lines.AddDefaulted_GetRef();
		Line.Top = Logical.y;
		Line.Bottom = (int64)Logical.y + Logical.height;
		Line.Baseline = pango_layout_iter_get_baseline(Iter);
		TallestLine = FMath::Max(TallestLine, Line.Bottom - Line.Top);
		int64 Left = Logical.x;
		for (GSList* Run = pango_layout_iter_get_line_readonly(Iter)->runs; Run; Run = Run->next)
		{
			FRun& Entry = Line.Runs.AddDefaulted_GetRef();
			Entry.Run = (PangoLayoutRun*)Run->data;
			Entry.Left = Left;
			const PangoGlyphString* Glyphs = Entry.Run->glyphs;
			for (int32 Glyph = 0; Glyph < Glyphs->num_glyphs; ++Glyph)
			{
				if (Glyph % GlyphsPerMark == 0) { Entry.Marks.Add(Entry.Width); }
				Entry.Width += Glyphs->glyphs[Glyph].geometry.width;
			}
			Left += Entry.Width;
		}
	} while (pango_layout_iter_next_line(Iter));
	pango_layout_iter_free(Iter);
}

void PangoText::FLaidOutText::DrawInView(cairo_t* Cairo, const FVector2D& At, const FVector2D& ClipMin, const FVector2D& ClipMax) const
{
	const int64 ViewTop = (int64)std::floor((ClipMin.Y - At.Y) * PANGO_SCALE);
	const int64 ViewBottom = (int64)std::ceil((ClipMax.Y - At.Y) * PANGO_SCALE);
	const int64 ViewLeft = (int64)std::floor((ClipMin.X - At.X) * PANGO_SCALE);
	const int64 ViewRight = (int64)std::ceil((ClipMax.X - At.X) * PANGO_SCALE);
	// A glyph's ink may reach a little past its line and its advance: lines are drawn from the
	// tallest line's height around the view, and glyphs from two such heights across.
	const int64 Margin = TallestLine;
	const auto FirstLine = std::partition_point(Lines.begin(), Lines.end(), [&](const FLine& Line) { return Line.Bottom + Margin <= ViewTop; });
	for (auto Line = FirstLine; Line != Lines.end() && Line->Top - Margin < ViewBottom; ++Line)
	{
		const auto FirstRun = std::partition_point(Line->Runs.begin(), Line->Runs.end(), [&](const FRun& Run) { return Run.Left + Run.Width <= ViewLeft - 2 * Margin; });
		for (auto Run = FirstRun; Run != Line->Runs.end() && Run->Left < ViewRight + 2 * Margin; ++Run)
		{
			cairo_move_to(Cairo, At.X, At.Y);
			DrawRunInView(Cairo, *Line, *Run, ViewLeft - 2 * Margin, ViewRight + 2 * Margin);
		}
	}
}

void PangoText::FLaidOutText::DrawRunInView(cairo_t* Cairo, const FLine& Line, const FRun& Run, int64 ViewLeft, int64 ViewRight) const
{
	// The glyphs from the first that ends right of the view's left to the last that starts left
	// of its right: found from the last mark at or before the view's left.
	const PangoGlyphString* Glyphs = Run.Run->glyphs;
	const int32 Mark = FMath::Max(0, (int32)(std::upper_bound(Run.Marks.begin(), Run.Marks.end(), ViewLeft - Run.Left) - Run.Marks.begin()) - 1);
	int32 First = Mark * GlyphsPerMark;
	int64 FirstLeft = Run.Marks.IsEmpty() ? 0 : Run.Marks[Mark];
	while (First < Glyphs->num_glyphs && Run.Left + FirstLeft + Glyphs->glyphs[First].geometry.width <= ViewLeft)
	{
		FirstLeft += Glyphs->glyphs[First++].geometry.width;
	}
	int32 End = First;
	for (int64 Left = FirstLeft; End < Glyphs->num_glyphs && Run.Left + Left < ViewRight; ++End)
	{
		Left += Glyphs->glyphs[End].geometry.width;
	}
	if (End == First)
	{
		return;
	}
	// Drawn from the text's top left as pango draws the whole run: an empty glyph as wide as
	// everything left of the first glyph, and the baseline as every glyph's vertical offset, so
	// that each glyph lands where pango's renderer computes it, to the bit.
	TArray<PangoGlyphInfo> Infos;
	Infos.Reserve(End - First + 1);
	PangoGlyphInfo Lead = {};
	Lead.glyph = PANGO_GLYPH_EMPTY;
	Lead.geometry.width = (int)(Run.Left + FirstLeft);
	Infos.Add(Lead);
	for (int32 Glyph = First; Glyph < End; ++Glyph)
	{
		PangoGlyphInfo Info = Glyphs->glyphs[Glyph];
		Info.geometry.y_offset += (int)Line.Baseline;
		Infos.Add(Info);
	}
	TArray<int> Clusters;
	Clusters.SetNumZeroed(Infos.Num());
	PangoGlyphString Part = {};
	Part.num_glyphs = Infos.Num();
	Part.glyphs = Infos.GetData();
	Part.log_clusters = Clusters.GetData();
	pango_cairo_show_glyph_string(Cairo, Run.Run->item->analysis.font, &Part);
}
