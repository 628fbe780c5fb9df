/*
 * Handles the CAMERA ALIGN console command by moving viewport cameras to the selected actors, or
 * only the active viewport's camera when ACTIVEVIEWPORTONLY follows, and passes every other
 * command to the parent class's Exec.
 */
#include "Editor/UnrealEdEngine.h"
#include "UnrealEdGlobals.h"
#include "GameFramework/Actor.h"
#include "Misc/Parse.h"

UUnrealEdEngine* GUnrealEd = nullptr;

bool UUnrealEdEngine::Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar)
{
	const TCHAR* Str = Cmd;
	if (FParse::Command(&Str, TEXT("CAMERA")) && FParse::Command(&Str, TEXT("ALIGN")))
	{
		const bool bActiveViewportOnly = FParse::Command(&Str, TEXT("ACTIVEVIEWPORTONLY"));
		TArray<AActor*> Actors;
		GetSelectedActors()->GetSelectedObjects(Actors);
		MoveViewportCamerasToActor(Actors, bActiveViewportOnly);
		return true;
	}
	return Super::Exec(InWorld, Cmd, Ar);
}
