#pragma once
#include "CoreMinimal.h"
#include "Templates/Function.h"
#include <cairo.h>

// The one way cairo's drawings become pictures.
namespace CairoPicture
{
	// A surface of Size pixels painted by Paint, read back as straight-alpha colours row by row
	// from the top left; false when no such surface can be made.
	bool Draw(const FIntPoint& Size, TFunctionRef<void(cairo_t*)> Paint, TArray<FColor>& OutPixels);
}
