#pragma once
#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

// The components of a size or position along and across the axis of a panel's orientation.
inline double AlongAxis(const FVector2D& Vector, EOrientation Orientation) { return Orientation == Orient_Horizontal ? Vector.X : Vector.Y; }
inline double AcrossAxis(const FVector2D& Vector, EOrientation Orientation) { return Orientation == Orient_Horizontal ? Vector.Y : Vector.X; }
