#pragma once
#include "CoreMinimal.h"

// The module's log category, shared by its sources.
DECLARE_LOG_CATEGORY_EXTERN(LogLandscape, Log, All)
