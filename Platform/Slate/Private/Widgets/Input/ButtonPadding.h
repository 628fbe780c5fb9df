#pragma once
#include "Layout/Margin.h"
#include "Styling/SlateTypes.h"

namespace ButtonPadding
{
	// The padding a button gives its content: the content padding it was given plus its style's
	// room for the border image, which moves when the button is pressed. A negative content
	// padding takes back part of the style's room.
	inline FMargin Combine(const FMargin& ContentPadding, const FButtonStyle& Style, bool bPressed)
	{
		return ContentPadding + (bPressed ? Style.PressedPadding : Style.NormalPadding);
	}
}
