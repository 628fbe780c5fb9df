#include "Containers/Ticker.h"
#include "HAL/PlatformTime.h"
#include "CoreGlobals.h"
#include <cmath>

namespace
{
	double VirtualSeconds = 0.0;
	double LastDeltaSeconds = 1.0 / 60.0;
}

double FPlatformTime::Seconds() { return VirtualSeconds; }
double FApp::GetDeltaTime() { return LastDeltaSeconds; }

FOnFrameAdvanced& FFrameDriver::OnFrame()
{
	static FOnFrameAdvanced Listeners;
	return Listeners;
}

void FFrameDriver::AdvanceFrame(double DeltaSeconds)
{
	VirtualSeconds += DeltaSeconds;
	LastDeltaSeconds = DeltaSeconds;
	++GFrameCounter;
	FTSTicker::GetCoreTicker().Tick((float)DeltaSeconds);
	OnFrame().Broadcast((float)DeltaSeconds);
}

void FFrameDriver::AdvanceTime(double Seconds, double FrameSeconds)
{
	if (FrameSeconds <= 0.0 || Seconds <= 0.0) { return; }
	const int64 Frames = (int64)std::ceil(Seconds / FrameSeconds - 1e-9);
	for (int64 Frame = 0; Frame < Frames; ++Frame) { AdvanceFrame(FrameSeconds); }
}

FTSTicker& FTSTicker::GetCoreTicker()
{
	static FTSTicker Singleton;
	return Singleton;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& Delegate, float InDelay)
{
	FDelegateHandle Element = MakeShared<FElement>();
	Element->FireTime = FPlatformTime::Seconds() + InDelay;
	Element->Delay = InDelay;
	Element->Delegate = Delegate;
	Elements.Add(Element);
	return Element;
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	if (Handle.IsValid()) { Handle->bRemoved = true; }
}

void FTSTicker::Tick(float DeltaTime)
{
	CurrentTime = FPlatformTime::Seconds();
	const TArray<FDelegateHandle> Due = Elements.FilterByPredicate([this](const FDelegateHandle& Element) { return !Element->bRemoved && Element->FireTime <= CurrentTime + 1e-9; });
	for (const FDelegateHandle& Element : Due)
	{
		if (Element->bRemoved) { continue; }
		const bool bKeep = Element->Delegate.IsBound() && Element->Delegate.Execute(DeltaTime);
		if (!bKeep) { Element->bRemoved = true; }
		else { Element->FireTime = CurrentTime + Element->Delay; }
	}
	Elements.RemoveAll([](const FDelegateHandle& Element) { return Element->bRemoved; });
}
