/*
 * Implements the module's platform as headless dialogs answered from one shared queue. Every
 * dialog call builds a record of what it was asked and hands it to TakeAnswer. TakeAnswer pops the
 * oldest queued answer, or keeps the record's default Cancel, then stores the record with its
 * answer and returns that answer. QueueAnswer, GetShownDialogs and ResetStandIn read and write the
 * same function-local state, so answers are used in queue order by whichever dialog kind asks
 * next.
 */
#include "DesktopPlatformModule.h"
#include "Modules/ModuleManager.h"

namespace
{
	struct FDialogModel
	{
		TArray<FDesktopPlatformModule::FDialogAnswer> Answers;
		TArray<FDesktopPlatformModule::FShownDialog> Shown;
	};

	FDialogModel& Model()
	{
		// The function-local static is created on first use, so answers can be queued before
		// StartupModule and they survive ShutdownModule; only ResetStandIn clears them.
		static FDialogModel Instance;
		return Instance;
	}

	const TCHAR* DescribeKind(FDesktopPlatformModule::EDialogKind Kind)
	{
		switch (Kind)
		{
		case FDesktopPlatformModule::EDialogKind::OpenFile: return TEXT("open file");
		case FDesktopPlatformModule::EDialogKind::SaveFile: return TEXT("save file");
		// Any value other than the two file kinds, OpenDirectory included, reads as "folder".
		default: return TEXT("folder");
		}
	}

	// Records the dialog and gives it the oldest queued answer, or Cancel.
	FDesktopPlatformModule::FDialogAnswer TakeAnswer(FDesktopPlatformModule::FShownDialog Dialog)
	{
		FDialogModel& State = Model();
		if (State.Answers.Num() > 0)
		{
			// The answer is copied into the record before it is removed, so the shown record holds
			// the answer it got; with an empty queue, the record's own Answer, built as {} by its
			// caller, has bConfirmed false and so means Cancel.
			Dialog.Answer = State.Answers[0];
			State.Answers.RemoveAt(0);
		}
		else
		{
			UE_LOG(LogStandIn, Warning, TEXT("No answer queued for the %s dialog \"%s\": answering Cancel"), DescribeKind(Dialog.Kind), *Dialog.Title);
		}
		// The dialog is recorded whether or not an answer was waiting, so a script can see a
		// dialog that went unanswered.
		State.Shown.Add(Dialog);
		return Dialog.Answer;
	}

	class FDesktopPlatformStandIn : public IDesktopPlatform
	{
	public:
		virtual bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile,
			const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames) override
		{
			// This overload forwards to the full one and discards the filter index it receives.
			int32 FilterIndex = 0;
			return OpenFileDialog(ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags, OutFilenames, FilterIndex);
		}

		virtual bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile,
			const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames, int32& OutFilterIndex) override
		{
			return FileDialog(FDesktopPlatformModule::EDialogKind::OpenFile, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags,
				OutFilenames, OutFilterIndex);
		}

		virtual bool SaveFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile,
			const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames) override
		{
			int32 FilterIndex = 0;
			return FileDialog(FDesktopPlatformModule::EDialogKind::SaveFile, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags,
				OutFilenames, FilterIndex);
		}

		virtual bool OpenDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName) override
		{
			// The folder dialog has no default file, file types or flags, so empty strings and 0
			// fill those fields of the record.
			const FDesktopPlatformModule::FDialogAnswer Answer = TakeAnswer({ FDesktopPlatformModule::EDialogKind::OpenDirectory, ParentWindowHandle, DialogTitle,
				DefaultPath, FString(), FString(), 0, {} });
			if (!Answer.bConfirmed)
			{
				return false;
			}
			// Only the first path is used; a confirmed answer with no paths gives an empty folder
			// name and still returns true.
			OutFolderName = Answer.Paths.Num() > 0 ? Answer.Paths[0] : FString();
			return true;
		}

	private:
		// A confirmed file dialog hands over the chosen files: all of them when several may be
		// picked, else the first.
		static bool FileDialog(FDesktopPlatformModule::EDialogKind Kind, const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath,
			const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames, int32& OutFilterIndex)
		{
			const FDesktopPlatformModule::FDialogAnswer Answer = TakeAnswer({ Kind, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags, {} });
			if (!Answer.bConfirmed)
			{
				return false;
			}
			const bool bMultiple = (Flags & EFileDialogFlags::Multiple) != 0;
			// Example: with Flags = Multiple and Paths {a, b}, both are added; with Flags = 0,
			// only a is added; with empty Paths, nothing is added yet true is returned. Paths are
			// appended to whatever OutFilenames already held.
			for (int32 Index = 0; Index < Answer.Paths.Num() && (bMultiple || Index < 1); ++Index)
			{
				OutFilenames.Add(Answer.Paths[Index]);
			}
			// The index is passed on as queued, without being checked against the number of
			// FileTypes pairs.
			OutFilterIndex = Answer.FilterIndex;
			return true;
		}
	};
}

void FDesktopPlatformModule::StartupModule()
{
	// Each startup builds a new platform object, but the queue and records live outside it, so
	// they outlast a restart of the module.
	DesktopPlatform = MakeShared<FDesktopPlatformStandIn>();
}

void FDesktopPlatformModule::ShutdownModule()
{
	DesktopPlatform.Reset();
}

IDesktopPlatform* FDesktopPlatformModule::Get()
{
	// Loads the module on first use; after ShutdownModule, GetSingleton gives null.
	return FModuleManager::LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform")).GetSingleton();
}

void FDesktopPlatformModule::QueueAnswer(const FDialogAnswer& Answer)
{
	Model().Answers.Add(Answer);
}

const TArray<FDesktopPlatformModule::FShownDialog>& FDesktopPlatformModule::GetShownDialogs()
{
	return Model().Shown;
}

void FDesktopPlatformModule::ResetStandIn()
{
	Model().Answers.Empty();
	Model().Shown.Empty();
}

IMPLEMENT_MODULE(FDesktopPlatformModule, DesktopPlatform)
