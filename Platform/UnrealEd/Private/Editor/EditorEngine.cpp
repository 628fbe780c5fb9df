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
	if (!EditorWorldContext.World())
	{
		EditorWorldContext.WorldType = EWorldType::Editor;
		UWorld* World = UWorld::CreateWorld(EWorldType::Editor, false);
		World->AddToRoot();
		EditorWorldContext.SetCurrentWorld(World);
	}
}

void UEditorEngine::PreExit()
{
	FFrameDriver::OnFrame().Remove(FrameHandle);
	FrameHandle.Reset();
	if (UWorld* World = EditorWorldContext.World())
	{
		World->RemoveFromRoot();
		EditorWorldContext.SetCurrentWorld(nullptr);
	}
}

void UEditorEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
	TimerManager->Tick(DeltaSeconds);
}
