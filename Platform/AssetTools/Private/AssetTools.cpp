#include "AssetToolsModule.h"
#include "UObject/SoftObjectPath.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/MessageDialog.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ObjectTools.h"
#include "UObject/ObjectRedirector.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetTools, Log, All);

IMPLEMENT_MODULE(FAssetToolsModule, AssetTools)

namespace
{
	IAssetRegistry& Registry()
	{
		return FAssetRegistryModule::GetRegistry();
	}

	bool IsPackageTaken(const FString& PackageName)
	{
		const UPackage* InMemory = FindPackage(nullptr, *PackageName);
		return (InMemory && !InMemory->IsPendingKill()) || FPackageName::DoesPackageExist(PackageName);
	}

	// Whether a new asset may be made at the package name; a Warning says why not.
	bool CanMakeAssetAt(const FString& PackageName, const TCHAR* Operation, const FString& What)
	{
		const FString Refusal = PackageFile::WhyNoAssetCanBeMadeAt(PackageName);
		if (!Refusal.IsEmpty())
		{
			UE_LOG(LogAssetTools, Warning, TEXT("Cannot %s %s at %s: %s"), Operation, *What, *PackageName, *Refusal);
			return false;
		}
		if (IsPackageTaken(PackageName))
		{
			UE_LOG(LogAssetTools, Warning, TEXT("Cannot %s %s at %s: an asset already exists there"), Operation, *What, *PackageName);
			return false;
		}
		return true;
	}

	FString JoinPackageName(const FString& PackagePath, const FString& AssetName)
	{
		return PackagePath.EndsWith(TEXT("/")) ? PackagePath + AssetName : PackagePath + TEXT("/") + AssetName;
	}

	UObject* Announce(UObject* Asset)
	{
		Asset->MarkPackageDirty();
		Registry().AssetCreated(Asset);
		return Asset;
	}

	bool SaveToItsFile(UPackage* Package)
	{
		FString Filename;
		return FPackageName::GetPackageSaveFilename(Package, Filename) && UPackage::SavePackage(Package, nullptr, RF_Standalone, *Filename);
	}

	// What leaves memory gives up its name at once, so that it can be taken again.
	void DiscardRedirector(UObjectRedirector* Redirector)
	{
		Redirector->ClearFlags(RF_Public | RF_Standalone);
		Redirector->Rename(nullptr, GetTransientPackage());
		Redirector->MarkAsGarbage();
	}

	void DiscardPackage(UPackage* Package)
	{
		Package->Rename(*MakeUniqueObjectName(nullptr, UPackage::StaticClass(), FName(TEXT("/Temp/DiscardedPackage"))).ToString());
		Package->MarkAsGarbage();
	}

	// The object at the end of the redirector's chain; null for a chain that returns to itself.
	UObject* FinalDestination(const UObjectRedirector* Redirector)
	{
		TSet<const UObject*> Passed;
		const UObject* Reached = Redirector;
		while (const UObjectRedirector* Step = Cast<UObjectRedirector>(Reached))
		{
			if (Passed.Contains(Step)) { return nullptr; }
			Passed.Add(Step);
			Reached = Step->DestinationObject;
		}
		return const_cast<UObject*>(Reached);
	}

	// Points the references to the redirector held by the package's objects at the destination:
	// object references, and soft object paths naming the redirector (or an object inside it).
	class FRedirectorReplacer final : public FReferenceCollector
	{
	public:
		FRedirectorReplacer(UObject* InRedirector, UObject* InDestination)
			: Redirector(InRedirector), Destination(InDestination), RedirectorPath(*InRedirector->GetPathName()), DestinationPath(*InDestination->GetPathName())
		{
		}

		void HandleObjectReference(UObject*& InObject, const UObject*, const FProperty*) override
		{
			if (InObject == Redirector) { InObject = Destination; }
		}

		void ReplaceIn(UPackage* Package)
		{
			ForEachObjectWithOuter(Package, [this](UObject* Object)
			{
				AddPropertyReferences(Object->GetClass(), Object, Object);
				VisitSoftObjectPaths(Object, [this](FSoftObjectPath& Path)
				{
					if (FName(*Path.GetAssetPathString()) == RedirectorPath) { Path = FSoftObjectPath(DestinationPath, Path.GetSubPathString()); }
				});
			});
		}

	private:
		UObject* Redirector;
		UObject* Destination;
		FName RedirectorPath;
		FName DestinationPath;
	};

	TArray<FName> ReferencersOf(const UObject* Object)
	{
		TArray<FName> Referencers;
		Registry().GetReferencers(Object->GetOutermost()->GetFName(), Referencers, UE::AssetRegistry::EDependencyCategory::All);
		return Referencers;
	}

	void FixupReferencersOf(UObjectRedirector* Redirector, UObject* Destination)
	{
		FRedirectorReplacer Replacer(Redirector, Destination);
		for (FName ReferencerName : ReferencersOf(Redirector))
		{
			UPackage* Referencer = LoadPackage(nullptr, *ReferencerName.ToString());
			if (!Referencer) { continue; }
			Replacer.ReplaceIn(Referencer);
			// A referencer that cannot be saved keeps naming the redirector on disk, and so keeps it.
			FString Filename;
			const bool bSaved = FPackageName::FindPackageFile(Referencer->GetName(), Filename) && UPackage::SavePackage(Referencer, nullptr, RF_Standalone, *Filename);
			if (!bSaved) { Referencer->SetDirtyFlag(true); }
		}
	}

	// Whether the redirector's package file, where it has one, holds the redirector. A file that
	// holds something else (the asset itself, after a move whose save failed) is not deleted.
	bool IsRedirectorOnDisk(const UObjectRedirector* Redirector)
	{
		FString Filename;
		if (!FPackageName::FindPackageFile(Redirector->GetOutermost()->GetName(), Filename)) { return true; }
		FString Text;
		FString Error;
		FPackageFileContents Contents;
		if (!FFileHelper::LoadFileToString(Text, *Filename) || !PackageFile::Parse(Text, Contents, Error)) { return false; }
		const FString ClassPath = UObjectRedirector::StaticClass()->GetPathName();
		return Contents.Objects.ContainsByPredicate([Redirector, &ClassPath](const FPackageFileObject& Object)
		{
			return Object.ClassPath == ClassPath && Object.Name == Redirector->GetName();
		});
	}

	bool UserWantsRedirectorsDeleted()
	{
		const FText Message = FText::FromString(TEXT("Delete the redirectors whose referencers were fixed up?"));
		return FMessageDialog::Open(EAppMsgType::YesNo, Message) == EAppReturnType::Yes;
	}

	class FAssetTools final : public IAssetTools
	{
	public:
		UObject* CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass) override
		{
			const FString PackageName = JoinPackageName(PackagePath, AssetName);
			if (!AssetClass || AssetClass->HasAnyClassFlags(CLASS_Abstract))
			{
				UE_LOG(LogAssetTools, Warning, TEXT("Cannot create an asset at %s: no class that can be made"), *PackageName);
				return nullptr;
			}
			if (!CanMakeAssetAt(PackageName, TEXT("create"), AssetClass->GetName())) { return nullptr; }
			UPackage* Package = CreatePackage(*PackageName);
			return Announce(NewObject<UObject>(Package, AssetClass, FName(*AssetName), RF_Public | RF_Standalone | RF_Transactional));
		}

		UObject* DuplicateAsset(const FString& AssetName, const FString& PackagePath, UObject* OriginalObject) override
		{
			const FString PackageName = JoinPackageName(PackagePath, AssetName);
			if (!OriginalObject || !CanMakeAssetAt(PackageName, TEXT("duplicate"), OriginalObject ? OriginalObject->GetPathName() : FString())) { return nullptr; }
			UPackage* Package = CreatePackage(*PackageName);
			if (UObject* Copy = StaticDuplicateObject(OriginalObject, Package, FName(*AssetName))) { return Announce(Copy); }
			DiscardPackage(Package);
			return nullptr;
		}

		bool RenameAssets(const TArray<FAssetRenameData>& AssetsAndNames) override
		{
			bool bAllDone = true;
			for (const FAssetRenameData& Entry : AssetsAndNames) { bAllDone &= RenameOne(Entry); }
			return bAllDone;
		}

		void FixupReferencers(const TArray<UObjectRedirector*>& Objects, bool bCheckoutDialogPrompt, ERedirectFixupMode FixupMode) const override
		{
			TArray<UObject*> Fixed;
			for (UObjectRedirector* Redirector : Objects)
			{
				UObject* Destination = IsValid(Redirector) ? FinalDestination(Redirector) : nullptr;
				if (!Destination)
				{
					UE_LOG(LogAssetTools, Warning, TEXT("Redirector %s leads to no object or back to itself; its referencers are left as they are"), Redirector ? *Redirector->GetPathName() : TEXT("None"));
					continue;
				}
				FixupReferencersOf(Redirector, Destination);
				// A package that still names the redirector (one that could not be loaded or saved) keeps it.
				if (ReferencersOf(Redirector).Num() > 0) { continue; }
				if (IsRedirectorOnDisk(Redirector)) { Fixed.Add(Redirector); }
				else { UE_LOG(LogAssetTools, Warning, TEXT("Redirector %s is kept: its file on disk does not hold a redirector"), *Redirector->GetPathName()); }
			}
			const bool bDelete = FixupMode == ERedirectFixupMode::DeleteFixedUpRedirectors || (FixupMode == ERedirectFixupMode::PromptForDeletingRedirectors && Fixed.Num() > 0 && UserWantsRedirectorsDeleted());
			if (bDelete) { ObjectTools::ForceDeleteObjects(Fixed); }
		}

		void DiffAssets(UObject* OldAsset, UObject* NewAsset, const FRevisionInfo& OldRevision, const FRevisionInfo& NewRevision) const override
		{
			if (OldAsset && NewAsset) { OpenedDiffs.Add({ OldAsset->GetPathName(), NewAsset->GetPathName() }); }
		}

		const TArray<TPair<FString, FString>>& GetOpenedDiffs() const override { return OpenedDiffs; }

	private:
		bool RenameOne(const FAssetRenameData& Entry)
		{
			UObject* Asset = Entry.Asset;
			const FString NewPackageName = JoinPackageName(Entry.NewPackagePath, Entry.NewName);
			if (!IsValid(Asset) || !Asset->GetOuter() || Asset->GetOuter() != Asset->GetOutermost())
			{
				UE_LOG(LogAssetTools, Warning, TEXT("Cannot rename %s to %s: it is not an asset"), Asset ? *Asset->GetPathName() : TEXT("None"), *NewPackageName);
				return false;
			}
			UPackage* OldPackage = Asset->GetOutermost();
			if (FPackageName::IsEngineContent(OldPackage->GetName()))
			{
				UE_LOG(LogAssetTools, Warning, TEXT("Cannot rename %s to %s: the engine's content is read-only"), *Asset->GetPathName(), *NewPackageName);
				return false;
			}
			const bool bSamePackage = OldPackage->GetName() == NewPackageName;
			if (bSamePackage && Asset->GetName() == Entry.NewName)
			{
				// The same names but for the case of some letters: the names change their spelling.
				const bool bSameSpelling = OldPackage->GetName().Equals(NewPackageName, ESearchCase::CaseSensitive) && Asset->GetName().Equals(Entry.NewName, ESearchCase::CaseSensitive);
				return bSameSpelling || RespellInPlace(Asset, NewPackageName, Entry.NewName);
			}
			if (!CanMakeAssetAt(NewPackageName, TEXT("rename"), Asset->GetPathName())) { return false; }
			FString OldFile;
			if (!FPackageName::FindPackageFile(OldPackage->GetName(), OldFile))
			{
				MoveInMemory(Asset, NewPackageName, Entry.NewName);
				Asset->GetOutermost()->SetDirtyFlag(true);
				OldPackage->SetDirtyFlag(true);
				return true;
			}
			const FString OldObjectPath = Asset->GetPathName();
			const bool bOldWasDirty = OldPackage->IsDirty();
			UObjectRedirector* Redirector = MoveInMemory(Asset, NewPackageName, Entry.NewName);
			// The asset's new file first: a failure after it leaves the asset on disk twice, never lost.
			if (SaveToItsFile(Asset->GetOutermost()) && UPackage::SavePackage(OldPackage, nullptr, RF_Standalone, *OldFile)) { return true; }
			UE_LOG(LogAssetTools, Warning, TEXT("Cannot rename %s to %s: its files cannot be written; it stays where it was"), *OldObjectPath, *NewPackageName);
			UndoMove(Asset, Redirector);
			OldPackage->SetDirtyFlag(bOldWasDirty);
			return false;
		}

		// Gives the asset and its package names that differ from theirs only in the case of some
		// letters: in memory, in the registry and on disk, where its file takes the new spelling
		// too. No redirector is left, since the former path names the asset still. A file system
		// that cannot hold the new spelling (one that keeps a file's first spelling) leaves
		// everything as it was, with a Warning.
		static bool RespellInPlace(UObject* Asset, const FString& NewPackageName, const FString& NewName)
		{
			UPackage* Package = Asset->GetOutermost();
			const FString OldPackageName = Package->GetName();
			const FString OldName = Asset->GetName();
			FText Reason;
			if (!FPackageName::IsValidLongPackageName(NewPackageName, false, &Reason))
			{
				UE_LOG(LogAssetTools, Warning, TEXT("Cannot rename %s to %s: %s"), *Asset->GetPathName(), *NewPackageName, *Reason.ToString());
				return false;
			}
			FString OldFile, NewFile;
			if (!FPackageName::FindPackageFile(OldPackageName, OldFile))
			{
				RespellInMemory(Asset, NewPackageName, NewName);
				Package->SetDirtyFlag(true);
				return true;
			}
			FPackageName::TryConvertLongPackageNameToFilename(NewPackageName, NewFile, FString(TEXT(".")) + FPaths::GetExtension(OldFile));
			FString Problem;
			if (!RespellFile(OldFile, NewFile, Problem))
			{
				UE_LOG(LogAssetTools, Warning, TEXT("Cannot rename %s to %s: %s"), *Asset->GetPathName(), *NewPackageName, *Problem);
				return false;
			}
			RespellInMemory(Asset, NewPackageName, NewName);
			if (UPackage::SavePackage(Package, nullptr, RF_Standalone, *NewFile)) { return true; }
			UE_LOG(LogAssetTools, Warning, TEXT("Cannot rename %s to %s: its file cannot be written; it keeps its former spelling"), *Asset->GetPathName(), *NewPackageName);
			RespellInMemory(Asset, OldPackageName, OldName);
			IFileManager::Get().Move(*OldFile, *NewFile, true);
			Package->SetLoadedPath(OldFile);
			return false;
		}

		static void RespellInMemory(UObject* Asset, const FString& NewPackageName, const FString& NewName)
		{
			const FString OldObjectPath = Asset->GetPathName();
			Asset->GetOutermost()->Rename(*NewPackageName);
			Asset->Rename(*NewName);
			Registry().AssetRenamed(Asset, OldObjectPath);
		}

		// Whether the folder lists a file of exactly this spelling.
		static bool IsListedAsSpelled(const FString& Filename)
		{
			TArray<FString> Names;
			IFileManager::Get().FindFiles(Names, *FPaths::GetPath(Filename), nullptr);
			const FString Wanted = FPaths::GetCleanFilename(Filename);
			return Names.ContainsByPredicate([&Wanted](const FString& Name) { return Name.Equals(Wanted, ESearchCase::CaseSensitive); });
		}

		// Moves a file to a spelling of its name that differs only in letter case, and checks that
		// the folder lists it so; false, with the reason, when another file has that spelling or
		// the file system keeps the former one (the file is then left as it was).
		static bool RespellFile(const FString& OldFile, const FString& NewFile, FString& OutProblem)
		{
			if (OldFile.Equals(NewFile, ESearchCase::CaseSensitive)) { return true; }
			if (IsListedAsSpelled(NewFile))
			{
				OutProblem = FString::Printf(TEXT("the file %s exists already"), *NewFile);
				return false;
			}
			if (!IFileManager::Get().Move(*NewFile, *OldFile, true))
			{
				OutProblem = FString::Printf(TEXT("the file %s cannot be renamed"), *OldFile);
				return false;
			}
			if (IsListedAsSpelled(NewFile)) { return true; }
			IFileManager::Get().Move(*OldFile, *NewFile, true);
			OutProblem = FString::Printf(TEXT("the file system keeps the spelling of %s"), *OldFile);
			return false;
		}

		// Moves the asset into a new package under its new name and leaves a redirector to it at
		// its former path; the registry follows both.
		static UObjectRedirector* MoveInMemory(UObject* Asset, const FString& NewPackageName, const FString& NewName)
		{
			UPackage* OldPackage = Asset->GetOutermost();
			const FString OldObjectPath = Asset->GetPathName();
			const FName OldName = Asset->GetFName();
			UPackage* NewPackage = CreatePackage(*NewPackageName);
			// A world moving out takes its map with it.
			NewPackage->SetPackageFlags(OldPackage->GetPackageFlags() & PKG_ContainsMap);
			Asset->Rename(*NewName, NewPackage);
			UObjectRedirector* Redirector = NewObject<UObjectRedirector>(OldPackage, UObjectRedirector::StaticClass(), OldName, RF_Public | RF_Standalone);
			Redirector->DestinationObject = Asset;
			Registry().AssetRenamed(Asset, OldObjectPath);
			Registry().AssetCreated(Redirector);
			return Redirector;
		}

		// Takes a move back: the redirector goes, the asset returns to its former package and name,
		// and the new package leaves memory and disk (the move made it, so nothing else is lost).
		static void UndoMove(UObject* Asset, UObjectRedirector* Redirector)
		{
			UPackage* NewPackage = Asset->GetOutermost();
			const FString NewObjectPath = Asset->GetPathName();
			FString NewFile;
			if (FPackageName::FindPackageFile(NewPackage->GetName(), NewFile)) { IFileManager::Get().Delete(*NewFile, false, true, true); }
			Registry().AssetDeleted(Redirector);
			UPackage* OldPackage = Redirector->GetOutermost();
			const FName OldName = Redirector->GetFName();
			DiscardRedirector(Redirector);
			Asset->Rename(*OldName.ToString(), OldPackage);
			Registry().AssetRenamed(Asset, NewObjectPath);
			DiscardPackage(NewPackage);
		}

		mutable TArray<TPair<FString, FString>> OpenedDiffs;
	};
}

const FRevisionInfo& FRevisionInfo::InvalidRevision()
{
	static const FRevisionInfo Invalid;
	return Invalid;
}

void FAssetToolsModule::StartupModule()
{
	AssetTools = MakeUnique<FAssetTools>();
}

void FAssetToolsModule::ShutdownModule()
{
	AssetTools.Reset();
}

IAssetTools& FAssetToolsModule::Get() const
{
	check(AssetTools.IsValid());
	return *AssetTools;
}

IAssetTools& FAssetToolsModule::GetModule()
{
	return FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools")).Get();
}
