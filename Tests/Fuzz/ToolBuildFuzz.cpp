// Builds arbitrary tool files into widget trees the way a tool window does, then drives what the
// builders made: every list and tree refreshes its rows (asking the data object for children),
// every named widget is read through the data object's item functions, and the tree is dumped.
// The first bytes, up to a NUL, are the tool file; bytes after it are parent indices for a tree
// built straight from the store, with as many item texts.
#include "Mimic/MimicData.h"
#include "Mimic/MimicRichTextStyle.h"
#include "Mimic/SMimicWidget.h"
#include "Debugging/WidgetTreeDump.h"
#include "Layout/Children.h"
#include "Misc/FileHelper.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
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
	std::filesystem::path ToolFolder;
	int32 Runs = 0;

	// Reads what the data object's item functions report for a name, whatever the widget is.
	void ReadItemsOf(UMimicData& Data, FName AkaName)
	{
		TArray<FString> Strings;
		TArray<int32> States;
		int32 ColumnCount = 0;
		FString Item;
		Data.GetComboBoxItems(AkaName, Strings);
		Data.GetComboBoxSelectedItem(AkaName, Item);
		Data.GetListViewItems(AkaName, Strings, States);
		Data.GetListViewMultiColumnItems(AkaName, Strings, ColumnCount);
		Data.GetListViewMultiColumnSelection(AkaName, States);
		Data.GetTreeViewItems(AkaName, Strings, States);
		Data.SetListViewSelections(AkaName, { 0, 1, -1 });
		Data.SetListViewMultiColumnSelections(AkaName, { 1, 0 });
	}

	void FuzzToolBuild(std::string_view ToolText)
	{
		const FString Path((ToolFolder / "Tool.json").string().c_str());
		if (!FFileHelper::SaveStringToFile(FString(ToolText), *Path))
		{
			std::abort();
		}
		UMimicData* Data = NewObject<UMimicData>();
		const TSharedRef<SMimicWidget> Host = SNew(SMimicWidget).JsonPath(Path).DataObj(Data);
		for (const FName& AkaName : Data->GetNamedWidgetNames())
		{
			ReadItemsOf(*Data, AkaName);
		}
		// The dump walks every child, which makes the views generate their rows.
		FWidgetTreeDump::Dump(Host);
	}

	void FuzzTreeStore(std::string_view Indices)
	{
		TArray<FString> Texts;
		TArray<int32> ParentIndices;
		for (const char Byte : Indices)
		{
			Texts.Add(FString::FromInt(Texts.Num()));
			ParentIndices.Add((int32)(int8)Byte);
		}
		UMimicData* Data = NewObject<UMimicData>();
		const TArray<TSharedPtr<FString>>& Roots = Data->SaveTreeViewItems(TEXT("/Tree"), TEXT("Tree"), Texts, ParentIndices);
		// Every item is reached exactly once from the roots: no loop, nothing lost.
		int32 Reached = 0;
		TArray<TSharedPtr<FString>> Pending = Roots;
		const TMap<TSharedPtr<FString>, TArray<TSharedPtr<FString>>>& Children = *Data->FindTreeViewChildren(TEXT("/Tree"));
		while (!Pending.IsEmpty() && Reached <= Texts.Num())
		{
			const TSharedPtr<FString> Item = Pending.Pop();
			++Reached;
			if (const TArray<TSharedPtr<FString>>* ItemChildren = Children.Find(Item))
			{
				Pending.Append(*ItemChildren);
			}
		}
		if (Reached != Texts.Num())
		{
			std::fprintf(stderr, "ToolBuildFuzz: %d of %d tree items reached\n", Reached, Texts.Num());
			std::abort();
		}
	}

	// At exit, as the editor does: the modules that builders loaded (the details view's property
	// editor) are unloaded, and the tool folder goes.
	void ShutDown()
	{
		FModuleManager::Get().UnloadModulesAtShutdown();
		std::error_code Error;
		std::filesystem::remove_all(ToolFolder, Error);
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	GLog->EnableBacklog(false);
	// Rich-text widgets share a marshaller over the style set that the module registers at start-up.
	FMimicRichTextStyle::Initialize();
	ToolFolder = std::filesystem::temp_directory_path() / ("KestrixToolBuildFuzz-" + std::to_string(getpid()));
	std::filesystem::create_directories(ToolFolder);
	// The module manager is made before the exit handler is registered, so it is still there when
	// the handler runs.
	FModuleManager::Get();
	std::atexit(ShutDown);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	const std::string_view Input(reinterpret_cast<const char*>(Bytes), Size);
	const size_t Nul = Input.find('\0');
	FuzzToolBuild(Input.substr(0, Nul));
	if (Nul != std::string_view::npos)
	{
		FuzzTreeStore(Input.substr(Nul + 1));
	}
	// The data objects of the runs are not rooted; let them go now and then.
	if (++Runs % 256 == 0)
	{
		CollectGarbage();
	}
	return 0;
}
