#pragma once
#include "CoreMinimal.h"

// Turns the source string of a text widget into laid-out runs (rich text, syntax colouring ...)
// and back. The headless stand-in lays no text out: widgets only keep the marshaller they
// were given, and a marshaller implementation adds what its users need.
class SLATE_API ITextLayoutMarshaller
{
public:
	virtual ~ITextLayoutMarshaller() = default;

	// Whether the layout must be remade on every change of the source text.
	virtual bool RequiresLiveUpdate() const { return false; }
};
