/*
 * Checks a glTF 2.0 file, text or binary, before it is handed to Assimp, and counts the triangles
 * Assimp would drop. CheckFile splits a binary file into its JSON and binary chunk, parses the
 * JSON while refusing repeated keys and deep nesting, and checks the version. Buffers, buffer
 * views and accessors are then read in that order, each stage using the results of the one before
 * to check that every range lies inside the data it refers to. An FGltfReader keeps only the first
 * error. Only when every stage passes are the meshes walked to count triangles that name vertices
 * beyond their POSITION accessor.
 */
#include "GltfFileCheck.h"
#include "HAL/FileManager.h"
#include "Misc/Base64.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// The JSON is read with nlohmann's reader, which tells keys apart by case as Assimp's does (the
// editor's JSON objects do not), so that the check sees exactly the fields Assimp will read.
using FGltfJson = nlohmann::json;

namespace
{
	constexpr uint32 GlbMagic = 0x46546C67;     // "glTF"
	constexpr uint32 JsonChunkType = 0x4E4F534A; // "JSON"
	constexpr uint32 BinChunkType = 0x004E4942;  // "BIN\0"
	// A binary file starts with magic, version and total length, four bytes each; every chunk
	// starts with its length and its type.
	constexpr int64 GlbHeaderSize = 12;
	constexpr int64 ChunkHeaderSize = 8;
	// Deeper than any glTF file needs; Assimp's reader recurses once per level.
	constexpr int MaxJsonDepth = 64;
	// Larger than any count a glTF file can back with data, small enough that products stay in int64.
	constexpr int64 MaxCount = 1ll << 40;

	uint32 ReadUint32(const uint8* Bytes)
	{
		// Reads little-endian whatever the host's byte order; the caller must make sure four bytes
		// can be read.
		return (uint32)Bytes[0] | ((uint32)Bytes[1] << 8) | ((uint32)Bytes[2] << 16) | ((uint32)Bytes[3] << 24);
	}

	// What the checks need of the file: its JSON and the bytes of its binary chunk.
	struct FGltfParts
	{
		const uint8* Json = nullptr;
		int64 JsonSize = 0;
		const uint8* BinaryChunk = nullptr;
		// -1 marks a file with no binary chunk; GetBytes tests the pointer instead.
		int64 BinaryChunkSize = -1;
	};

	bool SplitGlb(const uint8* Data, int64 Size, FGltfParts& OutParts, FString& OutError)
	{
		// The size test ensures the 12-byte file header and the 8-byte JSON chunk header can both
		// be read.
		if (Size < GlbHeaderSize + ChunkHeaderSize || ReadUint32(Data) != GlbMagic) { OutError = TEXT("not a binary glTF file"); return false; }
		if (ReadUint32(Data + 4) != 2) { OutError = TEXT("only glTF 2.0 files are read"); return false; }
		// The declared length may be less than the data, and bytes past it are ignored, but it may
		// not be more.
		const int64 Length = ReadUint32(Data + 8);
		if (Length > Size) { OutError = FString::Printf(TEXT("the file declares %lld bytes but holds %lld"), (long long)Length, (long long)Size); return false; }
		const int64 JsonSize = ReadUint32(Data + 12);
		// Lengths are unsigned 32-bit values held in int64, so these sums cannot overflow.
		if (ReadUint32(Data + 16) != JsonChunkType || GlbHeaderSize + ChunkHeaderSize + JsonSize > Length)
		{
			OutError = TEXT("its JSON chunk does not lie within the file");
			return false;
		}
		OutParts.Json = Data + GlbHeaderSize + ChunkHeaderSize;
		OutParts.JsonSize = JsonSize;
		// The binary chunk header follows the JSON padded to four bytes: a 30-byte JSON puts it at
		// 20 + 32 = 52.
		const int64 BinaryHeader = GlbHeaderSize + ChunkHeaderSize + ((JsonSize + 3) & ~3ll);
		// No room left means the file has no binary chunk, which is allowed.
		if (BinaryHeader >= Length) { return true; }
		// The header must fit before its fields are read, and then its declared data must fit
		// within Length.
		if (BinaryHeader + ChunkHeaderSize > Length || ReadUint32(Data + BinaryHeader + 4) != BinChunkType
			|| BinaryHeader + ChunkHeaderSize + ReadUint32(Data + BinaryHeader) > Length)
		{
			OutError = TEXT("its binary chunk does not lie within the file");
			return false;
		}
		OutParts.BinaryChunk = Data + BinaryHeader + ChunkHeaderSize;
		OutParts.BinaryChunkSize = ReadUint32(Data + BinaryHeader);
		return true;
	}

	// The JSON, refused when an object repeats a key (readers differ on which one counts) or
	// nesting goes deeper than MaxJsonDepth.
	bool ParseJson(const FGltfParts& Parts, FGltfJson& OutJson, FString& OutError)
	{
		std::vector<std::vector<std::string>> KeysOfOpenObjects;
		bool bRepeatedKey = false;
		bool bTooDeep = false;
		// nlohmann's parser calls this for each event; returning false asks it to discard the
		// element, and the flags are checked after parsing.
		const auto Watch = [&](int Depth, FGltfJson::parse_event_t Event, FGltfJson& Parsed)
		{
			bTooDeep |= Depth > MaxJsonDepth;
			// Each open object gets its own key list, so the same key may appear in sibling or
			// nested objects.
			if (Event == FGltfJson::parse_event_t::object_start) { KeysOfOpenObjects.emplace_back(); }
			else if (Event == FGltfJson::parse_event_t::object_end && !KeysOfOpenObjects.empty()) { KeysOfOpenObjects.pop_back(); }
			else if (Event == FGltfJson::parse_event_t::key && !KeysOfOpenObjects.empty())
			{
				std::vector<std::string>& Keys = KeysOfOpenObjects.back();
				const std::string& Key = Parsed.get_ref<const std::string&>();
				// Keys are compared as exact, case-sensitive byte strings.
				bRepeatedKey |= std::find(Keys.begin(), Keys.end(), Key) != Keys.end();
				Keys.push_back(Key);
			}
			return !bTooDeep;
		};
		// Assimp reads the JSON as a zero-terminated text: what follows a zero does not count.
		const char* Text = reinterpret_cast<const char*>(Parts.Json);
		// A zero byte ends the text early, so bytes after it are never parsed.
		const char* End = static_cast<const char*>(std::memchr(Text, '\0', (size_t)Parts.JsonSize));
		// With exceptions turned off, a syntax error yields a discarded value instead of a throw.
		OutJson = FGltfJson::parse(Text, End ? End : Text + Parts.JsonSize, Watch, false);
		// Depth is reported before the general read error because a discarded result is expected
		// when nesting is too deep.
		if (bTooDeep) { OutError = FString::Printf(TEXT("its JSON nests deeper than %d levels"), MaxJsonDepth); return false; }
		if (OutJson.is_discarded() || !OutJson.is_object()) { OutError = TEXT("its JSON cannot be read"); return false; }
		if (bRepeatedKey) { OutError = TEXT("its JSON repeats a key within an object"); return false; }
		return true;
	}

	// Reads glTF objects' fields as the checks need them: a field of the wrong kind is an error.
	class FGltfReader
	{
	public:
		FString Error;

		// An integer field in [0, Max], or Default when absent.
		int64 Integer(const FGltfJson& Object, const char* Key, int64 Default, int64 Max, const TCHAR* Where, int64 Index)
		{
			const auto Found = Object.find(Key);
			if (Found == Object.end()) { return Default; }
			// Only non-negative integers up to Max pass; negatives, floats such as 1.0, strings
			// and larger values fail and return Default.
			if (Found->is_number_unsigned() && Found->get<uint64>() <= (uint64)Max) { return (int64)Found->get<uint64>(); }
			Fail(FString::Printf(TEXT("%s %lld: \"%s\" is not a count in range"), Where, (long long)Index, Key));
			return Default;
		}

		// The elements of an array field (none when absent).
		const FGltfJson& Array(const FGltfJson& Object, const char* Key)
		{
			// A shared empty array, so callers can iterate the result whether or not the field is
			// present.
			static const FGltfJson None = FGltfJson::array();
			const auto Found = Object.find(Key);
			if (Found == Object.end()) { return None; }
			if (!Found->is_array()) { Fail(FString::Printf(TEXT("\"%s\" is not a list"), Key)); return None; }
			return *Found;
		}

		// An object field, or an element that must be one; null when absent.
		const FGltfJson* Object(const FGltfJson& Value, const TCHAR* Where, int64 Index)
		{
			if (Value.is_object()) { return &Value; }
			Fail(FString::Printf(TEXT("%s %lld is not an object"), Where, (long long)Index));
			return nullptr;
		}

		const FGltfJson* Member(const FGltfJson& Object, const char* Key)
		{
			const auto Found = Object.find(Key);
			if (Found == Object.end()) { return nullptr; }
			if (!Found->is_object()) { Fail(FString::Printf(TEXT("\"%s\" is not an object"), Key)); return nullptr; }
			return &*Found;
		}

		void Fail(const FString& Reason)
		{
			// Only the first failure is kept, so later checks can continue without hiding the
			// first reason.
			if (Error.IsEmpty()) { Error = Reason; }
		}
	};

	int64 ComponentSize(int64 ComponentType)
	{
		switch (ComponentType)
		{
		// Codes map to byte sizes; any other code gives 0, which CheckAccessors refuses as a
		// missing component type.
		case 5120: case 5121: return 1;
		case 5122: case 5123: return 2;
		case 5125: case 5126: return 4;
		default: return 0;
		}
	}

	int64 ComponentCount(const std::string& Type)
	{
		// Matrix types count all their components, e.g. MAT3 gives 9; an unknown name gives 0.
		static const std::pair<const char*, int64> Types[] = { { "SCALAR", 1 }, { "VEC2", 2 }, { "VEC3", 3 }, { "VEC4", 4 }, { "MAT2", 4 }, { "MAT3", 9 }, { "MAT4", 16 } };
		for (const auto& [Name, Count] : Types)
		{
			if (Type == Name) { return Count; }
		}
		return 0;
	}

	struct FBufferView
	{
		int64 Buffer = 0;
		int64 Offset = 0;
		int64 Length = 0;
		int64 Stride = 0;
	};

	// The bytes of every buffer, as far as the file gives them: the binary chunk, a data URI, or
	// a file beside the glTF file (read only when a sparse accessor needs its bytes).
	class FGltfBuffers
	{
	public:
		// Parts is held by reference and must outlive this object; Folder is where external buffer
		// files are looked for, and an empty Folder means none are read.
		FGltfBuffers(const FGltfParts& InParts, const FString& InFolder) : Parts(InParts), Folder(InFolder) {}

		// The declared length of each buffer, checked against the bytes it has.
		TArray<int64> Lengths;

		bool Read(const FGltfJson& Root, FGltfReader& Reader)
		{
			// Reading stops at the first bad buffer; Lengths then holds only the buffers before
			// it, and CheckFile skips the later stages.
			const FGltfJson& Buffers = Reader.Array(Root, "buffers");
			for (int64 Index = 0; Index < (int64)Buffers.size(); ++Index)
			{
				const FGltfJson* Buffer = Reader.Object(Buffers[Index], TEXT("buffer"), Index);
				if (!Buffer) { return false; }
				// A missing byteLength stays -1 and is refused below.
				const int64 Length = Reader.Integer(*Buffer, "byteLength", -1, MaxCount, TEXT("buffer"), Index);
				const auto Uri = Buffer->find("uri");
				if (Uri != Buffer->end() && !Uri->is_string()) { Reader.Fail(FString::Printf(TEXT("buffer %lld: its \"uri\" is not a text"), (long long)Index)); }
				const std::string Location = Uri != Buffer->end() && Uri->is_string() ? Uri->get<std::string>() : std::string();
				// Sources and Bytes get one slot per buffer before AvailableBytes indexes them.
				Sources.Add(Location);
				Bytes.AddDefaulted();
				const int64 Available = AvailableBytes((int32)Index, Uri != Buffer->end());
				// A uri of the wrong kind, reported above, ends reading here.
				if (!Reader.Error.IsEmpty()) { return false; }
				// More bytes than declared pass; fewer, or an unknown size of -1, are refused, so
				// declaring 100 bytes for a 64-byte file fails.
				if (Length < 0 || Available < Length)
				{
					Reader.Fail(FString::Printf(TEXT("buffer %lld declares %lld bytes but has %lld"), (long long)Index, (long long)Length, (long long)FMath::Max<int64>(Available, 0)));
					return false;
				}
				Lengths.Add(Length);
			}
			return true;
		}

		// The bytes of a buffer, or null (with Size 0) when they cannot be had.
		const uint8* GetBytes(int32 Index, int64& OutSize)
		{
			const std::string& Location = Sources[Index];
			// Only buffer 0 without a uri maps to the binary chunk, whose bytes are returned in
			// place, not copied.
			if (Location.empty() && Index == 0 && Parts.BinaryChunk) { OutSize = Parts.BinaryChunkSize; return Parts.BinaryChunk; }
			// Loaded bytes are cached; an empty result is tried again on the next call.
			if (Bytes[Index].Num() == 0)
			{
				if (IsDataUri(Location)) { DecodeDataUri(Location, Bytes[Index]); }
				else if (!Location.empty() && !Folder.IsEmpty()) { FFileHelper::LoadFileToArray(Bytes[Index], *(Folder / FString(Location.c_str()))); }
			}
			OutSize = Bytes[Index].Num();
			return Bytes[Index].GetData();
		}

	private:
		static bool IsDataUri(const std::string& Location)
		{
			// A data URI needs the data: prefix and a comma before its payload.
			return Location.rfind("data:", 0) == 0 && Location.find(',') != std::string::npos;
		}

		static bool IsBase64(const std::string& Location)
		{
			const size_t Comma = Location.find(',');
			// A payload is base64 when the seven characters just before the comma are ;base64.
			return Comma >= 7 && Location.compare(Comma - 7, 7, ";base64") == 0;
		}

		// The payload of a data URI: base64 decoded, or the text itself.
		static void DecodeDataUri(const std::string& Location, TArray<uint8>& Out)
		{
			const size_t Start = Location.find(',') + 1;
			const size_t Length = Location.size() - Start;
			// A base64 payload whose length is not a multiple of four, or whose decoded size could
			// pass MAX_int32, gives no bytes; a plain payload is copied as text, up to MAX_int32
			// bytes.
			if (!IsBase64(Location) || Length % 4 != 0 || Length / 4 * 3 > (size_t)MAX_int32)
			{
				if (!IsBase64(Location)) { Out = TArray<uint8>(reinterpret_cast<const uint8*>(Location.data() + Start), (int32)FMath::Min<size_t>(Length, MAX_int32)); }
				return;
			}
			FBase64::Decode(Location.data() + Start, (uint32)Length, Out);
		}

		// How many bytes buffer Index has without reading files: the binary chunk's, a data
		// URI's, or the size of the file beside the glTF file.
		int64 AvailableBytes(int32 Index, bool bHasUri)
		{
			const std::string& Location = Sources[Index];
			// Without a uri only buffer 0 can use the binary chunk; -1 makes Read refuse the
			// buffer.
			if (!bHasUri) { return Index == 0 && Parts.BinaryChunk ? Parts.BinaryChunkSize : -1; }
			if (IsDataUri(Location))
			{
				int64 Size = 0;
				// A data URI is decoded now, and its bytes are cached for later GetBytes calls.
				GetBytes(Index, Size);
				return Size;
			}
			if (Folder.IsEmpty() || Location.empty()) { return -1; }
			// Only the file's size is asked for here; its bytes are read later, and only if
			// needed.
			return IFileManager::Get().FileSize(*(Folder / FString(Location.c_str())));
		}

		const FGltfParts& Parts;
		FString Folder;
		TArray<std::string> Sources;
		TArray<TArray<uint8>> Bytes;
	};

	bool ReadBufferViews(const FGltfJson& Root, const FGltfBuffers& Buffers, FGltfReader& Reader, TArray<FBufferView>& OutViews)
	{
		const FGltfJson& Views = Reader.Array(Root, "bufferViews");
		// The loop stops at the first error; a view that fails the range test is still added, but
		// the false return keeps CheckFile from going on.
		for (int64 Index = 0; Index < (int64)Views.size() && Reader.Error.IsEmpty(); ++Index)
		{
			const FGltfJson* View = Reader.Object(Views[Index], TEXT("buffer view"), Index);
			if (!View) { break; }
			FBufferView Read;
			Read.Buffer = Reader.Integer(*View, "buffer", -1, MaxCount, TEXT("buffer view"), Index);
			Read.Offset = Reader.Integer(*View, "byteOffset", 0, MaxCount, TEXT("buffer view"), Index);
			Read.Length = Reader.Integer(*View, "byteLength", -1, MaxCount, TEXT("buffer view"), Index);
			// A stride of 0 means tightly packed; the largest allowed is 252.
			Read.Stride = Reader.Integer(*View, "byteStride", 0, 252, TEXT("buffer view"), Index);
			// Offset and length are each at most MaxCount, so their sum cannot overflow; a view at
			// offset 60 with length 8 fits only a buffer of at least 68 bytes.
			if (Read.Buffer < 0 || Read.Buffer >= Buffers.Lengths.Num() || Read.Length < 0 || Read.Offset + Read.Length > Buffers.Lengths[(int32)Read.Buffer])
			{
				Reader.Fail(FString::Printf(TEXT("buffer view %lld does not lie within a buffer"), (long long)Index));
			}
			OutViews.Add(Read);
		}
		return Reader.Error.IsEmpty();
	}

	// Whether Count items of ItemSize bytes, Stride apart, from Offset lie within the view.
	bool FitsInView(const TArray<FBufferView>& Views, int64 View, int64 Offset, int64 Count, int64 ItemSize, int64 Stride)
	{
		if (View < 0 || View >= Views.Num()) { return false; }
		// The last item starts (Count-1) strides in and needs ItemSize bytes, and a stride below
		// the item size counts as the item size: 3 items of 12 bytes with stride 16 from offset 0
		// need 16*2+12 = 44 bytes.
		return Offset + (Count - 1) * FMath::Max(Stride, ItemSize) + ItemSize <= Views[(int32)View].Length;
	}

	// The sparse part of accessor Index: indices and values within their views, every index
	// naming one of the accessor's Count elements.
	void CheckSparse(const FGltfJson& Sparse, int64 Index, int64 Count, int64 ElementSize, const TArray<FBufferView>& Views, FGltfBuffers& Buffers, FGltfReader& Reader)
	{
		// The sparse count may not be more than the accessor's own count.
		const int64 SparseCount = Reader.Integer(Sparse, "count", -1, Count, TEXT("sparse accessor"), Index);
		const FGltfJson* Indices = Reader.Member(Sparse, "indices");
		const FGltfJson* Values = Reader.Member(Sparse, "values");
		if (!Reader.Error.IsEmpty()) { return; }
		if (SparseCount < 1 || !Indices || !Values) { Reader.Fail(FString::Printf(TEXT("sparse accessor %lld lacks its count, indices or values"), (long long)Index)); return; }
		const int64 IndexView = Reader.Integer(*Indices, "bufferView", -1, MaxCount, TEXT("sparse accessor"), Index);
		const int64 IndexOffset = Reader.Integer(*Indices, "byteOffset", 0, MaxCount, TEXT("sparse accessor"), Index);
		const int64 IndexType = Reader.Integer(*Indices, "componentType", -1, MaxCount, TEXT("sparse accessor"), Index);
		// Only the three unsigned component types are allowed for indices; any other gives size 0
		// and fails below.
		const int64 IndexSize = IndexType == 5121 || IndexType == 5123 || IndexType == 5125 ? ComponentSize(IndexType) : 0;
		const int64 ValueView = Reader.Integer(*Values, "bufferView", -1, MaxCount, TEXT("sparse accessor"), Index);
		const int64 ValueOffset = Reader.Integer(*Values, "byteOffset", 0, MaxCount, TEXT("sparse accessor"), Index);
		if (!Reader.Error.IsEmpty()) { return; }
		// Values hold whole elements packed without a stride.
		if (IndexSize == 0 || !FitsInView(Views, IndexView, IndexOffset, SparseCount, IndexSize, IndexSize)
			|| !FitsInView(Views, ValueView, ValueOffset, SparseCount, ElementSize, ElementSize))
		{
			Reader.Fail(FString::Printf(TEXT("sparse accessor %lld: its indices or values do not lie within their buffer views"), (long long)Index));
			return;
		}
		const FBufferView& View = Views[(int32)IndexView];
		int64 BufferSize = 0;
		// The indices are actually read here, which may load an external buffer file.
		const uint8* Bytes = Buffers.GetBytes((int32)View.Buffer, BufferSize);
		const int64 First = View.Offset + IndexOffset;
		// Checked against the bytes actually obtained, since GetBytes can return fewer than the
		// declared length, or none.
		if (!Bytes || First + SparseCount * IndexSize > BufferSize)
		{
			Reader.Fail(FString::Printf(TEXT("sparse accessor %lld: its indices cannot be read"), (long long)Index));
			return;
		}
		for (int64 Item = 0; Item < SparseCount; ++Item)
		{
			const uint8* At = Bytes + First + Item * IndexSize;
			const uint32 Element = IndexSize == 1 ? At[0] : IndexSize == 2 ? (uint32)(At[0] | (At[1] << 8)) : ReadUint32(At);
			// Every sparse index must name an element below Count: with Count 4, an index of 4
			// fails.
			if (Element >= Count)
			{
				Reader.Fail(FString::Printf(TEXT("sparse accessor %lld names element %u of %lld"), (long long)Index, Element, (long long)Count));
				return;
			}
		}
	}

	// What the triangle count needs of an accessor that passed the checks.
	struct FAccessor
	{
		int64 View = -1;
		int64 Offset = 0;
		int64 Count = 0;
		int64 ComponentSize = 0;
		int64 ElementSize = 0;
		// Sparse accessors are kept, but their indices are not read for the triangle count.
		bool bSparse = false;
	};

	void CheckAccessors(const FGltfJson& Root, const TArray<FBufferView>& Views, FGltfBuffers& Buffers, FGltfReader& Reader, TArray<FAccessor>& OutAccessors)
	{
		const FGltfJson& Accessors = Reader.Array(Root, "accessors");
		for (int64 Index = 0; Index < (int64)Accessors.size() && Reader.Error.IsEmpty(); ++Index)
		{
			const FGltfJson* Accessor = Reader.Object(Accessors[Index], TEXT("accessor"), Index);
			if (!Accessor) { return; }
			const auto Type = Accessor->find("type");
			// A missing or non-text type gives 0 components, which is refused below.
			const int64 Components = Type != Accessor->end() && Type->is_string() ? ComponentCount(Type->get<std::string>()) : 0;
			const int64 Size = ComponentSize(Reader.Integer(*Accessor, "componentType", -1, MaxCount, TEXT("accessor"), Index));
			const int64 Count = Reader.Integer(*Accessor, "count", -1, MaxCount, TEXT("accessor"), Index);
			const int64 View = Reader.Integer(*Accessor, "bufferView", -1, MaxCount, TEXT("accessor"), Index);
			const int64 Offset = Reader.Integer(*Accessor, "byteOffset", 0, MaxCount, TEXT("accessor"), Index);
			const FGltfJson* Sparse = Reader.Member(*Accessor, "sparse");
			if (!Reader.Error.IsEmpty()) { return; }
			// Both factors are bounded, with at most 16 components of 4 bytes and a count up to
			// MaxCount, so the product stays within int64.
			const int64 ElementSize = Components * Size;
			if (ElementSize == 0 || Count < 1) { Reader.Fail(FString::Printf(TEXT("accessor %lld has no type, component type or count"), (long long)Index)); return; }
			// An accessor without a buffer view has no data in the file, so its declared size is
			// capped by MaxUnbackedAccessorBytes.
			if (View < 0 && Count * ElementSize > GltfFileCheck::MaxUnbackedAccessorBytes)
			{
				Reader.Fail(FString::Printf(TEXT("accessor %lld declares %lld bytes without data"), (long long)Index, (long long)(Count * ElementSize)));
				return;
			}
			// The view's stride spaces the elements; a view index past the list fails inside
			// FitsInView.
			if (View >= 0 && !FitsInView(Views, View, Offset, Count, ElementSize, View < Views.Num() ? Views[(int32)View].Stride : 0))
			{
				Reader.Fail(FString::Printf(TEXT("accessor %lld does not lie within its buffer view"), (long long)Index));
				return;
			}
			if (Sparse) { CheckSparse(*Sparse, Index, Count, ElementSize, Views, Buffers, Reader); }
			// The accessor is added even when CheckSparse failed; the loop and CheckFile then stop
			// on the recorded error.
			OutAccessors.Add({ View, Offset, Count, Size, ElementSize, Sparse != nullptr });
		}
	}

	// The vertex numbers an index accessor holds, or none when they cannot be read here (an
	// accessor without a buffer view or with sparse values, or of a type indices cannot have).
	TArray<uint32> ReadIndices(const FAccessor& Accessor, const TArray<FBufferView>& Views, FGltfBuffers& Buffers)
	{
		TArray<uint32> Indices;
		// Only scalar accessors are read, since ElementSize equals ComponentSize only for SCALAR.
		if (Accessor.View < 0 || Accessor.bSparse || Accessor.ElementSize != Accessor.ComponentSize) { return Indices; }
		const FBufferView& View = Views[(int32)Accessor.View];
		int64 BufferSize = 0;
		const uint8* Bytes = Buffers.GetBytes((int32)View.Buffer, BufferSize);
		const int64 Stride = FMath::Max(View.Stride, Accessor.ElementSize);
		const int64 First = View.Offset + Accessor.Offset;
		// When the bytes obtained fall short, reading is skipped rather than failed.
		if (!Bytes || First + (Accessor.Count - 1) * Stride + Accessor.ElementSize > BufferSize) { return Indices; }
		Indices.Reserve((int32)FMath::Min<int64>(Accessor.Count, MAX_int32));
		// At most MAX_int32 indices are read, the limit of a TArray.
		for (int64 Item = 0; Item < Accessor.Count && Item < MAX_int32; ++Item)
		{
			const uint8* At = Bytes + First + Item * Stride;
			Indices.Add(Accessor.ComponentSize == 1 ? At[0] : Accessor.ComponentSize == 2 ? (uint32)(At[0] | (At[1] << 8)) : ReadUint32(At));
		}
		return Indices;
	}

	// The triangles of one primitive (a list, strip or fan) that name a vertex it does not have.
	int64 CountPrimitiveTrianglesNamingMissingVertices(int64 Mode, const TArray<uint32>& Indices, int64 VertexCount)
	{
		const auto Missing = [&Indices, VertexCount](int64 A, int64 B, int64 C)
		{
			return Indices[(int32)A] >= VertexCount || Indices[(int32)B] >= VertexCount || Indices[(int32)C] >= VertexCount;
		};
		int64 Count = 0;
		const int64 Num = Indices.Num();
		// A list uses disjoint triples: 7 indices give triangles 0-1-2 and 3-4-5, and the last
		// index is unused.
		if (Mode == 4) { for (int64 First = 0; First + 2 < Num; First += 3) { Count += Missing(First, First + 1, First + 2); } }
		// A strip starts a triangle at every index: 5 indices give 0-1-2, 1-2-3 and 2-3-4.
		if (Mode == 5) { for (int64 First = 0; First + 2 < Num; ++First) { Count += Missing(First, First + 1, First + 2); } }
		// A fan shares index 0: 5 indices give 0-1-2, 0-2-3 and 0-3-4. Any other mode counts no
		// triangles, and an empty index list gives 0.
		if (Mode == 6) { for (int64 First = 1; First + 1 < Num; ++First) { Count += Missing(0, First, First + 1); } }
		return Count;
	}

	// The triangles that name a vertex their primitive does not have, which Assimp leaves out
	// without a word: once for each node that places the mesh.
	int64 CountTrianglesNamingMissingVertices(const FGltfJson& Root, const TArray<FAccessor>& Accessors, const TArray<FBufferView>& Views, FGltfBuffers& Buffers)
	{
		// The raw JSON is read without FGltfReader, so malformed structure here only skips a mesh
		// or primitive and never fails the check.
		const FGltfJson& Meshes = Root.contains("meshes") && Root["meshes"].is_array() ? Root["meshes"] : FGltfJson::array();
		TArray<int64> Placements;
		Placements.Init(0, (int32)FMath::Min<size_t>(Meshes.size(), MAX_int32));
		if (Root.contains("nodes") && Root["nodes"].is_array())
		{
			for (const FGltfJson& Node : Root["nodes"])
			{
				const auto Mesh = Node.is_object() ? Node.find("mesh") : Node.end();
				// Counts how many nodes place each mesh; malformed or out-of-range mesh references
				// are ignored.
				if (Mesh != Node.end() && Mesh->is_number_unsigned() && Mesh->get<uint64>() < (uint64)Placements.Num()) { ++Placements[(int32)Mesh->get<uint64>()]; }
			}
		}
		int64 Count = 0;
		for (int32 MeshIndex = 0; MeshIndex < Placements.Num(); ++MeshIndex)
		{
			const FGltfJson& Mesh = Meshes[MeshIndex];
			// Meshes that no node places add nothing.
			if (Placements[MeshIndex] == 0 || !Mesh.is_object() || !Mesh.contains("primitives") || !Mesh["primitives"].is_array()) { continue; }
			for (const FGltfJson& Primitive : Mesh["primitives"])
			{
				if (!Primitive.is_object()) { continue; }
				// The mode defaults to 4, the list walk.
				const int64 Mode = Primitive.contains("mode") && Primitive["mode"].is_number_unsigned() ? (int64)Primitive["mode"].get<uint64>() : 4;
				const auto Indices = Primitive.find("indices");
				const auto Attributes = Primitive.find("attributes");
				// Primitives without an index accessor are skipped, so geometry without indices is
				// never counted.
				if (Indices == Primitive.end() || !Indices->is_number_unsigned() || Attributes == Primitive.end() || !Attributes->is_object()) { continue; }
				const auto Position = Attributes->find("POSITION");
				if (Position == Attributes->end() || !Position->is_number_unsigned()) { continue; }
				const uint64 IndexAccessor = Indices->get<uint64>();
				const uint64 PositionAccessor = Position->get<uint64>();
				if (IndexAccessor >= (uint64)Accessors.Num() || PositionAccessor >= (uint64)Accessors.Num()) { continue; }
				const TArray<uint32> Read = ReadIndices(Accessors[(int32)IndexAccessor], Views, Buffers);
				// Each bad triangle counts once per placement: a mesh placed by 3 nodes with 2 bad
				// triangles adds 6.
				Count += Placements[MeshIndex] * CountPrimitiveTrianglesNamingMissingVertices(Mode, Read, Accessors[(int32)PositionAccessor].Count);
			}
		}
		return Count;
	}

	bool CheckVersion(const FGltfJson& Root, FString& OutError)
	{
		const auto Asset = Root.find("asset");
		bool bVersion2 = false;
		if (Asset != Root.end() && Asset->is_object())
		{
			const auto Version = Asset->find("version");
			// Any version text starting with "2." passes, e.g. 2.0 or 2.1.
			bVersion2 = Version != Asset->end() && Version->is_string() && Version->get<std::string>().rfind("2.", 0) == 0;
		}
		if (!bVersion2) { OutError = TEXT("only glTF 2.0 files are read"); }
		return bVersion2;
	}
}

bool GltfFileCheck::CheckFile(const uint8* Data, int64 Size, bool bBinary, const FString& Folder, int32& OutTrianglesNamingMissingVertices, FString& OutError)
{
	OutTrianglesNamingMissingVertices = 0;
	FGltfParts Parts;
	// A binary file must split cleanly before anything else; its header version is checked there
	// and the JSON version is checked below.
	if (bBinary && !SplitGlb(Data, Size, Parts, OutError)) { return false; }
	if (!bBinary)
	{
		// A text file is all JSON and has no binary chunk, so its buffer 0 needs a uri.
		Parts.Json = Data;
		Parts.JsonSize = Size;
	}
	FGltfJson Root;
	if (!ParseJson(Parts, Root, OutError) || !CheckVersion(Root, OutError)) { return false; }
	FGltfReader Reader;
	FGltfBuffers Buffers(Parts, Folder);
	TArray<FBufferView> Views;
	TArray<FAccessor> Accessors;
	// Each stage runs only if the one before succeeded, and the reader's first error becomes
	// OutError.
	if (Buffers.Read(Root, Reader) && ReadBufferViews(Root, Buffers, Reader, Views)) { CheckAccessors(Root, Views, Buffers, Reader, Accessors); }
	OutError = Reader.Error;
	if (!OutError.IsEmpty()) { return false; }
	// The count is clamped to MAX_int32 to fit the int32 output; it stays 0 when any check fails.
	OutTrianglesNamingMissingVertices = (int32)FMath::Min<int64>(CountTrianglesNamingMissingVertices(Root, Accessors, Views, Buffers), MAX_int32);
	return true;
}
