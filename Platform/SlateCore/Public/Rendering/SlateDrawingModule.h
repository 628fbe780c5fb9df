#pragma once
#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "Templates/UniquePtr.h"
#include <string_view>

class FSlateFontMeasure;
class FSlateWindowElementList;

// A text laid out as one block and kept, so that the part of it in view is drawn again and
// again without laying the text out anew.
class ISlateLaidOutText
{
public:
	virtual ~ISlateLaidOutText() = default;
	// Its size in pixels, as ISlateTextBlockLayout::GetPixelSize gives it.
	virtual FVector2D GetPixelSize() const = 0;
	// How far below the top of its first line the baseline of that line lies, in pixels.
	virtual double GetBaseline() const = 0;
	// Whether pango can place all of it: no line wider and the text no taller than pango's
	// coordinates reach (2^31 units of 1/1024 pixel, 2,097,152 pixels). Past them pango's size
	// and picture of the text are wrong.
	virtual bool IsWithinPangoRange() const = 0;
};

// The direction of a text's first character that has a strong one (letters, and the marks,
// embeddings and overrides of direction); Neutral when none has one.
enum class ESlateTextDirection : uint8
{
	Neutral,
	LeftToRight,
	RightToLeft,
};

// Lays one block of text out as the renderer draws it.
class ISlateTextBlockLayout
{
public:
	virtual ~ISlateTextBlockLayout() = default;
	// The size in pixels of Text in the font at Scale (pixels per slate unit) as InLayout asks;
	// an empty text has the height of one line.
	virtual FVector2D GetPixelSize(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale) = 0;
	// The same size, and how far below the top of its first line the baseline of that line lies.
	virtual FVector2D GetPixelSize(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale, double& OutBaseline) = 0;
	// Text laid out as GetPixelSize lays it out, and kept for the renderer to draw.
	virtual TSharedRef<ISlateLaidOutText> LayOut(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale) = 0;
	// Text laid out as GetPixelSize lays it out, drawn in white with its top left at At into a
	// picture of Size pixels (as ISlateWindowRasterizer gives pictures): pango's own picture of
	// the text, which the renderer's picture of a text element holding it must be.
	virtual bool Draw(const FString& Text, const FSlateFontInfo& Font, const FSlateTextElementLayout& InLayout, float Scale, const FVector2D& At, const FIntPoint& Size,
		TArray<FColor>& OutPixels) = 0;
	// The direction of Text read as pango reads the base direction of a paragraph (bytes that are
	// no UTF-8 have none).
	virtual ESlateTextDirection FindDirection(std::string_view Text) = 0;
};

// Draws the elements of a window into pixels.
class ISlateWindowRasterizer
{
public:
	virtual ~ISlateWindowRasterizer() = default;
	// The part Area (absolute space, one unit a pixel) of the elements as Size pixels, row by row
	// from the top left; false when the picture cannot be made.
	virtual bool Draw(const FSlateWindowElementList& ElementList, const FVector2D& AreaOrigin, const FIntPoint& Size, TArray<FColor>& OutPixels) = 0;
};

// The module "SlateDrawing": the renderer's text layout and drawing (pango and cairo), loaded by
// name when the first text is measured or the first picture drawn, so that the editor starts
// without the drawing libraries.
class ISlateDrawingModule : public IModuleInterface
{
public:
	static ISlateDrawingModule& Get()
	{
		return FModuleManager::LoadModuleChecked<ISlateDrawingModule>(TEXT("SlateDrawing"));
	}

	virtual TUniquePtr<ISlateTextBlockLayout> MakeTextBlockLayout() = 0;
	// Texts are placed paragraph by paragraph as FontMeasure places them.
	virtual TUniquePtr<ISlateWindowRasterizer> MakeRasterizer(const FSlateFontMeasure& FontMeasure) = 0;
};
