#pragma once
#include "CoreMinimal.h"
#include "Misc/FeedbackContext.h"

// A long task that reports its progress in steps to GWarn. Headless: the dialog is whatever GWarn
// makes of it (nothing by default); nobody can cancel it.
class FScopedSlowTask
{
public:
	explicit FScopedSlowTask(float InAmountOfWork, const FText& InDefaultMessage = FText(), bool bInEnabled = true)
		: TotalAmountOfWork(InAmountOfWork), DefaultMessage(InDefaultMessage), bEnabled(bInEnabled)
	{
	}
	~FScopedSlowTask()
	{
		if (bDialogShown)
		{
			GWarn->FinalizeSlowTask();
		}
	}
	FScopedSlowTask(const FScopedSlowTask&) = delete;
	FScopedSlowTask& operator=(const FScopedSlowTask&) = delete;

	void MakeDialog(bool bShowCancelButton = false, bool bAllowInPIE = false)
	{
		if (bEnabled && !bDialogShown)
		{
			bDialogShown = true;
			GWarn->StartSlowTask(DefaultMessage, bShowCancelButton);
		}
	}
	// Finishes the previous frame and starts one of the expected amount of work.
	void EnterProgressFrame(float ExpectedWorkThisFrame = 1.0f, const FText& Text = FText())
	{
		CompletedWork += CurrentFrameScope;
		CurrentFrameScope = ExpectedWorkThisFrame;
		FrameMessage = Text;
		if (bDialogShown)
		{
			GWarn->ProgressReported(TotalAmountOfWork > 0.0f ? CompletedWork / TotalAmountOfWork : 0.0f, FrameMessage.IsEmpty() ? DefaultMessage : FrameMessage);
		}
	}
	bool IsDialogShown() const { return bDialogShown; }

	float TotalAmountOfWork = 0.0f;
	float CompletedWork = 0.0f;
	float CurrentFrameScope = 0.0f;
	FText DefaultMessage;
	FText FrameMessage;

private:
	bool bEnabled = true;
	bool bDialogShown = false;
};
