#pragma once
#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

// The engine's Slate content images are not on this machine. A brush without pixels of its own is
// drawn from a stand-in picture chosen by its image's file name: a fill, an outline and a glyph,
// in the colours of the editor's dark theme, so that buttons, text boxes and check boxes in
// each state look like themselves. An image that is not one of the engine's known pictures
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

FStandInPicture GetStandInPicture(const FSlateBrush& Brush);
