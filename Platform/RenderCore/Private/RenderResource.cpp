#include "RenderResource.h"
#include "RenderingThread.h"

void FRenderResource::InitResource()
{
	if (!bInitialized)
	{
		InitRHI();
		bInitialized = true;
	}
}

void FRenderResource::ReleaseResource()
{
	if (bInitialized)
	{
		ReleaseRHI();
		bInitialized = false;
	}
}

void BeginInitResource(FRenderResource* Resource)
{
	ENQUEUE_RENDER_COMMAND(InitCommand)([Resource](FRHICommandListImmediate&) { Resource->InitResource(); });
}

void BeginReleaseResource(FRenderResource* Resource)
{
	ENQUEUE_RENDER_COMMAND(ReleaseCommand)([Resource](FRHICommandListImmediate&) { Resource->ReleaseResource(); });
}
