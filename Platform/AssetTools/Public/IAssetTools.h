#pragma once
#include "CoreMinimal.h"

class UClass;
class UObject;
class UObjectRedirector;

// What to do with the redirectors whose referencers were fixed up.
enum class ERedirectFixupMode
{
	DeleteFixedUpRedirectors,
	LeaveFixedUpRedirectors,
	PromptForDeletingRedirectors,
};

// One asset to rename or move: the asset, and its new folder and name.
struct FAssetRenameData
{
	FAssetRenameData() = default;
	FAssetRenameData(UObject* InAsset, const FString& InNewPackagePath, const FString& InNewName)
		: Asset(InAsset), NewPackagePath(InNewPackagePath), NewName(InNewName)
	{
	}

	UObject* Asset = nullptr;
	FString NewPackagePath;
	FString NewName;
};

// A revision of an asset in source control; the stand-in knows no source control, so every
// revision is the invalid one, the asset as it is now.
struct ASSETTOOLS_API FRevisionInfo
{
	FString Revision;
	int32 Changelist = -1;

	static const FRevisionInfo& InvalidRevision();
};

// The editor's asset operations: making, copying, renaming and moving assets (a move leaves a
// redirector at the former path), fixing up the packages that still name redirectors, and the
// asset diff.
class ASSETTOOLS_API IAssetTools
{
public:
	virtual ~IAssetTools() = default;

	// A new asset of the class in a new package PackagePath/AssetName, not saved yet; null with a
	// Warning for a name that is not valid or taken.
	virtual UObject* CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass) = 0;
	// A copy of the asset, with everything inside it, in a new package PackagePath/AssetName, not
	// saved yet; null with a Warning for a name that is not valid or taken.
	virtual UObject* DuplicateAsset(const FString& AssetName, const FString& PackagePath, UObject* OriginalObject) = 0;
	// Moves each asset to its new package and name and leaves a redirector at its former path;
	// both packages are saved when the former one was on disk. An entry whose target is not valid
	// or taken, or whose asset is not in a package of its own or is in the engine's content (which
	// is read-only), is refused with a Warning and the others go on; an entry whose files cannot
	// be written is undone (the asset is back at its former path, in memory and on disk) with a
	// Warning. Whether every entry was done.
	virtual bool RenameAssets(const TArray<FAssetRenameData>& AssetsAndNames) = 0;
	// Saves every package that names one of the redirectors with the redirector's final target in
	// its place, then deletes the redirectors (in the mode that asks for it). A redirector chain
	// that returns to itself is left alone with a Warning. A redirector is kept while a package on
	// disk still names it (one that could not be loaded or saved), and, with a Warning, when its
	// file on disk does not hold it. No source control: no checkout prompt.
	virtual void FixupReferencers(const TArray<UObjectRedirector*>& Objects, bool bCheckoutDialogPrompt = true,
		ERedirectFixupMode FixupMode = ERedirectFixupMode::DeleteFixedUpRedirectors) const = 0;
	// Opens the diff of two assets (the stand-in records it: GetOpenedDiffs).
	virtual void DiffAssets(UObject* OldAsset, UObject* NewAsset, const FRevisionInfo& OldRevision, const FRevisionInfo& NewRevision) const = 0;

	// Stand-in: the diffs opened, as pairs of object paths, oldest first.
	virtual const TArray<TPair<FString, FString>>& GetOpenedDiffs() const = 0;
};
