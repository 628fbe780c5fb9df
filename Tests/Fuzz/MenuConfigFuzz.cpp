// Feeds arbitrary bytes to the menu configuration file's reader as the file, and builds every
// section it yields as the editor's menus do. Also fills each entry's command with a path taken
// from the input and checks that the path cannot leave the string literal it was put into, that
// a can-execute expression reaches exec as exactly one literal, and that each record keeps its id
// (the key of its can-execute answers) when the file is read again, as every opening of a menu
// reads it.
#include "ContextMenu.h"
#include "Mimic/MimicData.h"
#include "PythonLiteralCheck.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxDump.h"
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
	std::filesystem::path MenuFile;

	const TCHAR* const SectionKeys[] = {
		TEXT("OnSelectAssetsMenu"), TEXT("OnSelectFolderMenu"), TEXT("OnOutlineMenu"), TEXT("OnMainMenu"),
		TEXT("OnMaterialEditorMenu"), TEXT("OnToolBar"), TEXT("OnToolBarMimic"), TEXT("OnTabContextMenu"),
	};

	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "MenuConfigFuzz: %s\n", What);
			std::abort();
		}
	}

	// A command that quotes the path itself must get it back as one literal, whatever it holds.
	void CheckPathStaysQuoted(const FMenuItem& Item, const FString& Path)
	{
		FMenuItem Probe(nullptr);
		Probe.Command = TEXT("f('%tool_path', %asset_paths)");
		Probe.StrArgs = Item.StrArgs;
		const FString Filled = FillMenuItemCommand(Probe, { Path });
		int32 End = INDEX_NONE;
		Check(Filled.StartsWith(TEXT("f('")) && ReadEscapedLiteralBody(Filled, 3, '\'', End), "a path ended its literal");
		Check(Filled.Mid(End).StartsWith(TEXT("', ['")), "the text after the quoted path changed");
	}

	void CheckCanExecuteCommand(const FMenuItem& Item)
	{
		if (Item.CanExecuteAction.IsEmpty())
		{
			return;
		}
		const FString Command = MakeMenuItemCanExecuteCommand(Item.GetHash(), Item.CanExecuteAction);
		int32 End = INDEX_NONE;
		Check(Command.StartsWith(TEXT("exec('")) && ReadEscapedLiteralBody(Command, 6, '\'', End), "the expression ended the exec literal");
		Check(End == Command.Len() - 2 && Command.EndsWith(TEXT("')")), "text follows the exec literal");
	}

	// A record's id is made of its own fields only: the same record read again has it, and so has
	// the record away from its menu (no parent, no children, the enabled flag turned). Distinct
	// records may share an id (equal records do, and a 32-bit hash lets others meet), which is
	// harmless: a query clears the id's answer, asks Python and reads the answer back at once.
	void CheckIdentities(const TSharedPtr<FMenuItem>& Root, const TSharedPtr<FMenuItem>& ReadAgain)
	{
		TArray<FMenuItem*> Items;
		TArray<FMenuItem*> ItemsReadAgain;
		Root->GetSelfAndDescendants(Items);
		ReadAgain->GetSelfAndDescendants(ItemsReadAgain);
		Check(Items.Num() == ItemsReadAgain.Num(), "the file read again gave other records");
		for (int32 Index = 0; Index < Items.Num(); ++Index)
		{
			Check(Items[Index]->GetHash() == ItemsReadAgain[Index]->GetHash(), "a record read again got another id");
			FMenuItem Alone = *Items[Index];
			Alone.Parent.Reset();
			Alone.Children.Reset();
			Alone.bEnabled = !Alone.bEnabled;
			Check(Alone.GetHash() == Items[Index]->GetHash(), "a record's id depends on where it stands");
		}
	}

	void CheckRecords(const TSharedPtr<FMenuItem>& Root, const FString& Path)
	{
		TArray<FMenuItem*> Items;
		Root->GetSelfAndDescendants(Items);
		for (const FMenuItem* Item : Items)
		{
			Check(Item->HasChildren() || Item == Root.Get() || Item->GetDepth() > 0, "an entry lost its parent");
			CheckCanExecuteCommand(*Item);
			CheckPathStaysQuoted(*Item, Path);
			FillMenuItemCommand(*Item, { Path, Path }, EMenuPathQuoting::DoubleQuoted);
		}
	}

	void BuildMenu(const TSharedPtr<FMenuItem>& Root)
	{
		FMenuBuilder Menu(true, nullptr);
		for (const TSharedPtr<FMenuItem>& Child : Root->Children)
		{
			BuildMenuItem(Child, Menu, TArray<FString>());
		}
		// Shows the menu as a user reads it: sub-menus open, can-execute asked (Python is not
		// loaded here, so every entry counts as enabled).
		DumpMenu(Menu);
	}

	void RemoveMenuFile()
	{
		std::error_code Error;
		std::filesystem::remove_all(MenuFile.parent_path(), Error);
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	GLog->EnableBacklog(false);
	MenuFile = std::filesystem::temp_directory_path() / ("KestrixMenuConfigFuzz-" + std::to_string(getpid())) / "MenuConfig.json";
	std::filesystem::create_directories(MenuFile.parent_path());
	std::atexit(RemoveMenuFile);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
	// The bytes after the first NUL, if any, are the path handed to the entries.
	const size_t Nul = Bytes.find('\0');
	const FString Path(Nul == std::string_view::npos ? std::string_view("/Game/It's.It's") : Bytes.substr(Nul + 1));
	Check(FFileHelper::SaveStringToFile(FString(Bytes.substr(0, Nul)), *FString(MenuFile.string())), "cannot write the menu file");
	for (const TCHAR* SectionKey : SectionKeys)
	{
		TSharedPtr<FMenuItem> Root;
		const bool bLoaded = LoadMenuItems(FString(MenuFile.string()), SectionKey, Root);
		Check(bLoaded == Root.IsValid(), "the result disagrees with the root");
		if (bLoaded)
		{
			TSharedPtr<FMenuItem> ReadAgain;
			Check(LoadMenuItems(FString(MenuFile.string()), SectionKey, ReadAgain), "the file read again gave no records");
			CheckIdentities(Root, ReadAgain);
			CheckRecords(Root, Path);
			BuildMenu(Root);
		}
	}
	return 0;
}
