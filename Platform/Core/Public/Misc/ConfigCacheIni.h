#pragma once
#include "Containers/Map.h"
#include "Containers/UnrealString.h"

// One ini file: sections in file order, each with its keys in file order.
class CORE_API FConfigFile
{
public:
	typedef TMap<FString, FString> FSection;

	bool GetString(const FString& Section, const FString& Key, FString& OutValue) const;
	void SetString(const FString& Section, const FString& Key, const FString& Value);
	// Why the setting cannot be written as a line that reads back as the same section, key and
	// value; null when it can. A line break anywhere would start a new line, a NUL would cut the
	// text where the engine's strings end, and the reader ends a key at its first '=', trims its
	// blanks, and takes a line starting with '[', ';' or '#' for a section or a comment. The config
	// cache refuses such a setting.
	static const TCHAR* FindUnwritableReason(const FString& Section, const FString& Key, const FString& Value);
	bool RemoveKey(const FString& Section, const FString& Key);
	const TMap<FString, FSection>& GetSections() const { return Sections; }

	// Reads ini text; returns the number of lines that were neither blank, comments, sections nor keys.
	int32 ReadFromText(const FString& Text);
	FString WriteToText() const;

	// Changed since it was loaded or last written (the engine's name, without the b).
	bool Dirty = false;
	// Never written to disk (the engine's name): set when the file is there but could not be read,
	// so that a write would replace settings that were never read. Flushing such a file that
	// changed fails as a write the disk refused.
	bool NoSave = false;

private:
	TMap<FString, FSection> Sections;
};

// The config cache: ini files addressed by their full path, loaded from disk on
// first use and written back by Flush.
class CORE_API FConfigCacheIni
{
public:
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue, const FString& Filename);
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& OutValue, const FString& Filename);
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& OutValue, const FString& Filename);
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& OutValue, const FString& Filename);
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& OutValue, const FString& Filename);
	// A setting the file cannot hold (FConfigFile::FindUnwritableReason) is refused with a Warning,
	// changing nothing; the other setters go through the second, which takes the texts whole
	// (stand-in), so that one holding a NUL is seen and refused rather than cut at it.
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	void SetString(const FString& Section, const FString& Key, const FString& Value, const FString& Filename);
	void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	void SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename);
	bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);

	// Writes the named file (every file when empty) to disk when it changed, creating its
	// folders; with bRemoveFromCache the next read loads it from disk again.
	void Flush(bool bRemoveFromCache, const FString& Filename = FString());
	FConfigFile* FindConfigFile(const FString& Filename);
	bool IsCached(const FString& Filename) const;

private:
	FConfigFile& LoadOrFind(const FString& Filename);
	static FString NormalizeKey(const FString& Filename);

	TMap<FString, FConfigFile> Files;
};

extern CORE_API FConfigCacheIni* GConfig;
