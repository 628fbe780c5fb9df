#pragma once
#include "CoreMinimal.h"
#include "Layout/Geometry.h"

class SWidget;

namespace SlateRoutes
{
	// The geometry that Parent has when Child sits at ChildGeometry: the parent laid out at its
	// desired size, the child where the parent's arrangement puts it. The child's own geometry
	// when the parent does not arrange it.
	FGeometry ParentGeometryAround(const SWidget& Parent, const SWidget& Child, const FGeometry& ChildGeometry);
}
