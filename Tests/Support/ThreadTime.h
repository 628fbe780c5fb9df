#pragma once
// Timing by the thread's processor time, so that other processes on the machine count less,
// summed up by medians: benchmark rounds, and the growth of a piece of work from a size n to 8n
// or 16n.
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

	// The median times of a piece of work at a size n and at a multiple of n. Linear work gives a
	// ratio of about the multiple (8 for 8n), quadratic work its square (64).
	struct FGrowth
	{
		double SmallMilliseconds = 0.0;
		double LargeMilliseconds = 0.0;

		double Ratio() const { return LargeMilliseconds / std::max(SmallMilliseconds, 1e-6); }
	};

	// The medians of two prepared pieces of work timed in interleaved rounds, so that a change of
	// the machine's load falls on both.
	template <typename SmallType, typename LargeType> FGrowth TimeRounds(SmallType& Small, LargeType& Large, int Rounds)
	{
		std::vector<double> SmallTimes, LargeTimes;
		for (int Round = 0; Round < Rounds; ++Round)
		{
			SmallTimes.push_back(Milliseconds(Small));
			LargeTimes.push_back(Milliseconds(Large));
		}
		return { Median(SmallTimes), Median(LargeTimes) };
	}

	// Prepare(Size) sets up the work for a size (n, then Factor times n), untimed, and gives it as a
	// callable that can run again and again. Both sizes are set up once, then timed. A ratio above
	// MaximumRatio is timed again, up to Attempts times in all, and the lowest is given: a neighbour
	// that fills the shared cache or memory bus slows the larger size far more than the smaller for
	// a while, whereas work that truly grows too fast misses on every attempt.
	template <typename PrepareType> FGrowth Growth(const PrepareType& Prepare, int N, int Factor, double MaximumRatio, int Attempts = 3, int Rounds = 5)
	{
		auto Small = Prepare(N);
		auto Large = Prepare(Factor * N);
		FGrowth Lowest = TimeRounds(Small, Large, Rounds);
		for (int Attempt = 1; Attempt < Attempts && Lowest.Ratio() > MaximumRatio; ++Attempt)
		{
			const FGrowth Again = TimeRounds(Small, Large, Rounds);
			if (Again.Ratio() < Lowest.Ratio()) { Lowest = Again; }
		}
		return Lowest;
	}
}
