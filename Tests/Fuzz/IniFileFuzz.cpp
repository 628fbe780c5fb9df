// Reads arbitrary text as an ini file, writes what was read and reads that again: the second read
// must find no malformed line and every section, key and value of the first, with the same bytes,
// since settings files are rewritten whole each time one setting changes.
// Text after a 0xFF byte (which no UTF-8 text holds) is a setting to add first, "section 0xFF key
// 0xFF value", each of which may hold NUL bytes as the text may: one the file cannot hold, one
// holding a NUL among them, must be found so (FindUnwritableReason), and one it can must read
// back as set.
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

	constexpr char Separator = '\xFF';

	// The next piece of the input up to a separator (or its end); Rest moves past the separator.
	std::string NextPiece(std::string& Rest)
	{
		const size_t End = Rest.find(Separator);
		std::string Piece = Rest.substr(0, End);
		Rest = End == std::string::npos ? std::string() : Rest.substr(End + 1);
		return Piece;
	}

	bool HoldsNul(const FString& Text) { return Text.ToStd().find('\0') != std::string::npos; }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	std::string Rest(reinterpret_cast<const char*>(Data), Size);
	const bool bHasSetting = Rest.find(Separator) != std::string::npos;
	const FString Text(NextPiece(Rest));
	FConfigFile Read;
	Read.ReadFromText(Text);
	FString Section;
	FString Key;
	FString Value;
	bool bSet = false;
	if (bHasSetting)
	{
		Section = FString(NextPiece(Rest));
		Key = FString(NextPiece(Rest));
		Value = FString(Rest);
		bSet = !FConfigFile::FindUnwritableReason(Section, Key, Value);
		if (bSet && (HoldsNul(Section) || HoldsNul(Key) || HoldsNul(Value))) { abort(); }
		if (bSet) { Read.SetString(Section, Key, Value); }
	}
	FConfigFile Reread;
	if (Reread.ReadFromText(Read.WriteToText()) != 0 || Reread.GetSections().Num() != Read.GetSections().Num())
	{
		abort();
	}
	for (const auto& Pair : Read.GetSections())
	{
		const FConfigFile::FSection* Found = Reread.GetSections().Find(Pair.Key);
		if (!Found || !SameSection(Pair.Value, *Found)) { abort(); }
	}
	FString Back;
	if (bSet && (!Reread.GetString(Section, Key, Back) || Back.ToStd() != Value.ToStd())) { abort(); }
	return 0;
}
