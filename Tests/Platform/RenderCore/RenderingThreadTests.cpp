#include "RenderingThread.h"
#include "RenderResource.h"
#include <gtest/gtest.h>

// Commands wait in the queue until a flush runs them, in the order they came; one that a command
// enqueues runs at once, on the render thread's side.
TEST(RenderingThread, CommandsWaitForTheFlushAndRunInOrder)
{
	TArray<int32> Ran;
	ENQUEUE_RENDER_COMMAND(First)([&Ran](FRHICommandListImmediate&)
	{
		EXPECT_TRUE(IsInRenderingThread());
		Ran.Add(1);
		ENQUEUE_RENDER_COMMAND(Inner)([&Ran](FRHICommandListImmediate&) { Ran.Add(2); });
	});
	ENQUEUE_RENDER_COMMAND(Second)([&Ran](FRHICommandListImmediate&) { Ran.Add(3); });
	EXPECT_EQ(GetNumPendingRenderingCommands(), 2);
	EXPECT_TRUE(Ran.IsEmpty());
	EXPECT_FALSE(IsInRenderingThread());
	FlushRenderingCommands();
	EXPECT_EQ(Ran, TArray<int32>({ 1, 2, 3 }));
	EXPECT_EQ(GetNumPendingRenderingCommands(), 0);
	EXPECT_FALSE(IsInRenderingThread());
}

// Without a render thread a command runs on the caller at once.
TEST(RenderingThread, UnthreadedRenderingRunsCommandsAtOnce)
{
	GIsThreadedRendering = false;
	bool bRan = false;
	ENQUEUE_RENDER_COMMAND(AtOnce)([&bRan](FRHICommandListImmediate&) { bRan = true; });
	GIsThreadedRendering = true;
	EXPECT_TRUE(bRan);
	EXPECT_EQ(GetNumPendingRenderingCommands(), 0);
}

namespace
{
	class FCountingResource : public FRenderResource
	{
	public:
		virtual void InitRHI() override { ++Inits; }
		virtual void ReleaseRHI() override { ++Releases; }
		int32 Inits = 0;
		int32 Releases = 0;
	};
}

// A resource is made and let go on the render thread, once each.
TEST(RenderingThread, ResourcesInitialiseAndReleaseOnTheRenderThread)
{
	FCountingResource Resource;
	BeginInitResource(&Resource);
	BeginInitResource(&Resource);
	EXPECT_EQ(Resource.Inits, 0);
	FlushRenderingCommands();
	EXPECT_EQ(Resource.Inits, 1);
	EXPECT_TRUE(Resource.IsInitialized());
	BeginReleaseResource(&Resource);
	FlushRenderingCommands();
	EXPECT_EQ(Resource.Releases, 1);
	EXPECT_FALSE(Resource.IsInitialized());
}

// A resolve copies the render surface into the shader texture; textures that do not match are
// left alone with an Error.
TEST(RenderingThread, ResolveCopiesMatchingTexturesOnly)
{
	FRHITexture Surface(FIntPoint(2, 1), PF_B8G8R8A8);
	FRHITexture Resolved(FIntPoint(2, 1), PF_B8G8R8A8);
	FRHITexture Other(FIntPoint(1, 1), PF_B8G8R8A8);
	Surface.GetMutableBytes()[5] = 77;
	FRHICommandListImmediate& CommandList = GetImmediateCommandList_ForRenderCommand();
	CommandList.CopyToResolveTarget(&Surface, &Other, FResolveParams());
	EXPECT_EQ(Other.GetBytes(), TArray<uint8>({ 0, 0, 0, 0 }));
	CommandList.CopyToResolveTarget(&Surface, &Resolved, FResolveParams());
	EXPECT_EQ(Resolved.GetBytes()[5], 77);
}
