#pragma once
// Timing of benchmark rounds by the thread's processor time, so that other processes on the
// machine count less, summed up by medians.
#include <algorithm>
#include <ctime>
#include <vector>

namespace ThreadTime
{
	inline double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		return Values[Values.size() / 2];
	}

	inline double ThreadMilliseconds()
	{
		timespec Time;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Time);
		return (double)Time.tv_sec * 1e3 + (double)Time.tv_nsec * 1e-6;
	}

	// The thread's processor time the function takes, in milliseconds.
	template <typename FunctionType> double Milliseconds(FunctionType&& Function)
	{
		const double Start = ThreadMilliseconds();
		Function();
		return ThreadMilliseconds() - Start;
	}
}
