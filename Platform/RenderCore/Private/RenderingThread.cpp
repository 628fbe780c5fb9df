#include "RenderingThread.h"
#include <deque>

bool GIsThreadedRendering = true;

namespace
{
	struct FRenderCommand
	{
		const TCHAR* Name;
		TFunction<void(FRHICommandListImmediate&)> Run;
	};

	std::deque<FRenderCommand>& Queue()
	{
		static std::deque<FRenderCommand> Commands;
		return Commands;
	}

	bool bInRenderingThread = false;

	// Runs a command as the render thread; a command that flushes runs the queue's rest first.
	void RunAsRenderThread(const TFunction<void(FRHICommandListImmediate&)>& Command)
	{
		const bool bWasInRenderingThread = bInRenderingThread;
		bInRenderingThread = true;
		Command(GetImmediateCommandList_ForRenderCommand());
		bInRenderingThread = bWasInRenderingThread;
	}
}

bool IsInRenderingThread()
{
	return bInRenderingThread;
}

FRHICommandListImmediate& GetImmediateCommandList_ForRenderCommand()
{
	static FRHICommandListImmediate CommandList;
	return CommandList;
}

void EnqueueUniqueRenderCommand(const TCHAR* Name, TFunction<void(FRHICommandListImmediate&)> Command)
{
	if (IsInRenderingThread() || !GIsThreadedRendering)
	{
		RunAsRenderThread(Command);
		return;
	}
	Queue().push_back(FRenderCommand{ Name, MoveTemp(Command) });
}

void FlushRenderingCommands()
{
	while (!Queue().empty())
	{
		FRenderCommand Command = MoveTemp(Queue().front());
		Queue().pop_front();
		RunAsRenderThread(Command.Run);
	}
}

int32 GetNumPendingRenderingCommands()
{
	return (int32)Queue().size();
}
