#include "Types/WidgetActiveTimerDelegate.h"

FActiveTimerHandle::FActiveTimerHandle(float InExecutionPeriod, FWidgetActiveTimerDelegate InTimerFunction, double InNextExecutionTime)
	: ExecutionPeriod(InExecutionPeriod)
	, TimerFunction(InTimerFunction)
	, NextExecutionTime(InNextExecutionTime)
{
}

bool FActiveTimerHandle::UpdateExecutionPendingState(double CurrentTime)
{
	if (TimerFunction.IsBound() && CurrentTime >= NextExecutionTime)
	{
		bExecutionPending = true;
	}
	return bExecutionPending;
}

EActiveTimerReturnType FActiveTimerHandle::ExecuteIfPending(double CurrentTime, float DeltaTime)
{
	if (!bExecutionPending)
	{
		return EActiveTimerReturnType::Continue;
	}
	bExecutionPending = false;
	NextExecutionTime = CurrentTime + ExecutionPeriod;
	if (!TimerFunction.IsBound())
	{
		return EActiveTimerReturnType::Stop;
	}
	return TimerFunction.Execute(CurrentTime, DeltaTime);
}
