/*
 * Provides this module's pango-based text measuring and drawing, and hands out the window
 * rasterizer. FPangoTextBlockLayout measures every text on the one layout its FLayout member
 * holds, set up afresh on each call, so a measure's size and baseline describe only the latest
 * text. LayOut instead keeps a whole laid-out text for later drawing, and Draw paints one text
 * into a picture on a fresh FLayout of its own.
 */
#include "Rendering/SlateDrawingModule.h"
#include "PangoText.h"
#include "CairoPicture.h"
#include "SlateRasterizer.h"

namespace
{
	class FPangoTextBlockLayout : public ISlateTextBlockLayout
	{
	public:
		virtual FVector2D GetPixelSize(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale) override
		{
			PangoLayout* const Layout = TextLayout.GetLayout();
			PangoText::SetUpLayout(Layout, Text, Font, InLayout, Scale);
			return PangoText::GetPixelSize(Layout);
		}

		// The baseline is read from the layout that the call just above has set up, so it must
		// come after that call; pango gives it in units of 1/PANGO_SCALE pixel.
		virtual FVector2D GetPixelSize(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale, double& OutBaseline) override
		{
			const FVector2D Size = GetPixelSize(Text, Font, InLayout, Scale);
			OutBaseline = (double)pango_layout_get_baseline(TextLayout.GetLayout()) / PANGO_SCALE;
			return Size;
		}

		virtual TSharedRef<ISlateLaidOutText> LayOut(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale) override
		{
			return MakeShared<PangoText::FLaidOutText>(TextLayout.GetContext(), Text, Font, InLayout, Scale);
		}

		virtual bool Draw(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale, const FVector2D& At, const FIntPoint& Size,
			TArray<FColor>& OutPixels) override
		{
			// Drawn as the rasterizer draws a text, with a context of its own made for the picture.
			PangoText::FLayout Picture;
			return CairoPicture::Draw(Size, [&](cairo_t* Cairo)
			{
				// The context takes cairo's transform and surface font options, and the layout is
				// told its context changed, both before the text is set up on it.
				pango_cairo_update_context(Cairo, Picture.GetContext());
				pango_layout_context_changed(Picture.GetLayout());
				PangoText::SetUpLayout(Picture.GetLayout(), Text, Font, InLayout, Scale);
				// Opaque white: once read back, each pixel is white with the text's coverage as
				// alpha, e.g. premultiplied (128,128,128,128) becomes (255,255,255,128).
				cairo_set_source_rgba(Cairo, 1.0, 1.0, 1.0, 1.0);
				cairo_move_to(Cairo, At.X, At.Y);
				pango_cairo_show_layout(Cairo, Picture.GetLayout());
			}, OutPixels);
		}

		virtual ESlateTextDirection FindDirection(std::string_view Text) override
		{
			return PangoText::FindDirection(Text);
		}

	private:
		PangoText::FLayout TextLayout;
	};

	class FSlateDrawingModule : public ISlateDrawingModule
	{
	public:
		virtual TUniquePtr<ISlateTextBlockLayout> MakeTextBlockLayout() override
		{
			return TUniquePtr<ISlateTextBlockLayout>(new FPangoTextBlockLayout());
		}

		virtual TUniquePtr<ISlateWindowRasterizer> MakeRasterizer(const FSlateFontMeasure& FontMeasure) override
		{
			return TUniquePtr<ISlateWindowRasterizer>(new FSlateRasterizer(FontMeasure));
		}
	};
}

IMPLEMENT_MODULE(FSlateDrawingModule, SlateDrawing)
