#pragma once
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "TimerManager.h"
#include "EditorEngine.generated.h"

/** The editor's engine object. Once initialised it ticks on every frame of the virtual clock,
 * also while no game runs, and with it the editor's timers. */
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

private:
	TSharedRef<FTimerManager> TimerManager;
	FDelegateHandle FrameHandle;
};
