#include "Editor/EditorEngine.h"
#include "Editor.h"
#include "HAL/PlatformTime.h"

UEditorEngine* GEditor = nullptr;

UEditorEngine::UEditorEngine()
	: TimerManager(MakeShared<FTimerManager>())
{
}

UEditorEngine::~UEditorEngine()
{
	PreExit();
}

void UEditorEngine::Init(IEngineLoop* InEngineLoop)
{
	if (!FrameHandle.IsValid())
	{
		FrameHandle = FFrameDriver::OnFrame().AddRaw(this, &UEditorEngine::Tick, false);
	}
}

void UEditorEngine::PreExit()
{
	FFrameDriver::OnFrame().Remove(FrameHandle);
	FrameHandle.Reset();
}

void UEditorEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
	TimerManager->Tick(DeltaSeconds);
}
