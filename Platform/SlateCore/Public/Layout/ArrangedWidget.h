#pragma once
#include "CoreMinimal.h"
#include "Layout/Geometry.h"

class SWidget;

// A widget and the geometry its parent gave it.
struct SLATECORE_API FArrangedWidget
{
	FArrangedWidget(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry) : Geometry(InGeometry), Widget(InWidget) {}

	FGeometry Geometry;
	TSharedRef<SWidget> Widget;
};
