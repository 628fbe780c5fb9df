#include "PangoText.h"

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

	static const PangoAlignment Alignments[] = { PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT };
	pango_layout_set_alignment(Layout, Alignments[FMath::Clamp<int32>((int32)InLayout.Justification, 0, 2)]);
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
