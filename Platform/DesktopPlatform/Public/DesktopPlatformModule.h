#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "IDesktopPlatform.h"

// The module "DesktopPlatform", which hands out the platform's dialogs. Headless, but drivable:
// no dialog opens; each takes the answer that tests and scripts queued (QueueAnswer), the oldest
// first, whichever of the three dialogs asks; with nothing queued it answers Cancel and logs that it
// did. Every dialog shown is recorded.
class DESKTOPPLATFORM_API FDesktopPlatformModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	// The platform's dialogs, loading the module when needed; null when it offers none.
	static IDesktopPlatform* Get();
	IDesktopPlatform* GetSingleton() const { return DesktopPlatform.Get(); }

	// Stand-in drivers.
	enum class EDialogKind : uint8
	{
		OpenFile,
		SaveFile,
		OpenDirectory,
	};
	// An answer: Cancel, or confirmation with the chosen paths (a folder dialog takes the first)
	// and, for the file dialogs, the index of the chosen file-type pair.
	struct FDialogAnswer
	{
		bool bConfirmed = false;
		TArray<FString> Paths;
		int32 FilterIndex = 0;
	};
	struct FShownDialog
	{
		EDialogKind Kind;
		const void* ParentWindowHandle;
		FString Title;
		FString DefaultPath;
		FString DefaultFile;
		FString FileTypes;
		uint32 Flags;
		FDialogAnswer Answer;
	};
	static void QueueAnswer(const FDialogAnswer& Answer);
	static const TArray<FShownDialog>& GetShownDialogs();
	// Forgets the shown dialogs and the answers still queued.
	static void ResetStandIn();

private:
	TSharedPtr<IDesktopPlatform> DesktopPlatform;
};
