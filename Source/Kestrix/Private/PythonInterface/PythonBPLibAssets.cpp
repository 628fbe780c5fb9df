// The asset functions of the library: the content browser's selection and folders, registry
// queries, dependency walks, redirectors, deletion, thumbnails and asset editors.
#include "PythonInterface/PythonBPLib.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetToolsModule.h"
#include "AssetViewUtils.h"
#include "ContentBrowserModule.h"
#include "Editor.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformMisc.h"
#include "IContentBrowserSingleton.h"
#include "IImageWrapperModule.h"
#include "Kestrix.h"
#include "Misc/FileHelper.h"
#include "Misc/ObjectThumbnail.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/ObjectRedirector.h"

namespace
{
	IAssetRegistry& AssetRegistry()
	{
		return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
	}

	IContentBrowserSingleton& ContentBrowser()
	{
		return FModuleManager::LoadModuleChecked<FContentBrowserModule>(TEXT("ContentBrowser")).Get();
	}

	IAssetTools& AssetTools()
	{
		return FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools")).Get();
	}

	// A folder of the browser's project or engine content in internal form; other folders as given.
	FString ToInternalFolder(const FString& Folder)
	{
		if (Folder.StartsWith(TEXT("/All/Game/"), ESearchCase::IgnoreCase)) { return Folder.RightChop(4); }
		// The project's root itself has no slash after it.
		if (Folder.Equals(TEXT("/All/Game"), ESearchCase::IgnoreCase)) { return TEXT("/Game"); }
		if (Folder.StartsWith(TEXT("/All/EngineData/"), ESearchCase::IgnoreCase)) { return Folder.RightChop(15); }
		return Folder;
	}

	// A single path that a script handed over as the list of its characters, put together again.
	TArray<FString> RepairFolderList(const TArray<FString>& FolderPaths)
	{
		for (const FString& Folder : FolderPaths)
		{
			if (Folder.Len() > 1) { return FolderPaths; }
		}
		UE_LOG(VadadiDO, Warning, TEXT("Correct parameter: folders in fix_up_redirectors_in_folder, it's need a array, not a string."));
		return { FString::Join(FolderPaths, TEXT("")) };
	}

	bool WriteThumbnailPng(const FObjectThumbnail& Thumbnail, const FString& OutputPath)
	{
		const TSharedPtr<IImageWrapper> ImageWrapper = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper")).CreateImageWrapper(EImageFormat::PNG);
		if (!ImageWrapper.IsValid())
		{
			UE_LOG(VadadiDO, Warning, TEXT("ImageWrapper null"));
			return false;
		}
		const TArray<uint8>& Pixels = Thumbnail.GetUncompressedImageData();
		if (!ImageWrapper->SetRaw(Pixels.GetData(), Pixels.Num(), Thumbnail.GetImageWidth(), Thumbnail.GetImageHeight(), ERGBFormat::BGRA, 8)) { return false; }
		const TArray<uint8> Png = ImageWrapper->GetCompressed();
		return Png.Num() > 0 && FFileHelper::SaveArrayToFile(Png, *OutputPath, &IFileManager::Get());
	}

	// Fixes up the redirectors and deletes them. Whether every one is gone: a redirector that is
	// still there (a referencer or its own file could not be changed) makes the answer false.
	bool FixUpAndDelete(const TArray<UObjectRedirector*>& Redirectors)
	{
		AssetTools().FixupReferencers(Redirectors, true, ERedirectFixupMode::DeleteFixedUpRedirectors);
		return Redirectors.Num() > 0 && !Redirectors.ContainsByPredicate([](const UObjectRedirector* Redirector) { return !Redirector || IsValid(Redirector); });
	}

	enum class EWalkDirection
	{
		Dependencies,
		Referencers,
	};

	// The output index of every package a walk has met, by the comparison index of its name (what
	// FName equality compares), in one table of small slots (linear probing, at most half full), so
	// that the lookup each edge costs reads one slot that stays in the cache however large the
	// registry is.
	class FMetPackages
	{
	public:
		FMetPackages() { Slots.Init({}, 1 << SlotBits); }

		// The output index of a package met before, or null.
		int32* Find(FName Package)
		{
			FSlot& Slot = SlotOf(Package.GetComparisonIndex());
			return Slot.OutputIndex != Unmet ? &Slot.OutputIndex : nullptr;
		}

		void Add(FName Package, int32 OutputIndex)
		{
			if ((NumMet + 1) * 2 > Slots.Num()) { Grow(); }
			SlotOf(Package.GetComparisonIndex()) = { Package.GetComparisonIndex(), OutputIndex };
			++NumMet;
		}

	private:
		// Marks an empty slot: output indices are INDEX_NONE or more.
		static constexpr int32 Unmet = INDEX_NONE - 1;
		struct FSlot
		{
			uint32 Key = 0;
			int32 OutputIndex = Unmet;
		};

		// The slot that holds the key, or the empty slot where it goes. Fibonacci hashing spreads
		// names made one after another over the high bits, which pick the slot.
		FSlot& SlotOf(uint32 Key)
		{
			const uint32 Mask = (uint32)Slots.Num() - 1;
			uint32 Index = (Key * 2654435769u) >> (32 - SlotBits);
			while (Slots[(int32)Index].OutputIndex != Unmet && Slots[(int32)Index].Key != Key) { Index = (Index + 1) & Mask; }
			return Slots[(int32)Index];
		}

		void Grow()
		{
			TArray<FSlot> Old = MoveTemp(Slots);
			Slots.Init({}, 1 << ++SlotBits);
			for (const FSlot& Slot : Old)
			{
				if (Slot.OutputIndex != Unmet) { SlotOf(Slot.Key) = Slot; }
			}
		}

		TArray<FSlot> Slots;
		int32 SlotBits = 8;
		int32 NumMet = 0;
	};

	// Breadth-first walk from a package over the registry's dependency (or referencer) edges. Each
	// package is listed once and expanded once; a name's parent index is the output index of the
	// package that named it first (-1 for the start package, which is never listed as its own
	// parent), so indices stay right however often a package is named.
	void WalkDependencies(FName PackagePath, bool bRecursive, int32 DependencyType, EWalkDirection Direction, TArray<FString>& OutNames, TArray<int32>& OutParentIndices)
	{
		if (PackagePath.IsNone())
		{
			UE_LOG(VadadiDO, Warning, TEXT("PackagePath.IsNone."));
			return;
		}
		OutNames.Reset();
		OutParentIndices.Reset();
		const auto Category = (UE::AssetRegistry::EDependencyCategory)(DependencyType & 0xFF);
		const UE::AssetRegistry::FDependencyQuery Query;
		IAssetRegistry& Registry = AssetRegistry();
		// A listed package is queued as it is listed (when recursive); the start package is queued
		// first and holds INDEX_NONE until a package names it.
		FMetPackages OutputIndexOf;
		OutputIndexOf.Add(PackagePath, INDEX_NONE);
		TArray<TPair<FName, int32>> Queue{ { PackagePath, INDEX_NONE } };
		TArray<FName> Found;
		for (int32 Position = 0; Position < Queue.Num(); ++Position)
		{
			const TPair<FName, int32> Expanding = Queue[Position];
			Found.Reset();
			if (Direction == EWalkDirection::Dependencies) { Registry.GetDependencies(Expanding.Key, Found, Category, Query); }
			else { Registry.GetReferencers(Expanding.Key, Found, Category, Query); }
			// Each new name's text is a random read in the name table; starting them all here
			// lets them overlap instead of each stalling the loop below in turn.
			for (FName Name : Found) { FPlatformMisc::Prefetch(Name.GetDisplayNameEntry()); }
			for (FName Name : Found)
			{
				int32* Met = OutputIndexOf.Find(Name);
				if (Met && *Met != INDEX_NONE) { continue; }
				const int32 OutputIndex = OutNames.Num();
				OutNames.Add(Name.ToString());
				OutParentIndices.Add(Expanding.Value);
				if (Met) { *Met = OutputIndex; continue; }
				OutputIndexOf.Add(Name, OutputIndex);
				if (bRecursive) { Queue.Add({ Name, OutputIndex }); }
			}
		}
	}
}

TArray<FString> UPythonBPLib::GetSelectedAssetsPaths()
{
	TArray<FAssetData> Selected;
	ContentBrowser().GetSelectedAssets(Selected);
	TArray<FString> Paths;
	for (const FAssetData& Asset : Selected) { Paths.Add(Asset.PackageName.ToString()); }
	return Paths;
}

void UPythonBPLib::SetSelectedAssetsByPaths(const TArray<FString>& Paths)
{
	if (Paths.Num() > 0)
	{
		FARFilter Filter;
		for (const FString& Path : Paths) { Filter.PackageNames.Add(FName(*Path)); }
		TArray<FAssetData> Found;
		AssetRegistry().GetAssets(Filter, Found);
		ContentBrowser().SyncBrowserToAssets(Found, false, true);
		return;
	}
	if (GetSelectedAssetsPaths().Num() == 0) { return; }
	const FContentBrowserItemPath CurrentPath = ContentBrowser().GetCurrentPath();
	const FString Folder = CurrentPath.HasInternalPath() ? CurrentPath.GetInternalPathString() : FString();
	ContentBrowser().SetSelectedPaths({ Folder }, false, false);
}

TArray<FString> UPythonBPLib::GetSelectedFolder()
{
	TArray<FString> Folders;
	ContentBrowser().GetSelectedFolders(Folders);
	if (Folders.Num() == 0) { ContentBrowser().GetSelectedPathViewFolders(Folders); }
	for (FString& Folder : Folders) { Folder = ToInternalFolder(Folder); }
	return Folders;
}

void UPythonBPLib::SetSelectedFolder(const TArray<FString>& Folders)
{
	ContentBrowser().SyncBrowserToFolders(Folders, true, true);
}

void UPythonBPLib::SyncToAssets(const TArray<FAssetData>& AssetDataList, bool bAllowLockedBrowsers, bool bFocusContentBrowser)
{
	ContentBrowser().SyncBrowserToAssets(AssetDataList, bAllowLockedBrowsers, bFocusContentBrowser);
}

void UPythonBPLib::SetFolderColor(const FString& FolderPath, FLinearColor Color)
{
	AssetViewUtils::SaveColor(FolderPath, MakeShared<FLinearColor>(Color), true);
}

void UPythonBPLib::ClearFolderColor(const FString& FolderPath)
{
	AssetViewUtils::SaveColor(FolderPath, MakeShared<FLinearColor>(AssetViewUtils::GetDefaultColor()), true);
}

void UPythonBPLib::GetAssetsDataByClass(const TArray<FString>& PathsFolders, const TArray<FName>& ClassNames, TArray<FAssetData>& OutAssetDatas)
{
	FARFilter Filter;
	for (const FString& Folder : PathsFolders) { Filter.PackagePaths.Add(FName(*Folder)); }
	Filter.ClassNames.Append(ClassNames);
	Filter.bRecursivePaths = true;
	Filter.bRecursiveClasses = true;
	OutAssetDatas.Reset();
	AssetRegistry().GetAssets(Filter, OutAssetDatas);
}

void UPythonBPLib::ListAssetsByClass(const TArray<FString>& PathsFolders, const TArray<FName>& ClassNames, TArray<FName>& OutObjectPath)
{
	TArray<FAssetData> Found;
	GetAssetsDataByClass(PathsFolders, ClassNames, Found);
	OutObjectPath.Reset();
	for (const FAssetData& Asset : Found) { OutObjectPath.Add(Asset.ObjectPath); }
}

void UPythonBPLib::GetAssetsDataByPackageNames(const TArray<FString>& PackageNames, TArray<FAssetData>& OutAssetDatas)
{
	OutAssetDatas.Reset();
	for (const FString& PackageName : PackageNames)
	{
		TArray<FAssetData> Found;
		if (AssetRegistry().GetAssetsByPackageName(FName(*PackageName), Found, false)) { OutAssetDatas.Append(Found); }
		else { UE_LOG(VadadiDO, Warning, TEXT("GetAssetsByPackageName failed: %s"), *PackageName); }
	}
}

void UPythonBPLib::GetAllDeps(FName PackagePath, bool bRecursive, TArray<FString>& OutDpsWF, TArray<int32>& ParentIndexs, int32 DependencyType)
{
	WalkDependencies(PackagePath, bRecursive, DependencyType, EWalkDirection::Dependencies, OutDpsWF, ParentIndexs);
}

void UPythonBPLib::GetAllRefs(FName PackagePath, bool bRecursive, TArray<FString>& OutRefsWF, TArray<int32>& ParentIndex, int32 DependencyType)
{
	WalkDependencies(PackagePath, bRecursive, DependencyType, EWalkDirection::Referencers, OutRefsWF, ParentIndex);
}

bool UPythonBPLib::FixUpRedirectors(const TArray<UObjectRedirector*>& RedirectorObjs)
{
	return FixUpAndDelete(RedirectorObjs);
}

bool UPythonBPLib::FixUpRedirectorsInFolder(const TArray<FString>& FolderPaths, bool bAllowedToPromptToLoadAssets)
{
	// Nothing to look in: joining no characters would search every folder's redirectors.
	if (FolderPaths.Num() == 0) { return false; }
	FARFilter Filter;
	for (const FString& Folder : RepairFolderList(FolderPaths))
	{
		Filter.PackagePaths.Add(FName(*Folder));
		Filter.ClassNames.Add(TEXT("ObjectRedirector"));
	}
	Filter.bRecursivePaths = true;
	TArray<FAssetData> Found;
	AssetRegistry().GetAssets(Filter, Found);
	if (Found.Num() == 0) { return false; }
	TArray<FString> ObjectPaths;
	for (const FAssetData& Asset : Found) { ObjectPaths.Add(Asset.ObjectPath.ToString()); }
	TArray<UObject*> Loaded;
	if (!AssetViewUtils::LoadAssetsIfNeeded(ObjectPaths, Loaded, bAllowedToPromptToLoadAssets, true)) { return false; }
	TArray<UObjectRedirector*> Redirectors;
	for (UObject* Object : Loaded)
	{
		if (UObjectRedirector* Redirector = Cast<UObjectRedirector>(Object)) { Redirectors.Add(Redirector); }
	}
	return FixUpAndDelete(Redirectors);
}

UObject* UPythonBPLib::GetRedirectorsDestinationObject(UObjectRedirector* RedirectorObj)
{
	TSet<const UObject*> Passed;
	UObject* Reached = RedirectorObj;
	while (UObjectRedirector* Redirector = Cast<UObjectRedirector>(Reached))
	{
		if (Passed.Contains(Redirector))
		{
			UE_LOG(VadadiDO, Warning, TEXT("The redirector chain from %s returns to %s."), *RedirectorObj->GetPathName(), *Redirector->GetPathName());
			return nullptr;
		}
		Passed.Add(Redirector);
		Reached = Redirector->DestinationObject;
	}
	return Reached;
}

bool UPythonBPLib::DeleteAsset(const FString& AssetPathToDelete, bool bShowConfirmation)
{
	TArray<FAssetData> Assets;
	GetAssetsDataByPackageNames({ AssetPathToDelete }, Assets);
	return ObjectTools::DeleteAssets(Assets, bShowConfirmation) != 0;
}

void UPythonBPLib::SaveThumbnail(const FString& ObjectPath, const FString& OutputPath)
{
	UObject* Object = AssetRegistry().GetAssetByObjectPath(FName(*ObjectPath), false).GetAsset();
	if (!Object)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Get Object from AssetData.GetAsset(): null"));
		return;
	}
	const FObjectThumbnail* Thumbnail = ThumbnailTools::GenerateThumbnailForObjectToSaveToDisk(Object);
	if (!Thumbnail)
	{
		UE_LOG(VadadiDO, Warning, TEXT("Generate thumbnail for object to save to disk null"));
		return;
	}
	if (!WriteThumbnailPng(*Thumbnail, OutputPath))
	{
		UE_LOG(VadadiDO, Warning, TEXT("Thumbnail not saved: %s"), *OutputPath);
		return;
	}
	UE_LOG(VadadiDO, Log, TEXT("Thumbnail saved: %s"), *OutputPath);
}

void UPythonBPLib::CloseEditorForAssets(const TArray<UObject*>& Assets)
{
	UAssetEditorSubsystem* Editors = GEditor ? GEditor->GetEditorSubsystem<UAssetEditorSubsystem>() : nullptr;
	for (UObject* Asset : Assets)
	{
		if (Editors) { Editors->CloseAllEditorsForAsset(Asset); }
	}
}

void UPythonBPLib::DiffAssets(UObject* AssetA, UObject* AssetB)
{
	if (AssetA && AssetB)
	{
		AssetTools().DiffAssets(AssetA, AssetB, FRevisionInfo::InvalidRevision(), FRevisionInfo::InvalidRevision());
	}
	else if (AssetB)
	{
		UE_LOG(VadadiDO, Warning, TEXT("DiffAssets Failed: AssetA == None"));
	}
	else if (AssetA)
	{
		UE_LOG(VadadiDO, Warning, TEXT("DiffAssets Failed: AssetB == None"));
	}
}

bool UPythonBPLib::GetBPClassHierarchyPackage(const UClass* InClass, TArray<UPackage*>& OutBPGClassesPackage)
{
	TArray<const UBlueprintGeneratedClass*> Classes;
	const bool bNoErrors = UBlueprintGeneratedClass::GetGeneratedClassesHierarchy(InClass, Classes);
	for (const UBlueprintGeneratedClass* Class : Classes) { OutBPGClassesPackage.Add(Class->GetOutermost()); }
	return bNoErrors;
}
