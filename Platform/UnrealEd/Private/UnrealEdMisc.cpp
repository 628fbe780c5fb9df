#include "UnrealEdMisc.h"
#include "Engine/World.h"
#include "Engine/WorldComposition.h"

FUnrealEdMisc& FUnrealEdMisc::Get()
{
	static FUnrealEdMisc Instance;
	return Instance;
}

bool FUnrealEdMisc::EnableWorldComposition(UWorld* InWorld, bool bEnable)
{
	if (!InWorld || InWorld->WorldType != EWorldType::Editor) { return false; }
	if (!bEnable)
	{
		if (InWorld->WorldComposition)
		{
			InWorld->WorldComposition->MarkAsGarbage();
			InWorld->WorldComposition = nullptr;
		}
		return false;
	}
	if (!InWorld->WorldComposition) { InWorld->WorldComposition = NewObject<UWorldComposition>(InWorld, FName(TEXT("WorldComposition"))); }
	return true;
}
