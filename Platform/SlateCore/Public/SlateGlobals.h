#pragma once
#include "CoreMinimal.h"

// The log category of Slate's own messages.
DECLARE_LOG_CATEGORY_EXTERN(LogSlate, Log, All);
