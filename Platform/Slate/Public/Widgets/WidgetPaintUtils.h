#pragma once
#include "CoreMinimal.h"
#include "Rendering/DrawElements.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"

class FSlateWindowElementList;
struct FSlateBrush;

// What the engine's widgets share when they measure and draw themselves.
namespace WidgetPaint
{
	// The size of a text in a font as the renderer draws it, in slate units; nothing while no
	// application (and so no renderer) exists.
	SLATE_API FVector2D MeasureText(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout = FSlateTextElementLayout());
	// A text the widget keeps from frame to frame: a long one is measured once, known by its string.
	SLATE_API FVector2D MeasureText(const FText& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& Layout = FSlateTextElementLayout());
	// Disabled widgets draw faded.
	SLATE_API ESlateDrawEffect DrawEffects(bool bEnabled);
	// The core style's normal text font, for labels that a widget draws itself.
	SLATE_API const FSlateFontInfo& NormalFont();
	// The core style's plain white brush: drawn in the colour of its tint.
	SLATE_API const FSlateBrush* WhiteBrush();
	// A core style brush by name (never null: the style's "no brush" when it has none).
	SLATE_API const FSlateBrush* CoreBrush(const TCHAR* Name);
	// A rectangle of one colour in a widget's local space.
	SLATE_API void FillRect(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& Geometry, const FVector2D& LocalOffset,
		const FVector2D& LocalSize, const FLinearColor& Color, bool bEnabled);
	// A text in a widget's local space, laid out in the box of the given size.
	SLATE_API void DrawText(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& Geometry, const FVector2D& LocalOffset,
		const FVector2D& LocalSize, const FString& Text, const FSlateFontInfo& Font, const FLinearColor& Color, bool bEnabled,
		const FSlateTextElementLayout& Layout = FSlateTextElementLayout());
	// The element shares the text's string.
	SLATE_API void DrawText(FSlateWindowElementList& OutDrawElements, int32 LayerId, const FGeometry& Geometry, const FVector2D& LocalOffset,
		const FVector2D& LocalSize, const FText& Text, const FSlateFontInfo& Font, const FLinearColor& Color, bool bEnabled,
		const FSlateTextElementLayout& Layout = FSlateTextElementLayout());
}
