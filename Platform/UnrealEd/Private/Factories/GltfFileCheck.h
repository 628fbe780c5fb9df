#pragma once
#include "CoreMinimal.h"

// Checks a glTF 2.0 file against its own declared lengths and counts before Assimp reads it, for
// Assimp trusts them: it allocates what a binary file's chunk header declares and copies sparse
// accessor values to the indices the file gives. A file passes when
//   - a binary file's header and chunks lie within the file (the JSON chunk first, then at most
//     one binary chunk), and its JSON is glTF 2.0 text, without repeated keys or deep nesting;
//   - every buffer holds at least the bytes it declares (the binary chunk, a data URI, or a file
//     beside the glTF file), every buffer view lies within its buffer, every accessor within
//     its buffer view;
//   - a sparse accessor's indices and values lie within their buffer views, and every index
//     names an element of the accessor;
//   - an accessor without a buffer view (all zeros but its sparse values) declares at most
//     MaxUnbackedAccessorBytes.
namespace GltfFileCheck
{
	constexpr int64 MaxUnbackedAccessorBytes = 256ll << 20;

	// False with the reason when the file fails. Buffers in other files are looked up in
	// Folder; without a folder (a file read from memory) they fail. A file that passes gives the
	// number of its triangles that name a vertex their primitive does not have (counted once per
	// node that places their mesh), which Assimp leaves out without a word.
	bool CheckFile(const uint8* Data, int64 Size, bool bBinary, const FString& Folder, int32& OutTrianglesNamingMissingVertices, FString& OutError);
}
