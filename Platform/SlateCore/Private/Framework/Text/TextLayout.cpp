/*
 * Appends each new line as a line model built from its text, adding that line's runs in order.
 */
#include "Framework/Text/TextLayout.h"

void FTextLayout::AddLine(const FNewLineData& NewLine)
{
	FLineModel& Line = LineModels.Emplace_GetRef(NewLine.Text);
	for (const TSharedRef<IRun>& Run : NewLine.Runs)
	{
		Line.Runs.Emplace(Run);
	}
}

void FTextLayout::AddLines(const TArray<FNewLineData>& NewLines)
{
	for (const FNewLineData& NewLine : NewLines)
	{
		AddLine(NewLine);
	}
}
