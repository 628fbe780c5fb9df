#pragma once
#include "CoreMinimal.h"

class SWidget;

// What a painting widget is told besides its geometry: the widget that paints it and the
// application's time, for animated widgets.
class SLATECORE_API FPaintArgs
{
public:
	FPaintArgs(const SWidget* InPaintParent, double InCurrentTime, float InDeltaTime)
		: PaintParent(InPaintParent), CurrentTime(InCurrentTime), DeltaTime(InDeltaTime)
	{
	}

	FPaintArgs WithNewParent(const SWidget* InPaintParent) const { return FPaintArgs(InPaintParent, CurrentTime, DeltaTime); }
	const SWidget* GetPaintParent() const { return PaintParent; }
	double GetCurrentTime() const { return CurrentTime; }
	float GetDeltaTime() const { return DeltaTime; }

private:
	const SWidget* PaintParent;
	double CurrentTime;
	float DeltaTime;
};
