#pragma once
#include "CoreMinimal.h"

// Places in an editable text that the caret or the view can be moved to.
enum class ETextLocation : uint8
{
	BeginningOfDocument,
	EndOfDocument,
	BeginningOfLine,
	EndOfLine,
	PreviousPage,
	NextPage,
	NextWord,
	PreviousWord,
};
