#pragma once
#include "CoreMinimal.h"
#include <cmath>

// A number truncated toward zero into an int32. Numbers past the int32 range stop at its limits
// and not-a-number gives 0, where a plain conversion would be undefined.
inline int32 SaturatingTruncToInt32(double Number)
{
	if (std::isnan(Number))
	{
		return 0;
	}
	if (Number <= (double)MIN_int32)
	{
		return MIN_int32;
	}
	if (Number >= (double)MAX_int32)
	{
		return MAX_int32;
	}
	return (int32)Number;
}
