#pragma once
#include "CoreMinimal.h"
#include "Misc/EnumClassFlags.h"
#include "Layout/SlateRect.h"
#include "Layout/Geometry.h"
#include "Styling/SlateBrush.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"

class SWindow;
class FSlateWindowElementList;

// How an element is drawn beyond its brush and tint.
enum class ESlateDrawEffect : uint8
{
	None = 0,
	// The element of a disabled widget: drawn faded.
	DisabledEffect = 1 << 0,
};
ENUM_CLASS_FLAGS(ESlateDrawEffect)

// Where an element is drawn, in absolute (screen) space: its top-left corner, its size and the
// layout scale that turns its local size into the absolute one.
struct SLATECORE_API FPaintGeometry
{
	FPaintGeometry() = default;
	FPaintGeometry(const FVector2D& InDrawPosition, const FVector2D& InDrawSize, float InDrawScale)
		: DrawPosition(InDrawPosition), DrawSize(InDrawSize), DrawScale(InDrawScale)
	{
	}

	FVector2D GetLocalSize() const { return DrawSize / DrawScale; }
	FSlateRect GetRect() const { return FSlateRect::FromPointAndExtent(DrawPosition, DrawSize); }

	FVector2D DrawPosition;
	FVector2D DrawSize;
	float DrawScale = 1.0f;
};

// The area that clips what is drawn inside it, in absolute space.
class SLATECORE_API FSlateClippingZone
{
public:
	explicit FSlateClippingZone(const FGeometry& BoundingGeometry) : Rect(BoundingGeometry.GetLayoutBoundingRect()) {}
	explicit FSlateClippingZone(const FSlateRect& AxisAlignedRect) : Rect(AxisAlignedRect) {}

	const FSlateRect& GetBoundingBox() const { return Rect; }

private:
	FSlateRect Rect;
};


// One thing to draw: a brush over a box, a text in a box, or a line through points. Elements
// keep copies of what they draw (a text's string shared, not copied: a window of a long text
// draws every frame), and the clip rectangle in force when they were made.
class SLATECORE_API FSlateDrawElement
{
public:
	enum class EElementType : uint8
	{
		ET_Box,
		ET_Text,
		ET_Lines,
	};

	// A brush over the geometry, tinted; nothing for a null brush or one that draws nothing.
	static void MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	// A text in the font, from the geometry's top-left corner, on one line per line break. The
	// element keeps a copy of a string, and shares the string of a text.
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
		const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	static void MakeText(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText,
		const FSlateFontInfo& InFontInfo, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	// Stand-in for the engine's text layouts: the text wrapped and justified inside the geometry's box.
	static void MakeTextLayout(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
		const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None,
		const FLinearColor& InTint = FLinearColor::White);
	static void MakeTextLayout(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FText& InText,
		const FSlateFontInfo& InFontInfo, const FSlateTextElementLayout& InLayout, ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None,
		const FLinearColor& InTint = FLinearColor::White);
	// A polyline through points given in the geometry's local space.
	static void MakeLines(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const TArray<FVector2D>& Points,
		ESlateDrawEffect InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White, bool bAntialias = true, float Thickness = 1.0f);

	EElementType GetElementType() const { return ElementType; }
	int32 GetLayer() const { return Layer; }
	const FPaintGeometry& GetPaintGeometry() const { return PaintGeometry; }
	ESlateDrawEffect GetDrawEffects() const { return DrawEffects; }
	const FLinearColor& GetTint() const { return Tint; }
	const FSlateRect& GetClipRect() const { return ClipRect; }
	const FSlateBrush& GetBrush() const { return Brush; }
	const FString& GetText() const { return Text.ToString(); }
	// The text drawn, sharing the string of the text the element was made from.
	const FText& GetDisplayText() const { return Text; }
	const FSlateFontInfo& GetFont() const { return Font; }
	const FSlateTextElementLayout& GetTextLayout() const { return TextLayout; }
	const TArray<FVector2D>& GetPoints() const { return Points; }
	bool IsAntialiased() const { return bAntialias; }
	float GetThickness() const { return Thickness; }

private:
	FSlateDrawElement(EElementType InType, uint32 InLayer, const FPaintGeometry& InPaintGeometry, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)
		: ElementType(InType), Layer((int32)InLayer), PaintGeometry(InPaintGeometry), DrawEffects(InDrawEffects), Tint(InTint)
	{
	}

	EElementType ElementType;
	int32 Layer;
	FPaintGeometry PaintGeometry;
	ESlateDrawEffect DrawEffects;
	FLinearColor Tint;
	FSlateRect ClipRect;
	FSlateBrush Brush;
	FText Text;
	FSlateFontInfo Font;
	FSlateTextElementLayout TextLayout;
	TArray<FVector2D> Points;
	bool bAntialias = true;
	float Thickness = 1.0f;

	friend class FSlateWindowElementList;
};

// The elements drawn into one window, in the order the widgets painted them (later ones on
// top), and the stack of clipping zones in force while they paint.
class SLATECORE_API FSlateWindowElementList
{
public:
	// The window's client area clips everything.
	FSlateWindowElementList(const TSharedPtr<SWindow>& InPaintWindow, const FSlateRect& InWindowRect);

	SWindow* GetPaintWindow() const { return PaintWindow.Pin().Get(); }
	const FSlateRect& GetWindowRect() const { return WindowRect; }

	void PushClip(const FSlateClippingZone& InClipZone);
	void PopClip();
	// The area that clips elements made now: the window and every zone pushed.
	const FSlateRect& GetClipRect() const { return ClipStack.Last(); }

	const TArray<FSlateDrawElement>& GetDrawElements() const { return Elements; }

	// Keeps the element unless the clip leaves nothing of it.
	void AddElement(FSlateDrawElement&& Element);

private:
	TWeakPtr<SWindow> PaintWindow;
	FSlateRect WindowRect;
	TArray<FSlateRect> ClipStack;
	TArray<FSlateDrawElement> Elements;
};
