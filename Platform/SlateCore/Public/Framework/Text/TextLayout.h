#pragma once
#include "CoreTypes.h"

// Text layout settings shared by the text widgets.

namespace ETextJustify
{
	enum Type : uint8
	{
		Left,
		Center,
		Right,
	};
}

// Where long lines may break when text wraps.
enum class ETextWrappingPolicy : uint8
{
	// Break at word boundaries only; a word longer than the line overflows it.
	DefaultWrapping,
	// Break at word boundaries, and inside a word that does not fit on a line of its own.
	AllowPerCharacterWrapping,
};

// A position in a text: a line and a character offset within it.
struct FTextLocation
{
	FTextLocation(const int32 InLineIndex = 0, const int32 InOffset = 0) : LineIndex(InLineIndex), Offset(InOffset) {}

	int32 GetLineIndex() const { return LineIndex; }
	int32 GetOffset() const { return Offset; }
	bool IsValid() const { return LineIndex != INDEX_NONE && Offset != INDEX_NONE; }
	bool operator==(const FTextLocation& Other) const { return LineIndex == Other.LineIndex && Offset == Other.Offset; }
	bool operator!=(const FTextLocation& Other) const { return !(*this == Other); }

private:
	int32 LineIndex;
	int32 Offset;
};
