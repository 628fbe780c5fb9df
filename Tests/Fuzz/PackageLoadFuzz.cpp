// Feeds arbitrary bytes to the package loader as the file of "/Game/Fuzz/Input", after the asset
// registry's scan has read the file, makes a world it holds ready as the editor does an opened
// map (when it has the levels a map needs), reads the heights of its landscapes, closes the world,
// then drops whatever it loaded from memory again.
#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "FuzzAssetPackages.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "FileHelpers.h"
#include "LandscapeInfo.h"
#include "LandscapeProxy.h"
#include "PythonInterface/PythonLandscapeLib.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
	// Heights of landscapes small enough to read within the time an input gets.
	constexpr int64 MaxReadHeights = 1 << 22;

	void ReadLandscapeHeights(UWorld& World)
	{
		for (ULevel* Level : World.GetLevels())
		{
			for (AActor* Actor : Level->Actors)
			{
				ALandscapeProxy* Proxy = Cast<ALandscapeProxy>(Actor);
				const ULandscapeInfo* Info = Proxy ? Proxy->GetLandscapeInfo() : nullptr;
				int32 MinX, MinY, MaxX, MaxY;
				if (!Info || !Info->GetLandscapeExtent(MinX, MinY, MaxX, MaxY)) { continue; }
				if (((int64)MaxX - MinX + 1) * ((int64)MaxY - MinY + 1) > MaxReadHeights) { continue; }
				TArray<int32> Heights;
				UPythonLandscapeLib::GetHeightmapData(Proxy, Heights);
			}
		}
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	GLog->EnableBacklog(false);
	IFileManager::Get().MakeDirectory(*(FPaths::ProjectContentDir() + TEXT("Fuzz")), true);
	// The asset registry's module loads now (and the module manager with it) and unloads at
	// exit, as in the editor.
	FAssetRegistryModule::GetRegistry();
	std::atexit([] { FModuleManager::Get().UnloadModulesAtShutdown(); });
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	FString Filename;
	FPackageName::TryConvertLongPackageNameToFilename(TEXT("/Game/Fuzz/Input"), Filename, FPackageName::GetAssetPackageExtension());
	FFileHelper::SaveStringToFile(FString((int32)Size, reinterpret_cast<const char*>(Bytes)), *Filename);
	FAssetRegistryModule::GetRegistry().ScanPathsSynchronous({ TEXT("/Game/Fuzz") }, true);
	UPackage* Package = LoadPackage(nullptr, TEXT("/Game/Fuzz/Input"), 0);
	if (UWorld* World = Package ? FindObject<UWorld>(Package, TEXT("Input")) : nullptr)
	{
		FString Problem;
		if (FEditorFileUtils::HasTheLevelsOfAMap(*World, Problem))
		{
			World->InitWorld();
			World->UpdateWorldComponents(false, false);
			ReadLandscapeHeights(*World);
		}
		World->DestroyWorld(false);
	}
	FuzzAssetPackages::UnloadAssetPackages();
	return 0;
}
