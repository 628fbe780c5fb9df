#pragma once
#include "CoreMinimal.h"
#include "RHICommandList.h"
#include "Templates/Function.h"

// The render thread of the stand-in is a queue of commands: the game thread enqueues them and
// FlushRenderingCommands runs them in the order they came, as the render thread catching up.

// Whether rendering runs on its own thread; when false a command runs at once on the caller.
extern RENDERCORE_API bool GIsThreadedRendering;

// True while the queue's commands run (the render thread's side).
RENDERCORE_API bool IsInRenderingThread();
// The command list the render commands receive.
RENDERCORE_API FRHICommandListImmediate& GetImmediateCommandList_ForRenderCommand();
// Runs every enqueued command, those that commands enqueue included, and returns when the queue
// is empty.
RENDERCORE_API void FlushRenderingCommands();
// How many commands wait in the queue.
RENDERCORE_API int32 GetNumPendingRenderingCommands();

// Queues a command, or runs it at once on the render thread itself or when rendering is not
// threaded. The name names the command in logs.
RENDERCORE_API void EnqueueUniqueRenderCommand(const TCHAR* Name, TFunction<void(FRHICommandListImmediate&)> Command);

// ENQUEUE_RENDER_COMMAND(Name)([Captures](FRHICommandListImmediate& RHICmdList) { ... });
#define ENQUEUE_RENDER_COMMAND(Type) FRenderCommandEnqueuer(TEXT(#Type)) +

struct FRenderCommandEnqueuer
{
	explicit FRenderCommandEnqueuer(const TCHAR* InName) : Name(InName) {}
	template <typename LambdaType> void operator+(LambdaType&& Lambda) const
	{
		EnqueueUniqueRenderCommand(Name, TFunction<void(FRHICommandListImmediate&)>(Forward<LambdaType>(Lambda)));
	}
	const TCHAR* Name;
};
