// Runs a fuzz target without libFuzzer, as its standalone mode does: every file named on the
// command line, and every file under every folder named there (in name order), is handed once to
// LLVMFuzzerTestOneInput. A target's own checks abort on a fault and the sanitizers report theirs,
// so a clean exit means every input replayed. The regular build links each target with this
// driver and runs it on the target's seeds at every test run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);
// Optional in a target, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* Argc, char*** Argv);

namespace
{
	std::vector<std::filesystem::path> InputsUnder(const std::filesystem::path& Root)
	{
		std::vector<std::filesystem::path> Inputs;
		std::error_code Error;
		if (std::filesystem::is_regular_file(Root, Error)) { return { Root }; }
		for (std::filesystem::recursive_directory_iterator It(Root, Error), End; !Error && It != End; It.increment(Error))
		{
			if (It->is_regular_file(Error)) { Inputs.push_back(It->path()); }
		}
		std::sort(Inputs.begin(), Inputs.end());
		return Inputs;
	}

	bool Replay(const std::filesystem::path& Input)
	{
		std::ifstream Stream(Input, std::ios::binary);
		if (!Stream) { return false; }
		const std::vector<char> Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
		// A fresh copy of exactly the input's size, so that reading past it is caught.
		std::vector<uint8_t> Data(Bytes.begin(), Bytes.end());
		LLVMFuzzerTestOneInput(Data.empty() ? nullptr : Data.data(), Data.size());
		return true;
	}
}

int main(int Argc, char** Argv)
{
	if (LLVMFuzzerInitialize) { LLVMFuzzerInitialize(&Argc, &Argv); }
	size_t Replayed = 0;
	for (int Arg = 1; Arg < Argc; ++Arg)
	{
		const std::vector<std::filesystem::path> Inputs = InputsUnder(Argv[Arg]);
		if (Inputs.empty())
		{
			std::fprintf(stderr, "%s: no inputs in %s\n", Argv[0], Argv[Arg]);
			return 1;
		}
		for (const std::filesystem::path& Input : Inputs)
		{
			std::fprintf(stderr, "Replaying %s\n", Input.c_str());
			if (!Replay(Input))
			{
				std::fprintf(stderr, "%s: cannot read %s\n", Argv[0], Input.c_str());
				return 1;
			}
			++Replayed;
		}
	}
	std::fprintf(stderr, "Replayed %zu inputs\n", Replayed);
	return 0;
}
