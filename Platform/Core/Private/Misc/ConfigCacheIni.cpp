/*
 * Keeps parsed INI files in a process-wide cache keyed by normalized filename, and loads a file
 * the first time any getter, setter or removal names it. Each cached file maps section names to
 * key/value maps. Setters mark a file Dirty only when a value really changes, and Flush writes
 * dirty files back as text. Reading and writing are kept symmetric: values that trimming or quote
 * stripping would alter are quoted and escaped on write, and entries the reader could not
 * reproduce are refused before they reach the cache.
 */
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "HAL/FileManager.h"
#include "Logging/LogMacros.h"

namespace
{
	FConfigCacheIni& ConfigSingleton()
	{
		// The cache is built on first call, so it exists whenever it is first asked for, whatever
		// order static initialization runs in.
		static FConfigCacheIni Cache;
		return Cache;
	}

	// A value that would lose its edges or its own quotes on reading is written quoted and escaped.
	FString QuoteIfNeeded(const FString& Value)
	{
		if (Value.IsEmpty()) { return Value; }
		const bool bEdgeSpace = FChar::IsWhitespace(Value[0]) || FChar::IsWhitespace(Value[Value.Len() - 1]);
		const bool bLooksQuoted = Value.Len() >= 2 && Value[0] == '"' && Value[Value.Len() - 1] == '"';
		if (!bEdgeSpace && !bLooksQuoted) { return Value; }
		// Backslashes are doubled first so that the ones added in front of quotes aren't doubled
		// again; UnquoteValue drops each escaping backslash to restore the original text.
		FString Escaped = Value.Replace(TEXT("\\"), TEXT("\\\\"), ESearchCase::CaseSensitive).Replace(TEXT("\""), TEXT("\\\""), ESearchCase::CaseSensitive);
		return FString(TEXT("\"")) + Escaped + TEXT("\"");
	}

	bool HoldsLineBreak(const FString& Text)
	{
		int32 Unused;
		return Text.FindChar('\n', Unused) || Text.FindChar('\r', Unused);
	}

	bool HoldsNul(const FString& Text)
	{
		int32 Unused;
		return Text.FindChar('\0', Unused);
	}

	// The text with its line breaks and NULs shown as escapes, so that a log line quoting it stays
	// one line and whole.
	FString EscapedForOneLogLine(const FString& Text)
	{
		return Text.Replace(TEXT("\r"), TEXT("\\r"), ESearchCase::CaseSensitive).Replace(TEXT("\n"), TEXT("\\n"), ESearchCase::CaseSensitive)
			.Replace(FString(std::string(1, '\0')), TEXT("\\0"), ESearchCase::CaseSensitive);
	}

	FString UnquoteValue(const FString& Raw)
	{
		const FString Value = Raw.TrimStartAndEnd();
		// Only a value that both starts and ends with a quote after trimming is unescaped;
		// anything else, including a lone quote, is returned trimmed.
		if (Value.Len() < 2 || Value[0] != '"' || Value[Value.Len() - 1] != '"') { return Value; }
		FString Result;
		for (int32 Index = 1; Index < Value.Len() - 1; ++Index)
		{
			// A backslash keeps the next character literally, but a backslash right before the
			// closing quote is kept itself because nothing follows it inside the quotes.
			if (Value[Index] == '\\' && Index + 1 < Value.Len() - 1) { ++Index; }
			Result.AppendChar(Value[Index]);
		}
		return Result;
	}
}

FConfigCacheIni* GConfig = &ConfigSingleton();

bool FConfigFile::GetString(const FString& Section, const FString& Key, FString& OutValue) const
{
	const FSection* Found = Sections.Find(Section);
	const FString* Value = Found ? Found->Find(Key) : nullptr;
	if (!Value) { return false; }
	OutValue = *Value;
	return true;
}

void FConfigFile::SetString(const FString& Section, const FString& Key, const FString& Value)
{
	FSection& Target = Sections.FindOrAdd(Section);
	const FString* Existing = Target.Find(Key);
	// An unchanged value leaves Dirty untouched so Flush doesn't rewrite the file for nothing; a
	// new or different value replaces the old one.
	if (Existing && Existing->Equals(Value)) { return; }
	Target.Add(Key, Value);
	Dirty = true;
}

// Returns the first reason the reader could not read the entry back as written, or null when it
// can. A line break would split the entry, and a NUL is refused. A key starting with '[', ';' or
// '#' would read as a section or a comment, an '=' in the key would move the split, edge blanks
// are trimmed on reading, and an empty key makes the line malformed.
const TCHAR* FConfigFile::FindUnwritableReason(const FString& Section, const FString& Key, const FString& Value)
{
	if (HoldsLineBreak(Section) || HoldsLineBreak(Key) || HoldsLineBreak(Value)) { return TEXT("it holds a line break"); }
	if (HoldsNul(Section) || HoldsNul(Key) || HoldsNul(Value)) { return TEXT("it holds a NUL character"); }
	if (Key.IsEmpty()) { return TEXT("the key is empty"); }
	if (FChar::IsWhitespace(Key[0]) || FChar::IsWhitespace(Key[Key.Len() - 1])) { return TEXT("the key starts or ends with a blank"); }
	if (Key[0] == '[' || Key[0] == ';' || Key[0] == '#') { return TEXT("the key starts with '[', ';' or '#'"); }
	int32 Unused;
	if (Key.FindChar('=', Unused)) { return TEXT("the key holds '='"); }
	return nullptr;
}

bool FConfigFile::RemoveKey(const FString& Section, const FString& Key)
{
	FSection* Found = Sections.Find(Section);
	// Dirty is set only when a key was actually removed.
	if (!Found || !Found->Remove(Key)) { return false; }
	Dirty = true;
	return true;
}

int32 FConfigFile::ReadFromText(const FString& Text)
{
	TArray<FString> Lines;
	// Lines before any section header, lines without '=' and lines starting with '=' are counted
	// as malformed and skipped; blank and comment lines are not counted.
	Text.ParseIntoArrayLines(Lines, false);
	FSection* Current = nullptr;
	int32 Malformed = 0;
	for (const FString& RawLine : Lines)
	{
		const FString Line = RawLine.TrimStartAndEnd();
		if (Line.IsEmpty() || Line[0] == ';' || Line[0] == '#') { continue; }
		if (Line[0] == '[' && Line[Line.Len() - 1] == ']')
		{
			// FindOrAdd merges repeated headers for one section into a single map.
			Current = &Sections.FindOrAdd(Line.Mid(1, Line.Len() - 2));
			continue;
		}
		int32 Equals;
		if (!Current || !Line.FindChar('=', Equals) || Equals == 0) { ++Malformed; continue; }
		// Blanks before '=' are dropped from the key, and a repeated key replaces the earlier
		// value.
		Current->Add(Line.Left(Equals).TrimEnd(), UnquoteValue(Line.Mid(Equals + 1)));
	}
	return Malformed;
}

// Only the parsed sections and pairs are written, so comments and ignored lines from the file read
// are not carried over; a blank line follows each section.
FString FConfigFile::WriteToText() const
{
	// Joined rather than formatted: a value read from a file may hold a NUL, which "%s" would cut.
	FString Text;
	for (const auto& Section : Sections)
	{
		Text += TEXT("[") + Section.Key + TEXT("]\n");
		for (const auto& Pair : Section.Value) { Text += Pair.Key + TEXT("=") + QuoteIfNeeded(Pair.Value) + TEXT("\n"); }
		Text += TEXT("\n");
	}
	return Text;
}

// Different spellings of one path, such as backslashes or doubled slashes, map to the same cache
// entry.
FString FConfigCacheIni::NormalizeKey(const FString& Filename)
{
	FString Key = Filename;
	FPaths::NormalizeFilename(Key);
	FPaths::RemoveDuplicateSlashes(Key);
	return Key;
}

FConfigFile& FConfigCacheIni::LoadOrFind(const FString& Filename)
{
	const FString Key = NormalizeKey(Filename);
	if (FConfigFile* Existing = Files.Find(Key)) { return *Existing; }
	// The entry is added before reading, so a missing or unreadable file is still cached and not
	// read again on every call; a missing file starts empty and can be saved.
	FConfigFile& File = Files.Add(Key, FConfigFile());
	if (IFileManager::Get().FileExists(*Key))
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *Key))
		{
			UE_LOG(LogConfig, Warning, TEXT("Can't read config file %s"), *Key);
			// Writing what little is known would replace every setting the file holds.
			File.NoSave = true;
		}
		else if (const int32 Malformed = File.ReadFromText(Text))
		{
			UE_LOG(LogConfig, Warning, TEXT("Config file %s has %d malformed line(s); they are ignored"), *Key, Malformed);
		}
	}
	return File;
}

// LoadOrFind always yields a cached entry, so the pointer returned here is never null.
FConfigFile* FConfigCacheIni::FindConfigFile(const FString& Filename) { return &LoadOrFind(Filename); }
bool FConfigCacheIni::IsCached(const FString& Filename) const { return Files.Contains(NormalizeKey(Filename)); }

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue, const FString& Filename)
{
	// When the section or key is missing, OutValue keeps its old value and false is returned; the
	// typed getters below follow the same rule.
	return LoadOrFind(Filename).GetString(Section, Key, OutValue);
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& OutValue, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename)) { return false; }
	OutValue = FCString::ToBool(*Text);
	return true;
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& OutValue, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename)) { return false; }
	// Text that doesn't start with a number makes Atoi return 0, and the call still returns true.
	OutValue = FCString::Atoi(*Text);
	return true;
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& OutValue, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename)) { return false; }
	OutValue = FCString::Atof(*Text);
	return true;
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& OutValue, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename)) { return false; }
	OutValue = FCString::Atod(*Text);
	return true;
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	SetString(FString(Section), FString(Key), FString(Value), Filename);
}

void FConfigCacheIni::SetString(const FString& Section, const FString& Key, const FString& Value, const FString& Filename)
{
	// A refused entry is logged with its key and section escaped so the warning stays on one line;
	// the value is left out of the log and the cache is not touched.
	if (const TCHAR* Reason = FConfigFile::FindUnwritableReason(Section, Key, Value))
	{
		UE_LOG(LogConfig, Warning, TEXT("Can't set \"%s\" in [%s] of config file %s: %s"),
			*EscapedForOneLogLine(Key), *EscapedForOneLogLine(Section), *NormalizeKey(Filename), Reason);
		return;
	}
	LoadOrFind(Filename).SetString(Section, Key, Value);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	// Writes "True" or "False", which GetBool reads back through ToBool.
	SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	SetString(Section, Key, *FString::FromInt(Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	SetString(Section, Key, *FString::SanitizeFloat(Value), Filename);
}

void FConfigCacheIni::SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename)
{
	SetString(Section, Key, *FString::SanitizeFloat(Value), Filename);
}

bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	return LoadOrFind(Filename).RemoveKey(Section, Key);
}

void FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	TArray<FString> Targets;
	// An empty Filename means every cached file, while a named file that isn't cached is skipped
	// rather than loaded. Keys are collected first so that removing entries doesn't disturb the
	// map being walked.
	if (Filename.IsEmpty()) { Files.GetKeys(Targets); }
	else if (Files.Contains(NormalizeKey(Filename))) { Targets.Add(NormalizeKey(Filename)); }

	for (const FString& Key : Targets)
	{
		FConfigFile& File = Files[Key];
		if (File.Dirty)
		{
			IFileManager::Get().MakeDirectory(*FPaths::GetPath(Key), true);
			// A NoSave file or a failed write stays Dirty and logs a warning on every Flush; with
			// bRemoveFromCache its changes are dropped along with the entry.
			if (!File.NoSave && FFileHelper::SaveStringToFile(File.WriteToText(), *Key)) { File.Dirty = false; }
			else { UE_LOG(LogConfig, Warning, TEXT("Can't write config file %s"), *Key); }
		}
		if (bRemoveFromCache) { Files.Remove(Key); }
	}
}
