// Reads arbitrary text as an ini file, writes what was read and reads that again: the second read
// must find no malformed line and every section, key and value of the first, with the same bytes,
// since settings files are rewritten whole each time one setting changes.
#include "Misc/ConfigCacheIni.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
	bool SameSection(const FConfigFile::FSection& Read, const FConfigFile::FSection& Reread)
	{
		if (Read.Num() != Reread.Num()) { return false; }
		for (const auto& Pair : Read)
		{
			const FString* Value = Reread.Find(Pair.Key);
			if (!Value || Value->ToStd() != Pair.Value.ToStd()) { return false; }
		}
		return true;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FConfigFile Read;
	Read.ReadFromText(FString(std::string(reinterpret_cast<const char*>(Data), Size)));
	FConfigFile Reread;
	if (Reread.ReadFromText(Read.WriteToText()) != 0 || Reread.GetSections().Num() != Read.GetSections().Num())
	{
		abort();
	}
	for (const auto& Section : Read.GetSections())
	{
		const FConfigFile::FSection* Found = Reread.GetSections().Find(Section.Key);
		if (!Found || !SameSection(Section.Value, *Found)) { abort(); }
	}
	return 0;
}
