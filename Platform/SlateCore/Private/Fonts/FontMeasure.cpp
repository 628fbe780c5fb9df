#include "Fonts/FontMeasure.h"
#include "Fonts/PangoText.h"

namespace
{
	// Measures kept at most; the cache starts over beyond it.
	constexpr int32 MaxCachedMeasures = 65536;

	FString MeasureKey(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout, float FontScale)
	{
		return FString::Printf(TEXT("%d|%s|%g|%g|%d|%d|%g|"), Font.Size, *Font.TypefaceFontName.ToString(), (double)FontScale, (double)Layout.WrapWidth,
			(int32)Layout.WrappingPolicy, (int32)Layout.Justification, (double)Layout.LineHeightPercentage) + Text;
	}
}

TSharedRef<FSlateFontMeasure> FSlateFontMeasure::Create()
{
	return MakeShareable(new FSlateFontMeasure());
}

FSlateFontMeasure::FSlateFontMeasure()
	: Context(pango_font_map_create_context(pango_cairo_font_map_get_default()))
{
	PangoText::ConfigureContext(Context);
	Layout = pango_layout_new(Context);
}

FSlateFontMeasure::~FSlateFontMeasure()
{
	g_object_unref(Layout);
	g_object_unref(Context);
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return Measure(Text, InFontInfo, FSlateTextElementLayout(), FontScale);
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, float FontScale) const
{
	const FString Key = MeasureKey(Text, InFontInfo, InLayout, FontScale);
	if (const FVector2D* Cached = MeasureCache.Find(Key))
	{
		return *Cached;
	}
	if (MeasureCache.Num() >= MaxCachedMeasures)
	{
		MeasureCache.Empty();
	}
	PangoText::SetUpLayout(Layout, Text, InFontInfo, InLayout, FontScale);
	const FVector2D Size = PangoText::GetPixelSize(Layout) / (double)FMath::Max(FontScale, 1.e-4f);
	MeasureCache.Add(Key, Size);
	return Size;
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return (uint16)FMath::Min(std::ceil(Measure(FString(), InFontInfo, FontScale).Y), 65535.0);
}
