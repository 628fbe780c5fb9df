#pragma once
#include "CoreMinimal.h"
#include "MaterialExpressionIO.h"

class UMaterialExpressionReroute;

// Traces inputs through reroutes for one walk over a material graph. Each reroute is traced once
// and remembered, so a walk that meets every knot of a long reroute chain costs what the chain is
// long, not its square. Build one per walk: a graph edited afterwards needs a new tracer.
class FMaterialInputTracer
{
public:
	// What GetTracedInput gives: the first input along the reroutes whose expression is not a
	// reroute; an empty input (and the engine's Warning) where the reroutes loop.
	FExpressionInput Trace(const FExpressionInput& Input);
	bool IsConnected(const FExpressionInput* Input) { return Input && Trace(*Input).Expression != nullptr; }

private:
	TMap<const UMaterialExpressionReroute*, FExpressionInput> TracedReroutes;
};
