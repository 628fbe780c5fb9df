/*
 * Measuring and drawing helpers shared by the widgets. Text is measured through the renderer's
 * font measure service, and boxes and text layouts become draw elements, with the enabled state
 * mapped to a draw effect. The font and brushes come from the core style by name.
 */
#include "Widgets/WidgetPaintUtils.h"
#include "Application/SlateApplicationBase.h"
#include "Fonts/FontMeasure.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateTypes.h"

namespace
{
	// A string or a text measured by the renderer's font measure.
	template <typename TextType>
	FVector2D MeasureByRenderer(const TextType& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout)
	{
		// Without an initialized application there is no renderer, so measurements are zero and
		// widgets report only their margins and padding.
		if (!FSlateApplicationBase::IsInitialized())
		{
			return FVector2D::ZeroVector;
		}
		return FSlateApplicationBase::Get().GetRenderer()->GetFontMeasureService()->Measure(Text, Font, Layout);
	}
}

FVector2D WidgetPaint::MeasureText(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout)
{
	return MeasureByRenderer(Text, Font, Layout);
}

FVector2D WidgetPaint::MeasureText(const FText& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout)
{
	return MeasureByRenderer(Text, Font, Layout);
}

ESlateDrawEffect WidgetPaint::DrawEffects(bool bEnabled)
{
	// Disabled widgets draw with the disabled effect; enabled ones with none.
	return bEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
}

const FSlateFontInfo& WidgetPaint::NormalFont()
{
	// The style and the name are looked up on each call.
	return FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText")).Font;
}

const FSlateBrush* WidgetPaint::WhiteBrush()
{
	return FCoreStyle::Get().GetBrush(TEXT("WhiteBrush"));
}

const FSlateBrush* WidgetPaint::CoreBrush(const TCHAR* Name)
{
	// An optional lookup, for brushes such as the tree arrows that the core style may not have.
	return FCoreStyle::Get().GetOptionalBrush(Name);
}

void WidgetPaint::FillRect(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& Geometry, const FVector2D& LocalOffset,
	const FVector2D& LocalSize, const FLinearColor& Color, bool bEnabled)
{
	// The fill is the white brush tinted by Color, so every solid color comes from the one brush.
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, Geometry.ToPaintGeometry(LocalOffset, LocalSize), WhiteBrush(), DrawEffects(bEnabled), Color);
}

void WidgetPaint::DrawText(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& Geometry, const FVector2D& LocalOffset,
	const FVector2D& LocalSize, const FString& Text, const FSlateFontInfo& Font, const FLinearColor& Color, bool bEnabled, const FSlateTextElementLayout& Layout)
{
	FSlateDrawElement::MakeTextLayout(OutDrawElements, LayerId, Geometry.ToPaintGeometry(LocalOffset, LocalSize), Text, Font, Layout, DrawEffects(bEnabled), Color);
}

void WidgetPaint::DrawText(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& Geometry, const FVector2D& LocalOffset,
	const FVector2D& LocalSize, const FText& Text, const FSlateFontInfo& Font, const FLinearColor& Color, bool bEnabled, const FSlateTextElementLayout& Layout)
{
	FSlateDrawElement::MakeTextLayout(OutDrawElements, LayerId, Geometry.ToPaintGeometry(LocalOffset, LocalSize), Text, Font, Layout, DrawEffects(bEnabled), Color);
}
