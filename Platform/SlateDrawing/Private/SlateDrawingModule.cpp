#include "Rendering/SlateDrawingModule.h"
#include "PangoText.h"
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

		virtual FVector2D GetPixelSize(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale, double& OutBaseline) override
		{
			const FVector2D Size = GetPixelSize(Text, Font, InLayout, Scale);
			OutBaseline = (double)pango_layout_get_baseline(TextLayout.GetLayout()) / PANGO_SCALE;
			return Size;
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
