#pragma once
#include "CoreMinimal.h"

struct FSlateBrush;

// Base of the style structs of widgets (button, check box, text ...). A style set keeps
// them by name and hands them out by type, which GetTypeName tells apart.
struct SLATECORE_API FSlateWidgetStyle
{
	FSlateWidgetStyle() = default;
	virtual ~FSlateWidgetStyle() = default;
	FSlateWidgetStyle(const FSlateWidgetStyle&) = default;
	FSlateWidgetStyle& operator=(const FSlateWidgetStyle&) = default;

	virtual const FName GetTypeName() const = 0;
	// Appends every brush the style refers to.
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const {}
};
