/*
 * Defines the guard and the logging helpers that the Python library files share: a check that
 * editor state may be touched now, and one wording for an unset argument and for a missing item.
 * Each helper only logs and reports, and the caller decides whether to stop.
 */
#include "PythonBPLibUtils.h"
#include "Kestrix.h"
#include "Editor.h"

DEFINE_LOG_CATEGORY(KestrixUtils);

bool CheckIfInEditorAndPIE()
{
	if (!IsInGameThread())
	{
		UE_LOG(KestrixUtils, Error, TEXT("You are not on the main thread."));
		return false;
	}
	if (!GIsEditor)
	{
		UE_LOG(KestrixUtils, Error, TEXT("You are not in the Editor."));
		return false;
	}
	// A play session counts either when the editor holds a play world or when the global
	// play-in-editor flag is set.
	if ((GEditor && GEditor->PlayWorld) || GIsPlayInEditorWorld)
	{
		UE_LOG(KestrixUtils, Error, TEXT("The Editor is currently in a play mode."));
		return false;
	}
	return true;
}

bool IsArgumentSet(const void* Argument, const TCHAR* Function, const TCHAR* ArgumentName)
{
	if (!Argument)
	{
		UE_LOG(VadadiDO, Warning, TEXT("%s: %s is None."), Function, ArgumentName);
	}
	return Argument != nullptr;
}

void LogNoSuchItem(const TCHAR* Function, const FString& OwnerName, const FString& Item)
{
	UE_LOG(VadadiDO, Warning, TEXT("%s: %s has no %s."), Function, *OwnerName, *Item);
}
