#pragma once
#include "CoreMinimal.h"

class FJsonObject;

// Loading of tool JSON files. Before the JSON reader sees a tool file, every line is reworked:
// a "//" comment (outside string values) is cut, a line that is only a comment disappears, and a
// line holding the key "ExternalJson": before any comment is replaced by the reworked text of the
// file it names, recursively. Nothing is cached: every call reads every file again.

// Includes nest at most this deep below the tool file; a deeper one is refused like a cycle.
inline constexpr int32 MaxToolJsonIncludeDepth = 32;
// One load reads at most this many bytes, the tool file and all its includes together, each file
// counted with its size every time it is read, and at most this many includes, since each costs
// file system work whatever its size. An include that would pass either limit fails the whole
// load, so a tool is read whole or not at all. This bounds the time and memory of files that
// include each other side by side many times over.
inline constexpr int64 MaxToolJsonLoadBytes = 64 * 1024 * 1024;
inline constexpr int32 MaxToolJsonIncludes = 16384;

// The tool file's top-level object, or null with the reason written to OutError (and logged as a
// Warning to VadadiDO). OutError is untouched on success.
TSharedPtr<FJsonObject> LoadToolJson(const FString& JsonFilePath, FString& OutError);

// The same load, for the tools that check a tool file: when the text does not parse, OutReaderProblem
// also receives where the JSON reader stopped, as the author finds it in the files:
//   Json reader: <the reader's message>, which is line <n>, column <c> of <file>
// The reader's message counts the lines of the reworked text and its bytes; <file> is the tool file
// or the include that the line was read from, <n> that file's line and <c> the column in characters.
// The load writes only its own log lines; the reader's position is the caller's to print.
TSharedPtr<FJsonObject> LoadToolJson(const FString& JsonFilePath, FString& OutError, FString& OutReaderProblem);

// The reader's position as above for a tool file that does not parse, found by a load that writes no
// log line; empty when the file parses or cannot be read at all.
FString FindToolJsonReaderProblem(const FString& JsonFilePath);

// The reworked text of one include, its own includes spliced in; empty when it closes a cycle,
// nests too deep or cannot be read, and empty (with a Warning) when its includes together pass
// a load limit. IncludePath is as written in the include line, relative to
// the folder of the last file of IncludeChain (the tool file first, then each include on the way).
FString LoadExternalJson(const FString& IncludePath, TArray<FString> IncludeChain);

// Where the line's comment starts: its first "//" outside a JSON string, or INDEX_NONE.
int32 FindToolJsonComment(const FString& Line);
