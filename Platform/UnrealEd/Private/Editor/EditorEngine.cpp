#include "Editor/EditorEngine.h"
#include "Editor.h"
#include "HAL/PlatformTime.h"
#include "UObject/Class.h"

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

UEditorSubsystem* UEditorEngine::GetEditorSubsystemBase(UClass* SubsystemClass)
{
	if (UEditorSubsystem** Existing = EditorSubsystems.Find(SubsystemClass))
	{
		return *Existing;
	}
	if (!SubsystemClass || !SubsystemClass->IsChildOf(UEditorSubsystem::StaticClass()) || SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	UEditorSubsystem* Subsystem = NewObject<UEditorSubsystem>(this, SubsystemClass);
	// Kept for the session, as the editor's engine object keeps its subsystems.
	Subsystem->AddToRoot();
	EditorSubsystems.Add(SubsystemClass, Subsystem);
	return Subsystem;
}
