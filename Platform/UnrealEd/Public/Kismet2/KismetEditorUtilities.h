#pragma once
#include "CoreMinimal.h"
#include "UnrealEdGlobals.h"

class AActor;

// The editor's Blueprint operations.
class UNREALED_API FKismetEditorUtilities
{
public:
	// Copies the editable property values in which a Blueprint actor differs from its class
	// defaults into the defaults; the number of properties copied (0 for an actor not made from a Blueprint).
	static int32 ApplyInstanceChangesToBlueprint(AActor* Actor);
};
