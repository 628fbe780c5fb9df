// Feeds arbitrary bytes to the hotkey file's reader as the file, for every entry key, and runs
// each action it yields (Python is not loaded, so commands go nowhere). The bytes are also read as
// a key chord, as the editor reads the chords the user saved: a chord that reads must write back
// to text that reads as the same chord.
#include "ContextMenuHotkeys.h"
#include "Framework/Commands/InputChord.h"
#include "Misc/FileHelper.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace
{
	std::filesystem::path HotkeyFile;

	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "HotkeyConfigFuzz: %s\n", What);
			std::abort();
		}
	}

	void FuzzChord(const FString& Text)
	{
		FInputChord Chord;
		if (!ParseInputChord(Text, Chord))
		{
			return;
		}
		FInputChord Again;
		Check(ParseInputChord(Chord.GetInputText().ToString(), Again) && Again == Chord, "a chord does not read back from its text");
	}

	void RemoveHotkeyFile()
	{
		std::error_code Error;
		std::filesystem::remove_all(HotkeyFile.parent_path(), Error);
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	GLog->EnableBacklog(false);
	HotkeyFile = std::filesystem::temp_directory_path() / ("KestrixHotkeyConfigFuzz-" + std::to_string(getpid())) / "HotkeyConfig.json";
	std::filesystem::create_directories(HotkeyFile.parent_path());
	std::atexit(RemoveHotkeyFile);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text(std::string_view(reinterpret_cast<const char*>(Data), Size));
	FuzzChord(Text);
	Check(FFileHelper::SaveStringToFile(Text, *FString(HotkeyFile.string())), "cannot write the hotkey file");
	for (const TCHAR Letter : FString(TEXT("ABCDEFGHIJ")))
	{
		FUIAction Action;
		if (ReadHotkeyAction(FString(HotkeyFile.string()), FString(TEXT("Hotkey")) + FString::ChrN(1, Letter), Action))
		{
			Check(Action.IsBound() && Action.CanExecute(), "a read entry gave no runnable action");
			Action.Execute();
		}
	}
	return 0;
}
