#pragma once
#include "Math/Vector.h"

// A sphere by its centre and radius (W).
struct FSphere
{
	FVector Center;
	double W = 0.0;

	FSphere() = default;
	FSphere(const FVector& InCenter, double InRadius) : Center(InCenter), W(InRadius) {}
};
