#pragma once
#include "CoreTypes.h"

// The times a frame is drawn at: real time and the world's (dilated) time, in seconds.
struct FGameTime
{
	FGameTime() = default;
	static FGameTime CreateUndilated(double InRealTimeSeconds, double InDeltaRealTimeSeconds)
	{
		FGameTime Time;
		Time.RealTimeSeconds = Time.WorldTimeSeconds = InRealTimeSeconds;
		Time.DeltaRealTimeSeconds = Time.DeltaWorldTimeSeconds = InDeltaRealTimeSeconds;
		return Time;
	}
	double GetRealTimeSeconds() const { return RealTimeSeconds; }
	double GetWorldTimeSeconds() const { return WorldTimeSeconds; }

private:
	double RealTimeSeconds = 0.0;
	double WorldTimeSeconds = 0.0;
	double DeltaRealTimeSeconds = 0.0;
	double DeltaWorldTimeSeconds = 0.0;
};
