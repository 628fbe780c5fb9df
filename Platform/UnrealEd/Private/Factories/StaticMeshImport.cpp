#include "Factories/StaticMeshImport.h"
#include "Factories/AssetImport.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Engine/StaticMesh.h"
#include "Factories/FbxStaticMeshImportData.h"
#include "GltfFileCheck.h"
#include "HAL/FileManager.h"
#include "IMeshFileReaderModule.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include <cmath>
#include <cstdlib>
#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogStaticMeshImport, Log, All);

namespace
{
	// The formats the importer reads, and whether the FBX importer records the import.
	struct FMeshFormat
	{
		const TCHAR* Extension;
		bool bFbxImporter;
		// Files in meters are scaled to the engine's centimetres.
		double Scale;
		// Read by the importer's own OBJ reader rather than Assimp, whose OBJ loader crashes on
		// some malformed files.
		bool bOwnObjReader;
		// Checked as glTF before Assimp reads it, and whether as the binary form.
		bool bGltf;
		bool bBinary;
	};

	constexpr FMeshFormat MeshFormats[] = {
		{ TEXT("fbx"), true, 1.0, false, false, false },
		{ TEXT("obj"), true, 1.0, true, false, false },
		{ TEXT("gltf"), false, 100.0, false, true, false },
		{ TEXT("glb"), false, 100.0, false, true, true },
	};

	const FMeshFormat* FindFormat(const FString& Extension)
	{
		for (const FMeshFormat& Format : MeshFormats)
		{
			if (Extension.Equals(Format.Extension, ESearchCase::IgnoreCase)) { return &Format; }
		}
		return nullptr;
	}

	// A file position in the engine's axes: the file's right-handed Y-up becomes the engine's
	// left-handed Z-up by swapping Y and Z, which keeps the engine's front faces.
	FVector ToEngineAxes(double X, double Y, double Z, double Scale)
	{
		return FVector(X, Z, Y) * Scale;
	}

	// A position as a map key; positions that compare equal give equal keys (0 and -0 alike).
	struct FPositionKey
	{
		FVector Position;
		bool operator==(const FPositionKey& Other) const { return Position == Other.Position; }
	};

	uint32 GetTypeHash(const FPositionKey& Key)
	{
		return HashCombine(HashCombine(::GetTypeHash(Key.Position.X), ::GetTypeHash(Key.Position.Y)), ::GetTypeHash(Key.Position.Z));
	}

	// Whether a static mesh, which holds its positions as floats, can hold the number: NaN,
	// infinities and numbers that become infinite as a float (such as 1e39, finite only as a
	// double, or a float file position scaled to centimetres) are not positions. A float rounds
	// to the nearest, so everything below the largest float plus half its last step (2^128 - 2^103)
	// is one: 3.4028235e38, a little past the largest float, rounds to it.
	bool IsFloatNumber(double Value)
	{
		return std::fabs(Value) < 0x1.ffffffp127;
	}

	// Fills an imported file from the vertices and triangles a reader finds, numbered as the
	// file numbers them. A vertex without a finite position a float can hold is left out, and so
	// is every triangle that names it or a vertex the file does not have; such triangles are
	// counted. Welding makes vertices of one position one vertex, for readers whose meshes repeat
	// them.
	class FMeshFileBuilder
	{
	public:
		FMeshFileBuilder(StaticMeshImport::FImportedMeshFile& InFile, bool bInWeld) : File(InFile), bWeld(bInWeld) {}

		int32 GetFileVertexCount() const { return DescriptionVertexOf.Num(); }

		void AddVertex(const FVector& Position)
		{
			const bool bFinite = IsFloatNumber(Position.X) && IsFloatNumber(Position.Y) && IsFloatNumber(Position.Z);
			if (!bFinite) { DescriptionVertexOf.Add(INDEX_NONE); return; }
			if (!bWeld) { DescriptionVertexOf.Add(File.Description.AddVertex(Position)); return; }
			const FPositionKey Key{ Position };
			const int32* Welded = VertexAt.Find(Key);
			DescriptionVertexOf.Add(Welded ? *Welded : VertexAt.Add(Key, File.Description.AddVertex(Position)));
		}

		// The polygon group of a material, made when the material is first used.
		template <typename KeyType>
		int32 GroupOf(TMap<KeyType, int32>& Groups, const KeyType& Key, FName Material)
		{
			if (const int32* Known = Groups.Find(Key)) { return *Known; }
			return Groups.Add(Key, File.Description.CreatePolygonGroup(Material));
		}

		void AddTriangle(int32 Group, int64 A, int64 B, int64 C)
		{
			const int32 Corners[] = { DescriptionVertex(A), DescriptionVertex(B), DescriptionVertex(C) };
			if (Corners[0] == INDEX_NONE || Corners[1] == INDEX_NONE || Corners[2] == INDEX_NONE)
			{
				++File.DroppedTriangles;
				return;
			}
			File.Description.CreateTriangle(Group, Corners[0], Corners[1], Corners[2]);
		}

		// Names the sections after their materials; false with the reason when no triangle
		// covers an area.
		bool Finish(FString& OutError)
		{
			const FMeshDescription& Description = File.Description;
			bool bHasArea = false;
			for (int32 Triangle = 0; Triangle < Description.GetPolygonCount() && !bHasArea; ++Triangle)
			{
				bHasArea = !Description.IsTriangleDegenerate(Triangle);
			}
			if (!bHasArea)
			{
				OutError = File.DroppedTriangles > 0
					? FString::Printf(TEXT("the file holds no usable triangles (%d left out for naming vertices it does not have or vertices without a finite position)"), File.DroppedTriangles)
					: Description.GetPolygonCount() > 0 ? FString(TEXT("every triangle of the file is degenerate")) : FString(TEXT("the file holds no triangles"));
				return false;
			}
			File.MaterialNames = Description.PolygonGroupMaterialSlotNames;
			File.SectionMaterialNames = Description.PolygonGroupMaterialSlotNames;
			return true;
		}

	private:
		int32 DescriptionVertex(int64 FileVertex) const
		{
			return FileVertex >= 0 && FileVertex < DescriptionVertexOf.Num() ? DescriptionVertexOf[(int32)FileVertex] : INDEX_NONE;
		}

		StaticMeshImport::FImportedMeshFile& File;
		bool bWeld;
		TArray<int32> DescriptionVertexOf;
		TMap<FPositionKey, int32> VertexAt;
	};

	// The triangles of every mesh of the file's scene, one polygon group per material in the order
	// the meshes first use it.
	bool ConvertScene(const FMeshFileScene& Scene, const FMeshFormat& Format, StaticMeshImport::FImportedMeshFile& OutFile, FString& OutError)
	{
		FMeshFileBuilder Builder(OutFile, true);
		TMap<uint32, int32> GroupOfMaterial;
		for (const FMeshFileScene::FMesh& Mesh : Scene.Meshes)
		{
			const int32 Group = Builder.GroupOf(GroupOfMaterial, Mesh.MaterialIndex, Mesh.MaterialName);
			const int64 FirstVertex = Builder.GetFileVertexCount();
			for (const FVector3f& P : Mesh.Positions) { Builder.AddVertex(ToEngineAxes(P.X, P.Y, P.Z, Format.Scale)); }
			for (int32 Corner = 0; Corner + 2 < Mesh.TriangleCorners.Num(); Corner += 3)
			{
				Builder.AddTriangle(Group, FirstVertex + Mesh.TriangleCorners[Corner], FirstVertex + Mesh.TriangleCorners[Corner + 1], FirstVertex + Mesh.TriangleCorners[Corner + 2]);
			}
		}
		return Builder.Finish(OutError);
	}

	// A whole word as a number (exponents, infinities, NaN and numbers past the float range
	// allowed: the vertex then has no finite position).
	bool ParseNumber(const FString& Word, double& OutValue)
	{
		char* End = nullptr;
		OutValue = std::strtod(*Word, &End);
		return End && End != *Word && *End == '\0';
	}

	// One vertex reference of an OBJ face ("7", "7/2", "7//3", "-1/2/3"): the position index,
	// 0-based, counting back from the vertices read so far when negative. False when it is not a
	// number; a number naming no vertex gives an index outside them.
	bool ParseObjCorner(const FString& Token, int32 VertexCount, int64& OutVertex)
	{
		int32 Slash = INDEX_NONE;
		const FString Index = Token.FindChar('/', Slash) ? Token.Left(Slash) : Token;
		const FString Digits = Index.StartsWith(TEXT("-")) ? Index.Mid(1) : Index;
		if (Digits.IsEmpty() || Digits.Len() > 12 || !Digits.IsNumeric() || Digits.Contains(TEXT(".")) || Digits.Contains(TEXT("-"))) { return false; }
		const int64 Value = FCString::Atoi64(*Index);
		OutVertex = Value > 0 ? Value - 1 : Value < 0 ? VertexCount + Value : INDEX_NONE;
		return true;
	}

	// Reads the vertices and faces of an OBJ text (faces fanned into triangles), one polygon group
	// per material in the order faces first use it; other statements are skipped.
	bool ReadObjText(const FString& Text, const FMeshFormat& Format, StaticMeshImport::FImportedMeshFile& OutFile, FString& OutError)
	{
		FMeshFileBuilder Builder(OutFile, false);
		TMap<FName, int32> GroupOfMaterial;
		FName Material(TEXT("DefaultMaterial"));
		TArray<FString> Lines;
		Text.ParseIntoArrayLines(Lines, true);
		for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
		{
			TArray<FString> Words;
			Lines[LineIndex].Replace(TEXT("\t"), TEXT(" ")).ParseIntoArray(Words, TEXT(" "), true);
			if (Words.Num() == 0) { continue; }
			if (Words[0] == TEXT("v"))
			{
				double X = 0.0, Y = 0.0, Z = 0.0;
				if (Words.Num() < 4 || !ParseNumber(Words[1], X) || !ParseNumber(Words[2], Y) || !ParseNumber(Words[3], Z))
				{
					OutError = FString::Printf(TEXT("line %d: a vertex needs three numbers"), LineIndex + 1);
					return false;
				}
				Builder.AddVertex(ToEngineAxes(X, Y, Z, Format.Scale));
			}
			else if (Words[0] == TEXT("usemtl") && Words.Num() > 1)
			{
				Material = FName(*Words[1]);
			}
			else if (Words[0] == TEXT("f"))
			{
				TArray<int64> Corners;
				for (int32 Word = 1; Word < Words.Num(); ++Word)
				{
					int64 Vertex = INDEX_NONE;
					if (!ParseObjCorner(Words[Word], Builder.GetFileVertexCount(), Vertex))
					{
						OutError = FString::Printf(TEXT("line %d: \"%s\" is not a vertex number"), LineIndex + 1, *Words[Word]);
						return false;
					}
					Corners.Add(Vertex);
				}
				if (Corners.Num() < 3) { continue; }
				const int32 Group = Builder.GroupOf(GroupOfMaterial, Material, Material);
				for (int32 Corner = 1; Corner + 1 < Corners.Num(); ++Corner)
				{
					Builder.AddTriangle(Group, Corners[0], Corners[Corner], Corners[Corner + 1]);
				}
			}
		}
		return Builder.Finish(OutError);
	}

	bool ReadMeshFileFromDisk(const FString& Filename, const FMeshFormat& Format, StaticMeshImport::FImportedMeshFile& OutFile, FString& OutError)
	{
		if (Format.bOwnObjReader)
		{
			FString Text;
			if (!FFileHelper::LoadFileToString(Text, *Filename)) { OutError = TEXT("the file cannot be read"); return false; }
			return ReadObjText(Text, Format, OutFile, OutError);
		}
		if (Format.bGltf)
		{
			TArray<uint8> Bytes;
			if (!FFileHelper::LoadFileToArray(Bytes, *Filename)) { OutError = TEXT("the file cannot be read"); return false; }
			if (!GltfFileCheck::CheckFile(Bytes.GetData(), Bytes.Num(), Format.bBinary, FPaths::GetPath(Filename), OutFile.DroppedTriangles, OutError)) { return false; }
		}
		FMeshFileScene Scene;
		return IMeshFileReaderModule::Get().ReadFile(Filename, Format.Extension, Scene, OutError) && ConvertScene(Scene, Format, OutFile, OutError);
	}

	// The import record: the FBX importer's for FBX and OBJ files, the plain one otherwise.
	UAssetImportData* MakeImportData(UStaticMesh* Mesh, const FMeshFormat& Format, const StaticMeshImport::FImportedMeshFile& File, const FString& Filename)
	{
		UAssetImportData* ImportData = nullptr;
		if (Format.bFbxImporter)
		{
			UFbxStaticMeshImportData* FbxData = NewObject<UFbxStaticMeshImportData>(Mesh, NAME_None, RF_Public);
			FbxData->ImportMaterialOriginalNameData = File.MaterialNames;
			FbxData->ImportMeshLodData.AddDefaulted_GetRef().SectionOriginalMaterialName = File.SectionMaterialNames;
			ImportData = FbxData;
		}
		else
		{
			ImportData = NewObject<UAssetImportData>(Mesh, NAME_None, RF_Public);
		}
		ImportData->Update(FPaths::ConvertRelativePathToFull(Filename));
		return ImportData;
	}

	// A valid object name from a file's base name: characters other than letters, digits and _ become _.
	FString SanitizeAssetName(const FString& Name)
	{
		FString Result = Name;
		for (int32 Index = 0; Index < Result.Len(); ++Index)
		{
			const TCHAR Character = Result[Index];
			const bool bKeep = (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9') || Character == '_';
			if (!bKeep) { Result[Index] = '_'; }
		}
		return Result;
	}

	// The mesh to import into: a new one, or the existing one when replacing is allowed.
	UStaticMesh* FindOrMakeMesh(const FString& PackageName, const FString& AssetName, bool bReplaceExisting, bool& bOutIsNew)
	{
		UPackage* Package = FindPackage(nullptr, *PackageName);
		if (!Package && FPackageName::DoesPackageExist(PackageName)) { Package = LoadPackage(nullptr, *PackageName, 0); }
		UObject* Existing = Package ? StaticFindObject(UObject::StaticClass(), Package, *AssetName) : nullptr;
		bOutIsNew = Existing == nullptr;
		if (Existing)
		{
			UStaticMesh* ExistingMesh = Cast<UStaticMesh>(Existing);
			if (!bReplaceExisting || !ExistingMesh)
			{
				UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s.%s: an asset of that name exists and is not replaced"), *PackageName, *AssetName);
				return nullptr;
			}
			return ExistingMesh;
		}
		if (!Package) { Package = CreatePackage(*PackageName); }
		return NewObject<UStaticMesh>(Package, FName(*AssetName), RF_Public | RF_Standalone);
	}
}

bool StaticMeshImport::IsMeshFileExtension(const FString& Extension)
{
	return FindFormat(Extension) != nullptr;
}

bool StaticMeshImport::IsFbxImporterExtension(const FString& Extension)
{
	const FMeshFormat* Format = FindFormat(Extension);
	return Format && Format->bFbxImporter;
}

bool StaticMeshImport::ReadMeshFile(const uint8* Data, int64 Size, const FString& Extension, FImportedMeshFile& OutFile, FString& OutError)
{
	const FMeshFormat* Format = FindFormat(Extension);
	if (!Format) { OutError = FString::Printf(TEXT("\"%s\" files are not mesh files"), *Extension); return false; }
	if (!Data || Size <= 0) { OutError = TEXT("the file is empty"); return false; }
	if (Format->bOwnObjReader)
	{
		if (Size > MAX_int32) { OutError = TEXT("the file is too large"); return false; }
		FString Text;
		FFileHelper::BufferToString(Text, Data, (int32)Size);
		return ReadObjText(Text, *Format, OutFile, OutError);
	}
	if (Format->bGltf && !GltfFileCheck::CheckFile(Data, Size, Format->bBinary, FString(), OutFile.DroppedTriangles, OutError)) { return false; }
	FMeshFileScene Scene;
	return IMeshFileReaderModule::Get().ReadMemory(Data, Size, Format->Extension, Scene, OutError) && ConvertScene(Scene, *Format, OutFile, OutError);
}

UStaticMesh* StaticMeshImport::ImportStaticMesh(const FString& Filename, const FString& PackagePath, const FString& AssetName, bool bReplaceExisting)
{
	const FMeshFormat* Format = FindFormat(FPaths::GetExtension(Filename));
	if (!Format)
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s: it is not a mesh file (FBX, OBJ or glTF)"), *Filename);
		return nullptr;
	}
	if (!FPaths::FileExists(Filename) || IFileManager::Get().FileSize(*Filename) <= 0)
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s: the file is missing or empty"), *Filename);
		return nullptr;
	}
	const FString Name = AssetName.IsEmpty() ? SanitizeAssetName(FPaths::GetBaseFilename(Filename)) : AssetName;
	const FString PackageName = PackagePath / Name;
	FString Reason;
	if (!AssetImport::CanImportAs(Name, PackageName, Reason))
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s as %s: %s"), *Filename, *PackageName, *Reason);
		return nullptr;
	}
	FImportedMeshFile File;
	FString Error;
	if (!ReadMeshFileFromDisk(Filename, *Format, File, Error))
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Cannot import %s: %s"), *Filename, *Error);
		return nullptr;
	}
	if (File.DroppedTriangles > 0)
	{
		UE_LOG(LogStaticMeshImport, Warning, TEXT("Imported %s without %d of its triangles: they name vertices the file does not have or vertices without a finite position"),
			*Filename, File.DroppedTriangles);
	}
	bool bIsNew = false;
	UStaticMesh* Mesh = FindOrMakeMesh(PackageName, Name, bReplaceExisting, bIsNew);
	if (!Mesh) { return nullptr; }
	Mesh->SetNumSourceModels(0);
	Mesh->AddSourceModel();
	Mesh->CreateMeshDescription(0, MoveTemp(File.Description));
	Mesh->StaticMaterials.Empty();
	for (const FName& Material : File.MaterialNames) { Mesh->StaticMaterials.Add(FStaticMaterial(nullptr, Material, Material)); }
	Mesh->GetSectionInfoMap().Clear();
	Mesh->SetAssetImportData(MakeImportData(Mesh, *Format, File, Filename));
	Mesh->ImportVersion = 1;
	Mesh->SetLightingGuid();
	Mesh->Build();
	Mesh->MarkPackageDirty();
	if (bIsNew) { FAssetRegistryModule::GetRegistry().AssetCreated(Mesh); }
	return Mesh;
}
