#pragma once
#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformMisc.h"
#include "Widgets/SWindow.h"

// The editor's modal picker of a content folder. Headless, but drivable: no window opens; each
// picker takes the answer that tests and scripts queued (QueueAnswer), the oldest first; with
// nothing queued it answers Cancel and logs that it did. Every picker shown is recorded.
class UNREALED_API SDlgPickPath : public SWindow
{
public:
	SLATE_BEGIN_ARGS(SDlgPickPath) {}
		SLATE_ARGUMENT(FText, Title)
		SLATE_ARGUMENT(FText, DefaultPath)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// Ok with the chosen folder, or Cancel.
	EAppReturnType::Type ShowModal();
	// The chosen folder; the default one until a folder is chosen.
	const FText& GetPath() const { return Path; }

	// Stand-in drivers: an answer is a folder to choose, or unset for Cancel.
	struct FShownPicker
	{
		FString Title;
		FString DefaultPath;
		TOptional<FString> Answer;
	};
	static void QueueAnswer(const TOptional<FString>& Answer);
	static const TArray<FShownPicker>& GetShownPickers();
	// Forgets the shown pickers and the answers still queued.
	static void ResetStandIn();

private:
	FText Path;
};
