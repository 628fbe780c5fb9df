#pragma once
#include "CoreMinimal.h"

// The queued answers of one kind of picker and the pickers shown: the oldest answer goes first;
// an empty queue answers Cancel (unset) and logs that it did.
template <typename ShownPickerType>
struct TPathPickerAnswers
{
	TArray<TOptional<FString>> Queue;
	TArray<ShownPickerType> Shown;

	TOptional<FString> Take(const TCHAR* PickerName, const FString& Title)
	{
		if (Queue.Num() == 0)
		{
			UE_LOG(LogStandIn, Warning, TEXT("No answer queued for the %s \"%s\": answering Cancel"), PickerName, *Title);
			return TOptional<FString>();
		}
		TOptional<FString> Answer = Queue[0];
		Queue.RemoveAt(0);
		return Answer;
	}

	void Reset()
	{
		Queue.Empty();
		Shown.Empty();
	}
};
