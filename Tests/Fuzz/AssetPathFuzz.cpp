// Feeds arbitrary text, as scripts pass asset paths, to what reads it: the reference reader, the
// object system's lookup and load by path, and the editor asset library's reading calls, with one
// package of the project in memory ("/Game/Fuzz/Kept", holding the asset "Kept" with its
// subobject "Inner", and the assets "It's" and "Odd'Name'", whose names hold quotes).
//
// What must hold: the reference reader gives the text back, or the path between the text's first
// quote and its last character, quotes included; what the lookup finds bears the path it was given
// (the text, or the path inside the reference); the library finds an asset exactly when it loads
// one (in a package in memory), and only at the path it was given, or at its package's name.
#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "EditorAssetLibrary.h"
#include "Engine/Blueprint.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	void Check(bool bHolds, const char* What, const FString& Text)
	{
		if (!bHolds)
		{
			std::fprintf(stderr, "AssetPathFuzz: %s: %s\n", What, *Text);
			std::abort();
		}
	}

	// The reference reader's answer is the text itself or what stands between its quotes.
	void CheckReference(const FString& Text, const FString& Path)
	{
		if (Path.Len() == Text.Len())
		{
			Check(Path.Equals(Text, ESearchCase::CaseSensitive), "a text not taken as a reference came back changed", Text);
			return;
		}
		int32 Quote = INDEX_NONE;
		Check(Text.FindChar('\'', Quote) && Text.EndsWith(TEXT("'")), "a reference without its quotes", Text);
		Check(Text.Mid(Quote + 1, Text.Len() - Quote - 2).Equals(Path, ESearchCase::CaseSensitive), "a reference gave another path than the one in its quotes", Text);
	}

	// A path with its delimiters alike: the lookup takes "." and ":" for one another.
	FString Delimited(const FString& Path)
	{
		return Path.Replace(TEXT(":"), TEXT("."));
	}

	// What a lookup or load by the text finds bears the text's path, the path inside the
	// reference, or, for a package name, the name of the package's main asset.
	void CheckFound(const UObject* Found, const FString& Text, const FString& Path, const char* What)
	{
		if (!Found) { return; }
		const FString FoundPath = Delimited(Found->GetPathName());
		Check(FoundPath == Delimited(Text) || FoundPath == Delimited(Path) || FoundPath == Delimited(Path + TEXT(".") + FPackageName::GetShortName(Path)), What, Text);
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	GLog->EnableBacklog(false);
	// The asset registry's module loads now (and the module manager with it) and unloads at
	// exit, as in the editor.
	IAssetRegistry& Registry = FAssetRegistryModule::GetRegistry();
	std::atexit([] { FModuleManager::Get().UnloadModulesAtShutdown(); });
	UPackage* Package = CreatePackage(TEXT("/Game/Fuzz/Kept"));
	Package->AddToRoot();
	UBlueprint* Kept = NewObject<UBlueprint>(Package, TEXT("Kept"), RF_Public | RF_Standalone);
	NewObject<UBlueprint>(Kept, TEXT("Inner"), RF_Public);
	Registry.AssetCreated(Kept);
	for (const TCHAR* Name : { TEXT("It's"), TEXT("Odd'Name'") })
	{
		Registry.AssetCreated(NewObject<UBlueprint>(Package, Name, RF_Public | RF_Standalone));
	}
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	const FString Text((int32)Size, reinterpret_cast<const char*>(Bytes));
	// Names end at a NUL character wherever they are read as C strings.
	if (FCString::Strlen(*Text) != Text.Len()) { return 0; }
	const FString Path = FPackageName::ExportTextPathToObjectPath(Text);
	CheckReference(Text, Path);
	CheckFound(StaticFindObject(UObject::StaticClass(), nullptr, *Text), Text, Path, "the lookup found an object at another path");
	CheckFound(StaticLoadObject(UObject::StaticClass(), nullptr, *Text), Text, Path, "the load found an object at another path");

	const UObject* Loaded = UEditorAssetLibrary::LoadAsset(Text);
	Check(!Loaded || Delimited(Loaded->GetPathName()) == Delimited(Path) || Loaded->GetOutermost()->GetName() == Path, "the library took an asset at another path", Text);
	Check(!Loaded || Loaded->GetOuter() == Loaded->GetOutermost(), "the library took a subobject for an asset", Text);
	// A package in memory has every asset it holds at hand (one on disk may be a damaged file the
	// registry lists and no load reads).
	if (FindPackage(nullptr, *FPackageName::ObjectPathToPackageName(Path)))
	{
		Check(UEditorAssetLibrary::DoesAssetExist(Text) == (Loaded != nullptr), "the library finds an asset it does not load, or loads one it does not find", Text);
	}
	return 0;
}
