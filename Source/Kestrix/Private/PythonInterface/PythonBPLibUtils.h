#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"

// The category of the libraries' guard.
DECLARE_LOG_CATEGORY_EXTERN(KestrixUtils, Log, All);

// Whether a library function may touch editor state now: on the game thread, inside the editor,
// with no play-in-editor world. Logs the first condition that fails.
KESTRIX_API bool CheckIfInEditorAndPIE();

// Whether an object is dead: pending kill or garbage, and so no longer for scripts to see.
inline bool IsDeadObject(const UObject* Object)
{
	return Object->HasAnyFlags(RF_PendingKill | RF_Garbage);
}
