#pragma once
#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformMisc.h"

// The platform's modal message box. Headless, but drivable: nobody clicks, so each box takes the
// answer that tests and scripts queued beforehand (QueueAnswer), the oldest first; with nothing
// queued it answers Cancel and logs that it did. Every box shown is recorded.
class CORE_API FMessageDialog
{
public:
	// Shows the message with the buttons of MessageType, and the title when given; returns the
	// button that closed it.
	static EAppReturnType::Type Open(EAppMsgType::Type MessageType, const FText& Message, const FText* OptTitle = nullptr);

	// Stand-in drivers.
	struct FShownDialog
	{
		EAppMsgType::Type MessageType;
		FString Message;
		FString Title;
		EAppReturnType::Type Answer;
	};
	static void QueueAnswer(EAppReturnType::Type Answer);
	static const TArray<FShownDialog>& GetShownDialogs();
	// Forgets the shown boxes and the answers still queued.
	static void ResetStandIn();
};
