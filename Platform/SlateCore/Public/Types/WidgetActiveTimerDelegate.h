#pragma once
#include "CoreMinimal.h"

// What an active timer's function answers: keep the timer, or remove it.
enum class EActiveTimerReturnType : uint8
{
	Stop,
	Continue,
};

// An active timer's function: the application's current time and the frame's delta time.
DECLARE_DELEGATE_RetVal_TwoParams(EActiveTimerReturnType, FWidgetActiveTimerDelegate, double, float);

// One active timer of a widget: its period, its function and when it is next due.
// A period of 0 runs the timer on every frame.
class SLATECORE_API FActiveTimerHandle
{
public:
	FActiveTimerHandle(float InExecutionPeriod, FWidgetActiveTimerDelegate InTimerFunction, double InNextExecutionTime);

	float GetExecutionPeriod() const { return ExecutionPeriod; }
	double GetNextExecutionTime() const { return NextExecutionTime; }
	bool IsPendingExecution() const { return bExecutionPending; }

	// Marks the timer due when its time has come; returns whether it is due.
	bool UpdateExecutionPendingState(double CurrentTime);
	// Runs the timer when it is due and schedules its next run one period after CurrentTime.
	EActiveTimerReturnType ExecuteIfPending(double CurrentTime, float DeltaTime);

private:
	float ExecutionPeriod;
	FWidgetActiveTimerDelegate TimerFunction;
	double NextExecutionTime;
	bool bExecutionPending = false;
};
