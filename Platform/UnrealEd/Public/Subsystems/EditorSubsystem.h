#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EditorSubsystem.generated.h"

/** A service of the editor that lives as long as the editor's engine object; one per class. */
UCLASS(Abstract)
class UNREALED_API UEditorSubsystem : public UObject
{
	GENERATED_BODY()
};
