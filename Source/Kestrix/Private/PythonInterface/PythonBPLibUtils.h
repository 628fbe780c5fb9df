#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"

// The category of the libraries' guard.
DECLARE_LOG_CATEGORY_EXTERN(KestrixUtils, Log, All);

// Whether a library function may touch editor state now: on the game thread, inside the editor,
// with no play-in-editor world. Logs the first condition that fails.
bool CheckIfInEditorAndPIE();

// The libraries' one form of a refused argument, so that every library words it alike. Whether the
// argument is set; when it is not, logs "<Function>: <ArgumentName> is None.".
bool IsArgumentSet(const void* Argument, const TCHAR* Function, const TCHAR* ArgumentName);
// Logs that an index names nothing in an object: "<Function>: <OwnerName> has no <Item>.", where
// Item names the index, such as "section 2 in LOD 0".
void LogNoSuchItem(const TCHAR* Function, const FString& OwnerName, const FString& Item);

// Whether an object is dead: pending kill or garbage, and so no longer for scripts to see.
inline bool IsDeadObject(const UObject* Object)
{
	return Object->HasAnyFlags(RF_PendingKill | RF_Garbage);
}
