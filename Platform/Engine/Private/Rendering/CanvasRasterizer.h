#pragma once
#include "CoreMinimal.h"
#include "CanvasTypes.h"

// Draws one batched canvas element into a surface of Size.X by Size.Y pixels, row by row from
// the top. Triangles cover the pixels whose centres lie inside them (an edge shared by two
// triangles belongs to one), texture coordinates are interpolated across each triangle and the
// texture is sampled with its resource's filter and address modes.
void DrawCanvasElement(const FCanvas::FElement& Element, FColor* Surface, FIntPoint Size);
