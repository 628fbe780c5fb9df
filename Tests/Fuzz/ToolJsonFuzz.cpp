// Feeds arbitrary bytes to the JSON reader and to the tool JSON loader.
//
// Reader: the whole input is read as JSON text, as any value and as an array. Whatever reads
// must be JSON to nlohmann-json's validator too, and must write out and read back to the same text
// (condensed), so reader and writer agree.
// Loader: the bytes up to the first NUL become the tool file "Tool.json"; the bytes after it, if
// there is a NUL, become "Inc.json" beside it, which the tool file may include (or include
// several times, or have include itself). A folder "Sub" beside them is there to be included.
#include "Mimic/MimicJsonLoader.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Misc/FileHelper.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include <nlohmann/json.hpp>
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

	void Check(bool bHolds, const char* What)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "ToolJsonFuzz: %s\n", What);
			std::abort();
		}
	}

	FString WriteCondensed(const TSharedPtr<FJsonValue>& Value)
	{
		FString Text;
		const bool bWritten = FJsonSerializer::Serialize(Value, FString(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
		Check(bWritten, "a value that was read could not be written");
		return Text;
	}

	void FuzzReader(const FString& Text)
	{
		TSharedPtr<FJsonValue> Value;
		if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Value))
		{
			return;
		}
		Check(Value.IsValid(), "a successful read gave no value");
		Check(nlohmann::json::accept(Text.ToStd()), "the reader took a text that is not JSON");
		const FString Written = WriteCondensed(Value);
		TSharedPtr<FJsonValue> ReadBack;
		Check(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Written), ReadBack), "written text does not read back");
		Check(WriteCondensed(ReadBack).ToStd() == Written.ToStd(), "written text reads back to another value");

		TArray<TSharedPtr<FJsonValue>> Elements;
		Check(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Elements) == (Value->Type == EJson::Array),
			"reading as an array disagrees with the value's kind");
	}

	void WriteFile(const char* Name, std::string_view Bytes)
	{
		Check(FFileHelper::SaveStringToFile(FString(Bytes), *FString((ToolFolder / Name).string())), "cannot write a tool file");
	}

	void FuzzLoader(std::string_view Bytes)
	{
		const size_t Nul = Bytes.find('\0');
		WriteFile("Tool.json", Bytes.substr(0, Nul));
		std::error_code Error;
		std::filesystem::remove(ToolFolder / "Inc.json", Error);
		if (Nul != std::string_view::npos)
		{
			WriteFile("Inc.json", Bytes.substr(Nul + 1));
		}
		FString LoadError(TEXT("unset"));
		FString ReaderProblem;
		const TSharedPtr<FJsonObject> Object = LoadToolJson(FString((ToolFolder / "Tool.json").string()), LoadError, ReaderProblem);
		Check(Object.IsValid() == (LoadError.ToStd() == "unset"), "the error text disagrees with the result");
		Check(!Object.IsValid() || ReaderProblem.IsEmpty(), "a file that loads has a reader's problem");
		// The place continues the reader's message: no period or blank ends the message before it.
		const int32 Place = ReaderProblem.Find(TEXT(", which is line "), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		Check(Place <= 0 || (ReaderProblem[Place - 1] != '.' && ReaderProblem[Place - 1] != ' '), "the reader's message and its place are two sentences");
	}

	void RemoveToolFolder()
	{
		std::error_code Error;
		std::filesystem::remove_all(ToolFolder, Error);
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	// Nothing reads old lines back, so the global log keeps none.
	GLog->EnableBacklog(false);
	ToolFolder = std::filesystem::temp_directory_path() / ("KestrixToolJsonFuzz-" + std::to_string(getpid()));
	std::filesystem::create_directories(ToolFolder / "Sub");
	std::atexit(RemoveToolFolder);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
	FuzzReader(FString(Bytes));
	FuzzLoader(Bytes);
	return 0;
}
