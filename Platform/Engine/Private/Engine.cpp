/*
 * Owns the engine's list of world contexts and finds the world an object belongs to. Init makes
 * the basic shapes. Contexts are added with a unique handle name and removed by their world.
 * AddReferencedObjects reports each context's world to the garbage collector.
 */
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "BasicShapes.h"
#include "HAL/IConsoleManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogScript, Log, All)

UEngine* GEngine = nullptr;

void UEngine::Init(IEngineLoop* InEngineLoop)
{
	CreateBasicShapes();
}

FWorldContext& UEngine::CreateNewWorldContext(EWorldType::Type WorldType)
{
	FWorldContext& Context = WorldList.Add(MakeUnique<FWorldContext>());
	Context.WorldType = WorldType;
	// Handles count up and are never reused: Context_0, Context_1 and so on, even after contexts
	// are destroyed.
	Context.ContextHandle = FName(*FString::Printf(TEXT("Context_%d"), NextWorldContextHandle++));
	return Context;
}

void UEngine::DestroyWorldContext(UWorld* InWorld)
{
	for (int32 Index = 0; Index < WorldList.Num(); ++Index)
	{
		if (WorldList[Index].World() == InWorld)
		{
			// Only the first context whose world matches is removed, and the search stops there.
			WorldList.RemoveAt(Index);
			return;
		}
	}
}

FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* InWorld)
{
	for (FWorldContext& Context : WorldList)
	{
		if (Context.World() == InWorld) { return &Context; }
	}
	return nullptr;
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	if (!Object)
	{
		if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
		{
			UE_LOG(LogScript, Warning, TEXT("A null object was passed as a world context object to UEngine::GetWorldFromContextObject()."));
		}
		// Any other error mode returns null without logging.
		return nullptr;
	}
	UWorld* World = Object->GetWorld();
	if (!World && ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
	{
		UE_LOG(LogScript, Warning, TEXT("No world was found for object (%s) passed in to UEngine::GetWorldFromContextObject()."), *Object->GetFullName());
	}
	return World;
}

void UEngine::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	for (FWorldContext& Context : static_cast<UEngine*>(InThis)->WorldList)
	{
		UWorld* World = Context.World();
		// The collector takes the pointer by reference, and the context is then set to whatever
		// pointer it left.
		Collector.AddReferencedObject(World, InThis);
		Context.SetCurrentWorld(World);
	}
}

bool UEngine::Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar)
{
	// The command line goes to the console manager with this world, and its answer is returned.
	return IConsoleManager::Get().ProcessUserConsoleInput(Cmd, Ar, InWorld);
}
