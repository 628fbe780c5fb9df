// The header tool is run as the build runs it, on headers it must refuse with a file and line.
#include "CoreMinimal.h"
#include "TestTempFolder.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
	// The tool's exit code and its combined standard output and error text; an ExitCode of -1
	// means the process could not be started at all.
	struct FToolResult
	{
		int ExitCode;
		std::string Output;
	};

	FToolResult RunHeaderTool(const std::filesystem::path& Header, const std::filesystem::path& Output)
	{
		// The tool runs under the configured Python with -B, so no bytecode files are written
		// beside it. The header's own folder is given as the source root, and 2>&1 folds error
		// messages into the captured text that the tests search.
		const std::string Command = std::string(KESTRIX_PYTHON) + " -B " + KESTRIX_HEADER_TOOL + " --module Checked --source-root "
			+ Header.parent_path().string() + " --output " + Output.string() + " " + Header.string() + " 2>&1";
		FILE* Pipe = popen(Command.c_str(), "r");
		if (!Pipe) { return { -1, "cannot run: " + Command }; }
		std::string Text;
		char Buffer[512];
		// Reads in chunks of at most 511 characters and appends each one, so a long output line
		// split across reads is joined again.
		while (fgets(Buffer, sizeof(Buffer), Pipe)) { Text += Buffer; }
		// pclose returns a wait status rather than the exit code, so WEXITSTATUS extracts it; a
		// tool exiting with 1 reads as 1.
		const int Status = pclose(Pipe);
		return { WEXITSTATUS(Status), Text };
	}

	std::string ReadText(const std::filesystem::path& File)
	{
		// Binary mode keeps the bytes as written; if the file is missing, the stream yields
		// nothing and an empty string comes back, which makes the find checks fail.
		std::ifstream Stream(File, std::ios::binary);
		return std::string((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	}

	FToolResult RunOnText(const char* FileName, const std::string& Text)
	{
		// Each call makes a new FTestTempFolder and puts both the header and the Out folder under
		// it.
		const FTestTempFolder Folder;
		Folder.Write(FileName, Text);
		return RunHeaderTool(Folder.Path() / FileName, Folder.Path() / "Out");
	}

	const std::string Prelude =
		"#pragma once\n"
		"#include \"UObject/Object.h\"\n"
		"#include \"Case.generated.h\"\n";
}

TEST(HeaderTool, BadFixtureFailsWithFileAndLine)
{
	const std::filesystem::path Header = std::filesystem::path(KESTRIX_FIXTURES_DIR) / "Reflection" / "BadReflection.h";
	const FTestTempFolder Folder;
	const FToolResult Result = RunHeaderTool(Header, Folder.Path() / "Out");
	EXPECT_EQ(Result.ExitCode, 1);
	// Checks the exact "file:line: error: message" form in the tool's output, not just a failing
	// exit code.
	EXPECT_NE(Result.Output.find("BadReflection.h:12: error: Nested containers ('TArray<TArray<int32>>') are not supported by reflection"), std::string::npos) << Result.Output;
}

TEST(HeaderTool, UnsupportedDeclarationsAreErrorsWithTheirLine)
{
	struct FCase
	{
		const char* Body;
		int Line;
		const char* Message;
	};
	// Each body starts on line 4 of the header.
	const FCase Cases[] = {
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Sideways)\n\tint32 X;\n};\n", 8, "Unknown UPROPERTY specifier 'Sideways'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint X;\n};\n", 9, "The type 'int' is not supported by reflection" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTSet<bool> Flags;\n};\n", 9, "Sets and maps of bool are not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid OnThing();\n};\n", 8, "'BlueprintImplementableEvent' is not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tUPROPERTY()\n\tint32 X;\n};\n", 5, "has no GENERATED_BODY()" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tstatic void F(FString Name = GetDefaultName());\n};\n", 9, "The default value 'GetDefaultName()' is not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tstatic void F(int32 A);\n\tUFUNCTION()\n\tstatic void F(FString A);\n};\n", 9, "declared twice" },
		{ "UENUM()\nenum class EPlain\n{\n\tOne,\n};\n", 5, "needs an explicit underlying type" },
		{ "UPROPERTY()\nint32 Loose;\n", 4, "UPROPERTY outside a reflected class or struct" },
		{ "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnThing);\n", 4, "DECLARE_DYNAMIC_MULTICAST_DELEGATE is not supported" },
		{ "USTRUCT()\nstruct FPoint\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFVector* Where;\n};\n", 9, "The pointer type 'FVector*' is not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tuint8 bWide : 2;\n};\n", 9, "Only one-bit unsigned bitfields" },
	};
	for (const FCase& Case : Cases)
	{
		const FToolResult Result = RunOnText("Case.h", Prelude + Case.Body);
		// Found as a substring, so this matches whether the tool prints the full path or only the
		// file name in front of "Case.h".
		const std::string Expected = "Case.h:" + std::to_string(Case.Line) + ": error: ";
		EXPECT_EQ(Result.ExitCode, 1) << Case.Body;
		EXPECT_NE(Result.Output.find(Expected), std::string::npos) << Case.Body << Result.Output;
		// The message is searched on its own, so it need not follow the file and line prefix
		// directly.
		EXPECT_NE(Result.Output.find(Case.Message), std::string::npos) << Case.Body << Result.Output;
	}
}

TEST(HeaderTool, HeadersMustIncludeTheirGeneratedFile)
{
	// The header leaves out the Prelude and so never includes Case.generated.h, which the tool
	// must refuse.
	const FToolResult Result = RunOnText("Case.h", "#pragma once\nUCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	EXPECT_EQ(Result.ExitCode, 1);
	EXPECT_NE(Result.Output.find("must include \"Case.generated.h\""), std::string::npos) << Result.Output;
}

// What the generated code defines is exported with the module's macro, which the module's build
// defines; what it only refers to is declared plainly.
TEST(HeaderTool, WritesBothFilesForAGoodHeaderAndExportsWhatTheyDefine)
{
	const FTestTempFolder Folder;
	// One enum with an explicit uint8 type and one final class marked CHECKED_API; the macro
	// matches the module name "Checked" that RunHeaderTool passes.
	Folder.Write("Case.h", Prelude + "UENUM()\nenum class ECase : uint8 { One };\n"
		"UCLASS(config = Editor)\nclass CHECKED_API UA final : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 X;\n};\n");
	const FToolResult Result = RunHeaderTool(Folder.Path() / "Case.h", Folder.Path() / "Out");
	ASSERT_EQ(Result.ExitCode, 0) << Result.Output;
	const std::string Header = ReadText(Folder.Path() / "Out" / "Case.generated.h");
	const std::string Cpp = ReadText(Folder.Path() / "Out" / "Case.gen.cpp");
	EXPECT_NE(Header.find("template <> CHECKED_API UEnum* StaticEnum<ECase>();"), std::string::npos) << Header;
	// The leading newline in the last entry requires the UObject declaration to start its own
	// line, with no export macro before it, because UObject is only referred to here, not defined.
	for (const char* Declaration : { "CHECKED_API UClass* Z_Construct_UClass_UA();", "CHECKED_API UClass* Z_Construct_UClass_UA_NoRegister();",
		"CHECKED_API UEnum* Z_Construct_UEnum_ECase();", "\nUClass* Z_Construct_UClass_UObject();" })
	{
		EXPECT_NE(Cpp.find(Declaration), std::string::npos) << Declaration << "\n" << Cpp;
	}
}
