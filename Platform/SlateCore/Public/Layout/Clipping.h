#pragma once
#include "CoreMinimal.h"

// How a widget bounds what its children draw and where the pointer reaches them: Inherit leaves
// them as its parent bounds them, ClipToBounds keeps them inside the widget's own box.
enum class EWidgetClipping : uint8
{
	Inherit,
	ClipToBounds,
};
