#include "Widgets/Input/SSpinBox.h"
#include "Debugging/WidgetTreeDump.h"

namespace
{
	void DescribeOptionalNumber(FWidgetDumpFields& OutFields, const TCHAR* Name, const TOptional<double>& Value)
	{
		if (Value.IsSet())
		{
			OutFields.AddNumber(Name, Value.GetValue());
		}
	}
}

void DescribeSpinBoxState(FWidgetDumpFields& OutFields, double Value, bool bBound, const TOptional<double>& MinValue, const TOptional<double>& MaxValue,
	const TOptional<double>& MinSliderValue, const TOptional<double>& MaxSliderValue, double Delta)
{
	if (bBound)
	{
		OutFields.AddFlag(TEXT("BoundValue"));
	}
	else
	{
		OutFields.AddNumber(TEXT("Value"), Value);
	}
	DescribeOptionalNumber(OutFields, TEXT("MinValue"), MinValue);
	DescribeOptionalNumber(OutFields, TEXT("MaxValue"), MaxValue);
	DescribeOptionalNumber(OutFields, TEXT("MinSliderValue"), MinSliderValue);
	DescribeOptionalNumber(OutFields, TEXT("MaxSliderValue"), MaxSliderValue);
	if (Delta != 0.0)
	{
		OutFields.AddNumber(TEXT("Delta"), Delta);
	}
}
