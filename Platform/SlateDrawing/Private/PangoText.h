#pragma once
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Rendering/SlateDrawingModule.h"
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
	// Lays Text out in the font at Scale (pixels per slate unit) as InLayout asks. The base
	// direction of a text with no character of a strong direction is set on the layout's context.
	void SetUpLayout(PangoLayout* Layout, const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale);
	// The direction of Text's first character of a strong direction, as pango reads a paragraph's.
	ESlateTextDirection FindDirection(std::string_view Text);
	// The laid-out size in pixels; an empty text has the height of one line.
	FVector2D GetPixelSize(PangoLayout* Layout);

	// A text laid out whole and kept, with an index of where its lines, runs and glyphs lie, so
	// that drawing the part of it in view costs what is in view. Only a text within pango's
	// range is indexed and drawn. Its layout has a context of its own (configured as every
	// context here), which laying other texts out in another base direction leaves as it is.
	class FLaidOutText final : public ISlateLaidOutText
	{
	public:
		FLaidOutText(PangoContext* Context, const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale);
		virtual ~FLaidOutText() override;
		FLaidOutText(const FLaidOutText&) = delete;
		FLaidOutText& operator=(const FLaidOutText&) = delete;

		virtual FVector2D GetPixelSize() const override { return Size; }
		virtual double GetBaseline() const override { return Baseline; }
		virtual bool IsWithinPangoRange() const override { return bWithinRange; }

		// Draws the glyphs that reach into the rectangle from ClipMin to ClipMax (pixels of the
		// picture), the text's top left at At: the pixels there are those pango_cairo_show_layout
		// gives the whole text drawn from At.
		void DrawInView(cairo_t* Cairo, const FVector2D& At, const FVector2D& ClipMin, const FVector2D& ClipMax) const;

	private:
		// A run of glyphs of one font: where it starts right of the layout's left, and where
		// every GlyphsPerMark-th glyph starts right of the run's left (all in pango units).
		struct FRun
		{
			PangoLayoutRun* Run = nullptr;
			int64 Left = 0;
			int64 Width = 0;
			TArray<int64> Marks;
		};
		struct FLine
		{
			int64 Top = 0;
			int64 Bottom = 0;
			int64 Baseline = 0;
			TArray<FRun> Runs;
		};

		// Whether no line is wider and the text no taller than pango's coordinates reach.
		bool FitsPangoCoordinates() const;
		void IndexLines();
		void DrawRunInView(cairo_t* Cairo, const FLine& Line, const FRun& Run, int64 ViewLeft, int64 ViewRight) const;

		PangoContext* Context = nullptr;
		PangoLayout* Layout = nullptr;
		TArray<FLine> Lines;
		int64 TallestLine = 0;
		FVector2D Size;
		double Baseline = 0.0;
		bool bWithinRange = false;
	};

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
