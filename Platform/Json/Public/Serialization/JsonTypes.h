#pragma once
#include "CoreTypes.h"

// The kind of a JSON value.
enum class EJson
{
	None,
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object
};

namespace UE::Json
{
	// The deepest nesting of arrays and objects that the reader accepts and the writer writes.
	// Deeper input fails like any other syntax error instead of exhausting the stack of the
	// recursive code that walks a value (destruction, writing, the plug-in's builders).
	inline constexpr int32 MaxNestingDepth = 512;
}
