/*
 * Stands in for a modal message box: Open shows nothing but takes the next answer queued by
 * QueueAnswer, first in first out, and records each call with its answer in a list that
 * GetShownDialogs returns; ResetStandIn empties both.
 */
#include "Misc/MessageDialog.h"

namespace
{
	struct FMessageDialogModel
	{
		TArray<EAppReturnType::Type> Answers;
		TArray<FMessageDialog::FShownDialog> Shown;
	};

	FMessageDialogModel& Model()
	{
		static FMessageDialogModel Instance;
		return Instance;
	}
}

const TCHAR* LexToString(EAppMsgType::Type Value)
{
	static const TCHAR* const Names[] = { TEXT("Ok"), TEXT("YesNo"), TEXT("OkCancel"), TEXT("YesNoCancel"), TEXT("CancelRetryContinue"),
		TEXT("YesNoYesAllNoAll"), TEXT("YesNoYesAllNoAllCancel"), TEXT("YesNoYesAll") };
	// Names follow the enum's values in order; a value outside the table gives an empty string.
	return (uint32)Value < UE_ARRAY_COUNT(Names) ? Names[Value] : TEXT("");
}

const TCHAR* LexToString(EAppReturnType::Type Value)
{
	static const TCHAR* const Names[] = { TEXT("No"), TEXT("Yes"), TEXT("YesAll"), TEXT("NoAll"), TEXT("Cancel"), TEXT("Ok"), TEXT("Retry"), TEXT("Continue") };
	return (uint32)Value < UE_ARRAY_COUNT(Names) ? Names[Value] : TEXT("");
}

EAppReturnType::Type FMessageDialog::Open(EAppMsgType::Type MessageType, const FText& Message, const FText* OptTitle)
{
	FMessageDialogModel& State = Model();
	const FString Title = OptTitle ? OptTitle->ToString() : FString();
	// Stays Cancel when no answer is queued; a queued answer is used once and removed.
	EAppReturnType::Type Answer = EAppReturnType::Cancel;
	if (State.Answers.Num() > 0)
	{
		Answer = State.Answers[0];
		State.Answers.RemoveAt(0);
	}
	else
	{
		UE_LOG(LogStandIn, Warning, TEXT("No answer queued for the message dialog \"%s\": answering Cancel"), *Title);
	}
	// Recorded even when no answer was queued, with the title as text (empty when none is given).
	State.Shown.Add({ MessageType, Message.ToString(), Title, Answer });
	return Answer;
}

void FMessageDialog::QueueAnswer(EAppReturnType::Type Answer)
{
	Model().Answers.Add(Answer);
}

const TArray<FMessageDialog::FShownDialog>& FMessageDialog::GetShownDialogs()
{
	return Model().Shown;
}

void FMessageDialog::ResetStandIn()
{
	Model().Answers.Empty();
	Model().Shown.Empty();
}
