#pragma once
#include "CoreMinimal.h"

// The JSON module's own log category: wrong-kind reads and missing fields are reported here.
JSON_API DECLARE_LOG_CATEGORY_EXTERN(LogJson, Log, All);
