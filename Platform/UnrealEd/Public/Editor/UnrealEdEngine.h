#pragma once
#include "CoreMinimal.h"
#include "Editor/EditorEngine.h"
#include "UnrealEdEngine.generated.h"

/** The editor's engine as the editor program makes it: the editor engine with the editor's commands. */
UCLASS()
class UNREALED_API UUnrealEdEngine : public UEditorEngine
{
	GENERATED_BODY()

public:
	// Knows "CAMERA ALIGN [ACTIVEVIEWPORTONLY]" (frames the selected actors in the level
	// viewports); other commands go to the console.
	virtual bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar = *GLog) override;
};
