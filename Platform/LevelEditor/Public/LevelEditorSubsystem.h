#pragma once
#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "LevelEditorSubsystem.generated.h"

class AActor;
class SLevelViewport;

/** The level editor's viewports for scripts: piloting actors. */
UCLASS()
class LEVELEDITOR_API ULevelEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** Locks the viewport (the active one for None) to an actor and moves its camera there. */
	UFUNCTION(BlueprintCallable, Category = "Level Utility")
	void PilotLevelActor(AActor* ActorToPilot, FName ViewportConfigKey = NAME_None);

	/** Unlocks the viewport (the active one for None) from the actor it pilots. */
	UFUNCTION(BlueprintCallable, Category = "Level Utility")
	void EjectPilotLevelActor(FName ViewportConfigKey = NAME_None);

private:
	static TSharedPtr<SLevelViewport> GetLevelViewport(FName ViewportConfigKey);
};
