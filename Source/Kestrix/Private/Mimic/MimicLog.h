#pragma once
#include "CoreMinimal.h"

// The builder's log category: the builder, Decorate, the slot and content passes, the value
// parsers and the widget builders write to it.
DECLARE_LOG_CATEGORY_EXTERN(Mimic, All, All);
