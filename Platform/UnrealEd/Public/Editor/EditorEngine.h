#pragma once
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "TimerManager.h"
#include "EditorEngine.generated.h"

/** The editor's engine object. Once initialised it ticks on every frame of the virtual clock,
 * also while no game runs, and with it the editor's timers; it holds the world that the editor
 * edits, an untitled one made at start-up. */
UCLASS()
class UNREALED_API UEditorEngine : public UEngine
{
	GENERATED_BODY()

public:
	UEditorEngine();
	virtual ~UEditorEngine() override;

	virtual void Init(IEngineLoop* InEngineLoop) override;
	virtual void PreExit() override;
	virtual void Tick(float DeltaSeconds, bool bIdleMode) override;

	TSharedRef<FTimerManager> GetTimerManager() { return TimerManager; }
	// The context of the world that the editor edits.
	FWorldContext& GetEditorWorldContext(bool bEnsureIsGWorld = false) { return EditorWorldContext; }

private:
	FWorldContext EditorWorldContext;
	TSharedRef<FTimerManager> TimerManager;
	FDelegateHandle FrameHandle;
};
