#pragma once
#include "CoreMinimal.h"
#include "Templates/Function.h"
#include <string_view>

// Where the font measure cuts a long line into pieces, each laid out alone: where the pieces stay
// the pixels pango gives the whole line, and, for a line past pango's range, wherever they must.
namespace LineCuts
{
	// Calls Visit(At) for every place Line may be cut before Line[At] so that its pieces laid out
	// one after the other are the line's own pixels, left to right.
	void ForEachCut(std::string_view Line, TFunctionRef<void(size_t)> Visit);
	// Where a piece of a line past pango's range, cut wherever it must be, ends: about Target
	// bytes after Start, after a blank near there, else before a character that starts a cluster,
	// else at the first character after there.
	size_t ForcedPieceEnd(std::string_view Line, size_t Start, size_t Target);
}
