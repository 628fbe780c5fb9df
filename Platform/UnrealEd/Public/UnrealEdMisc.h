#pragma once
#include "CoreMinimal.h"
#include "UnrealEdGlobals.h"

class UWorld;

// Editor-wide odds and ends.
class UNREALED_API FUnrealEdMisc
{
public:
	static FUnrealEdMisc& Get();

	// Switches world composition of an editor world on or off; the answer is whether it is on.
	// A null world, or one that is not the editor's, gives false.
	bool EnableWorldComposition(UWorld* InWorld, bool bEnable);
};
