#include "ObjectTools.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Editor.h"
#include "HAL/FileManager.h"
#include "Misc/MessageDialog.h"
#include "Misc/PackageName.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY_STATIC(LogObjectTools, Log, All);

namespace
{
	IAssetRegistry& Registry()
	{
		return FAssetRegistryModule::GetRegistry();
	}

	// The packages outside the deleted set that refer to the object's package.
	TArray<FName> ExternalReferencers(const UObject* Object, const TSet<FName>& DeletedPackages)
	{
		TArray<FName> Referencers;
		Registry().GetReferencers(Object->GetOutermost()->GetFName(), Referencers, UE::AssetRegistry::EDependencyCategory::All);
		Referencers.RemoveAll([&DeletedPackages](FName Package) { return DeletedPackages.Contains(Package); });
		return Referencers;
	}

	FString JoinNames(const TArray<FName>& Names)
	{
		TArray<FString> Texts;
		for (FName Name : Names) { Texts.Add(Name.ToString()); }
		return FString::Join(Texts, TEXT(", "));
	}

	bool UserConfirmsDelete(const TArray<UObject*>& Objects, const TSet<FName>& DeletedPackages)
	{
		FString Message = FString::Printf(TEXT("Delete %d asset(s)? This cannot be undone."), Objects.Num());
		for (const UObject* Object : Objects)
		{
			Message += TEXT("\n") + Object->GetPathName();
			const TArray<FName> Referencers = ExternalReferencers(Object, DeletedPackages);
			if (Referencers.Num() > 0) { Message += TEXT(" (referenced by ") + JoinNames(Referencers) + TEXT(")"); }
		}
		const FText Title = FText::FromString(TEXT("Delete Assets"));
		return FMessageDialog::Open(EAppMsgType::YesNo, FText::FromString(Message), &Title) == EAppReturnType::Yes;
	}

	void CloseEditors(UObject* Object)
	{
		if (UAssetEditorSubsystem* Editors = GEditor ? GEditor->GetEditorSubsystem<UAssetEditorSubsystem>() : nullptr) { Editors->CloseAllEditorsForAsset(Object); }
	}

	// Whether public objects other than the given ones stay in the package.
	bool HoldsOtherAssets(const UPackage* Package, const TArray<UObject*>& Leaving)
	{
		bool bHolds = false;
		ForEachObjectWithOuter(Package, [&bHolds, &Leaving](UObject* Inner) { bHolds |= !Inner->IsPendingKill() && Inner->HasAnyFlags(RF_Public) && !Leaving.Contains(Inner); }, false);
		return bHolds;
	}

	void DiscardObject(UObject* Object)
	{
		ForEachObjectWithOuter(Object, [](UObject* Inner) { Inner->ClearFlags(RF_Standalone); Inner->MarkAsGarbage(); });
		Object->ClearFlags(RF_Standalone | RF_Public);
		Object->RemoveFromRoot();
		Object->MarkAsGarbage();
	}

	// Saves the package without the objects: they wait in the transient package during the save
	// and come back after it, whether it worked or not.
	bool SaveWithout(UPackage* Package, const TArray<UObject*>& Leaving, const FString& Filename)
	{
		TArray<FName> Names;
		for (UObject* Object : Leaving)
		{
			Names.Add(Object->GetFName());
			Object->Rename(nullptr, GetTransientPackage());
		}
		const bool bSaved = UPackage::SavePackage(Package, nullptr, RF_Standalone, *Filename);
		for (int32 Index = 0; Index < Leaving.Num(); ++Index) { Leaving[Index]->Rename(*Names[Index].ToString(), Package); }
		return bSaved;
	}

	// Takes the objects out of their package's file: the file is deleted, or saved again without
	// them when other assets stay in it. False with a Warning when the disk refused; the file is
	// then as it was.
	bool RemoveFromDisk(UPackage* Package, const TArray<UObject*>& Leaving)
	{
		FString Filename;
		if (!FPackageName::FindPackageFile(Package->GetName(), Filename)) { return true; }
		const bool bDone = HoldsOtherAssets(Package, Leaving) ? SaveWithout(Package, Leaving, Filename) : IFileManager::Get().Delete(*Filename, false, true, true);
		if (!bDone) { UE_LOG(LogObjectTools, Warning, TEXT("Cannot delete the assets of package %s: its file %s cannot be changed"), *Package->GetName(), *Filename); }
		return bDone;
	}

	// The package leaves the registry and gives up its name at once, so that a new asset can take it.
	void ForgetPackage(UPackage* Package)
	{
		Registry().PackageDeleted(Package->GetFName());
		Package->Rename(*MakeUniqueObjectName(nullptr, UPackage::StaticClass(), FName(TEXT("/Temp/DeletedPackage"))).ToString());
		Package->MarkAsGarbage();
	}

	// Deletes package by package, each only once its file is changed; the number of objects deleted.
	int32 DeleteUnchecked(const TArray<UObject*>& Objects)
	{
		TArray<UPackage*> Packages;
		for (UObject* Object : Objects) { Packages.AddUnique(Object->GetOutermost()); }
		int32 Deleted = 0;
		for (UPackage* Package : Packages)
		{
			const TArray<UObject*> Leaving = Objects.FilterByPredicate([Package](const UObject* Object) { return Object->GetOutermost() == Package; });
			if (!RemoveFromDisk(Package, Leaving)) { continue; }
			for (UObject* Object : Leaving)
			{
				CloseEditors(Object);
				Registry().AssetDeleted(Object);
				DiscardObject(Object);
			}
			if (!HoldsOtherAssets(Package, Leaving)) { ForgetPackage(Package); }
			Deleted += Leaving.Num();
		}
		return Deleted;
	}

	// The engine's content is read-only: its assets stay, with a Warning for each.
	bool IsReadOnly(const UObject* Object)
	{
		const FString PackageName = Object->GetOutermost()->GetName();
		if (!FPackageName::IsEngineContent(PackageName)) { return false; }
		UE_LOG(LogObjectTools, Warning, TEXT("%s is not deleted: the engine's content is read-only"), *Object->GetPathName());
		return true;
	}

	// The live objects that may be deleted, each once.
	TArray<UObject*> DeletableObjects(const TArray<UObject*>& Objects)
	{
		TArray<UObject*> Deletable;
		for (UObject* Object : Objects) { if (IsValid(Object) && !IsReadOnly(Object)) { Deletable.AddUnique(Object); } }
		return Deletable;
	}

	TSet<FName> PackagesOf(const TArray<UObject*>& Objects)
	{
		TSet<FName> Packages;
		for (const UObject* Object : Objects) { Packages.Add(Object->GetOutermost()->GetFName()); }
		return Packages;
	}
}

int32 ObjectTools::DeleteAssets(const TArray<FAssetData>& AssetsToDelete, bool bShowConfirmation)
{
	TArray<UObject*> Objects;
	for (const FAssetData& Asset : AssetsToDelete)
	{
		if (UObject* Object = Asset.GetAsset()) { Objects.Add(Object); }
	}
	return DeleteObjects(Objects, bShowConfirmation);
}

int32 ObjectTools::DeleteObjects(const TArray<UObject*>& ObjectsToDelete, bool bShowConfirmation)
{
	TArray<UObject*> Objects = DeletableObjects(ObjectsToDelete);
	if (Objects.Num() == 0) { return 0; }
	const TSet<FName> Deleted = PackagesOf(Objects);
	if (bShowConfirmation) { return UserConfirmsDelete(Objects, Deleted) ? DeleteUnchecked(Objects) : 0; }
	Objects.RemoveAll([&Deleted](UObject* Object)
	{
		const TArray<FName> Referencers = ExternalReferencers(Object, Deleted);
		if (Referencers.Num() == 0) { return false; }
		UE_LOG(LogObjectTools, Warning, TEXT("%s is not deleted: %s refer to it"), *Object->GetPathName(), *JoinNames(Referencers));
		return true;
	});
	return DeleteUnchecked(Objects);
}

int32 ObjectTools::ForceDeleteObjects(const TArray<UObject*>& ObjectsToDelete)
{
	return DeleteUnchecked(DeletableObjects(ObjectsToDelete));
}
