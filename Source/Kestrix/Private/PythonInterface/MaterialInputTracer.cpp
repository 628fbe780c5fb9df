#include "PythonInterface/MaterialInputTracer.h"
#include "Materials/MaterialExpressionReroute.h"

FExpressionInput FMaterialInputTracer::Trace(const FExpressionInput& Input)
{
	const UMaterialExpressionReroute* Knot = Cast<UMaterialExpressionReroute>(Input.Expression);
	if (!Knot) { return Input; }
	if (const FExpressionInput* Known = TracedReroutes.Find(Knot)) { return *Known; }
	// Follow the knots not traced yet up to a real input, a knot traced before, or a knot met
	// twice; the engine's own trace reports the loop in the last case.
	TArray<const UMaterialExpressionReroute*> Chain;
	TSet<const UMaterialExpressionReroute*> InChain;
	FExpressionInput End;
	for (;;)
	{
		bool bMetTwice = false;
		InChain.Add(Knot, &bMetTwice);
		if (bMetTwice)
		{
			End = Input.GetTracedInput();
			break;
		}
		Chain.Add(Knot);
		const UMaterialExpressionReroute* Next = Cast<UMaterialExpressionReroute>(Knot->Input.Expression);
		if (!Next)
		{
			End = Knot->Input;
			break;
		}
		if (const FExpressionInput* Known = TracedReroutes.Find(Next))
		{
			End = *Known;
			break;
		}
		Knot = Next;
	}
	for (const UMaterialExpressionReroute* Traced : Chain) { TracedReroutes.Add(Traced, End); }
	return End;
}
