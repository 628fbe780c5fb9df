#pragma once
#include "CoreMinimal.h"

#define JSON_API

// The JSON module's own log category: wrong-kind reads and missing fields are reported here.
DECLARE_LOG_CATEGORY_EXTERN(LogJson, Log, All);
