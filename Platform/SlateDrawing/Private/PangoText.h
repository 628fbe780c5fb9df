#pragma once
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include <pango/pangocairo.h>

// The one way texts become pango layouts, shared by the font measure and the rasterizer so that
// a text is drawn exactly as large as it was measured.
namespace PangoText
{
	// Pixels per slate unit of font size: font sizes are points at 96 DPI.
	constexpr double PixelsPerPoint = 96.0 / 72.0;

	// Glyph positions not snapped to the pixel grid, grey antialiasing: measures do not depend on
	// where a text is drawn.
	void ConfigureContext(PangoContext* Context);
	// Lays Text out in the font at Scale (pixels per slate unit) as InLayout asks.
	void SetUpLayout(PangoLayout* Layout, const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale);
	// The laid-out size in pixels; an empty text has the height of one line.
	FVector2D GetPixelSize(PangoLayout* Layout);

	// A configured context and one layout on it, made when first asked for: making pango's font
	// map starts fontconfig, which only measuring or drawing a text needs.
	class FLayout
	{
	public:
		FLayout() = default;
		~FLayout();
		FLayout(const FLayout&) = delete;
		FLayout& operator=(const FLayout&) = delete;

		PangoContext* GetContext();
		PangoLayout* GetLayout();

	private:
		PangoContext* Context = nullptr;
		PangoLayout* Layout = nullptr;
	};
}
