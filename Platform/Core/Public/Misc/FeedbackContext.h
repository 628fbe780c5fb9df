#pragma once
#include "CoreMinimal.h"

// Where long tasks report their progress and the lines they print. Headless: the default context
// shows no dialog and sends its lines to GLog; a program or test that wants to watch slow tasks
// puts its own context into GWarn.
class CORE_API FFeedbackContext : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	// A slow-task dialog opens with its message; it closes when FinalizeSlowTask is called.
	virtual void StartSlowTask(const FText& Task, bool bShowCancelButton = false) {}
	virtual void FinalizeSlowTask() {}
	// The open task's done fraction (0 to 1) and the message it shows now.
	virtual void ProgressReported(const float TotalProgressInterp, FText DisplayMessage) {}
};

// The process's feedback context; never null.
extern CORE_API FFeedbackContext* GWarn;
