#pragma once
#include "CoreMinimal.h"

// A long task that reports its progress in steps. Headless: the dialog is a model that only
// records that it was asked for; nobody can cancel it.
class FScopedSlowTask
{
public:
	explicit FScopedSlowTask(float InAmountOfWork, const FText& InDefaultMessage = FText(), bool bInEnabled = true)
		: TotalAmountOfWork(InAmountOfWork), DefaultMessage(InDefaultMessage), bEnabled(bInEnabled)
	{
	}

	void MakeDialog(bool bShowCancelButton = false, bool bAllowInPIE = false) { bDialogShown = bEnabled; }
	// Finishes the previous frame and starts one of the expected amount of work.
	void EnterProgressFrame(float ExpectedWorkThisFrame = 1.0f, const FText& Text = FText())
	{
		CompletedWork += CurrentFrameScope;
		CurrentFrameScope = ExpectedWorkThisFrame;
		FrameMessage = Text;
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
