#pragma once
#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

// The engine's Slate content images are not on this machine. A brush naming one of them is drawn
// from a stand-in picture chosen by its image's file name: a fill, an outline and a glyph, in the
// colours of the editor's dark theme, so that buttons, text boxes and check boxes in each state
// look like themselves. Other images are drawn from their pixels; one whose pixels cannot be had
// gets a placeholder: a grey rectangle with a cross.
enum class EStandInGlyph : uint8
{
	None,
	Check,
	Dash,
	DownArrow,
	RightArrow,
	Cross,
	Checker,
};

struct FStandInPicture
{
	// sRGB colours; an alpha of 0 draws no fill or no outline.
	FColor Fill;
	FColor Outline;
	EStandInGlyph Glyph = EStandInGlyph::None;
	// The glyph in this colour, or (when its alpha is 0) in the element's tint.
	FColor GlyphColor;
};

// The stand-in picture of a brush naming an image in the engine's content folder (the placeholder
// for one not known here), or a plain area of the tint for a brush naming no image; null for any
// other image, which is drawn from its own pixels.
SLATECORE_API const FStandInPicture* FindStandInPicture(const FSlateBrush& Brush);

// A grey rectangle with a cross, for an image that cannot be drawn.
SLATECORE_API const FStandInPicture& GetPlaceholderPicture();
