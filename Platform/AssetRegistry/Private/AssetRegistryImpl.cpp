#include "AssetRegistryImpl.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetRegistry, Log, All);

using namespace UE::AssetRegistry;

namespace
{
	FName ShortClassName(const FString& ClassPath)
	{
		return FName(*FPackageName::GetShortName(ClassPath));
	}

	bool IsUnderPath(const FString& Path, const FString& Folder)
	{
		return Path == Folder || (Path.StartsWith(Folder) && Path.Len() > Folder.Len() && Path[Folder.Len()] == '/');
	}

	bool IsPackageFile(const FString& Filename)
	{
		return Filename.EndsWith(FPackageName::GetAssetPackageExtension()) || Filename.EndsWith(FPackageName::GetMapPackageExtension());
	}

	// The assets of every package in memory, package by package in the order of the object table.
	TArray<UObject*> AssetsOfAllPackages()
	{
		// One pass over the object table, not one per package; the stable sort groups the assets by
		// their package in table order, as walking the packages one by one does.
		TArray<TPair<int32, UObject*>> Found;
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			const FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			UObject* Object = (UObject*)Item->Object;
			if (!Object || Item->IsUnreachable() || !Object->IsAsset()) { continue; }
			const UObject* Package = Object->GetOuter();
			if (!Package->IsUnreachable() && !Package->HasAnyFlags(RF_ClassDefaultObject)) { Found.Add({ Package->GetUniqueID(), Object }); }
		}
		Found.StableSort([](const TPair<int32, UObject*>& A, const TPair<int32, UObject*>& B) { return A.Key < B.Key; });
		TArray<UObject*> InPackageOrder;
		InPackageOrder.Reserve(Found.Num());
		for (const TPair<int32, UObject*>& Entry : Found) { InPackageOrder.Add(Entry.Value); }
		return InPackageOrder;
	}
}

bool FAssetRegistryImpl::GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData) const
{
	const TSet<FName> Classes = ClassNamesOf(Filter);
	// The candidates of a filter with one kind of list are exactly its matches, and rows repeat only
	// when the filter names several objects, packages, folders or classes: a filter of one name
	// takes its index entries' rows as they are.
	const int32 NumLists = (Filter.ObjectPaths.Num() > 0) + (Filter.PackageNames.Num() > 0) + (Filter.PackagePaths.Num() > 0) + (Filter.ClassNames.Num() > 0);
	const bool bMayRepeat = Filter.ObjectPaths.Num() + Filter.PackageNames.Num() + Filter.PackagePaths.Num() + Filter.ClassNames.Num() > 1;
	TSet<FName> Seen;
	ForEachCandidateRows(Filter, Classes, [&](const FAssetData* Rows, int32 Count)
	{
		if (!bMayRepeat && NumLists <= 1) { OutAssetData.Append(Rows, Count); return; }
		for (const FAssetData* Row = Rows; Row < Rows + Count; ++Row)
		{
			if (bMayRepeat && Seen.Contains(Row->ObjectPath)) { continue; }
			if (bMayRepeat) { Seen.Add(Row->ObjectPath); }
			if (NumLists <= 1 || Matches(*Row, Filter, Classes)) { OutAssetData.Add(*Row); }
		}
	});
	if (!Filter.bIncludeOnlyOnDiskAssets) { AddInMemoryAssets(Filter, Classes, OutAssetData); }
	return true;
}

void FAssetRegistryImpl::AddInMemoryAssets(const FARFilter& Filter, const TSet<FName>& Classes, TArray<FAssetData>& OutAssetData) const
{
	const auto AddIfUnlisted = [this, &Filter, &Classes, &OutAssetData](UObject* Object)
	{
		// The class is checked before the row is made, which costs more: a row's class is its object's.
		if (!Object->IsAsset() || (Filter.ClassNames.Num() > 0 && !Classes.Contains(Object->GetClass()->GetFName()))) { return; }
		const FAssetData Asset(Object);
		if (!Assets.Contains(Asset.ObjectPath) && Matches(Asset, Filter, Classes)) { OutAssetData.Add(Asset); }
	};
	// Named objects and packages are looked up; other filters look through every package.
	if (Filter.ObjectPaths.Num() > 0)
	{
		for (FName ObjectPath : Filter.ObjectPaths)
		{
			if (UObject* Object = StaticFindObject(nullptr, nullptr, *ObjectPath.ToString())) { AddIfUnlisted(Object); }
		}
		return;
	}
	if (Filter.PackageNames.Num() > 0)
	{
		for (FName PackageName : Filter.PackageNames)
		{
			if (UPackage* Package = FindPackage(nullptr, *PackageName.ToString())) { ForEachObjectWithOuter(Package, AddIfUnlisted, false); }
		}
		return;
	}
	for (UObject* Object : AssetsOfAllPackages()) { AddIfUnlisted(Object); }
}

template <typename VisitorType> void FAssetRegistryImpl::ForEachCandidateRows(const FARFilter& Filter, const TSet<FName>& Classes, VisitorType&& Visit) const
{
	if (Filter.ObjectPaths.Num() > 0)
	{
		for (FName ObjectPath : Filter.ObjectPaths) { if (const FAssetData* Row = Assets.Find(ObjectPath)) { Visit(Row, 1); } }
		return;
	}
	if (Filter.PackageNames.Num() > 0)
	{
		for (FName PackageName : Filter.PackageNames) { AssetsByPackage.ForEachRun(PackageName, Visit); }
		return;
	}
	if (Filter.PackagePaths.Num() > 0)
	{
		for (FName PackagePath : Filter.PackagePaths)
		{
			const FString Folder = PackagePath.ToString();
			AssetsByPath.ForEachKey([&](FName Key)
			{
				if (Key == PackagePath || (Filter.bRecursivePaths && IsUnderPath(Key.ToString(), Folder))) { AssetsByPath.ForEachRun(Key, Visit); }
			});
		}
		return;
	}
	if (Filter.ClassNames.Num() > 0)
	{
		for (FName ClassName : Classes) { AssetsByClass.ForEachRun(ClassName, Visit); }
		return;
	}
	for (const auto& Entry : Assets) { Visit(&Entry.Value, 1); }
}

TSet<FName> FAssetRegistryImpl::ClassNamesOf(const FARFilter& Filter) const
{
	TSet<FName> Classes;
	for (FName ClassName : Filter.ClassNames)
	{
		Classes.Add(ClassName);
		UClass* Class = Filter.bRecursiveClasses ? FindObject<UClass>(ANY_PACKAGE, *ClassName.ToString()) : nullptr;
		if (!Class) { continue; }
		TArray<UClass*> Derived;
		GetDerivedClasses(Class, Derived, true);
		for (UClass* Child : Derived) { Classes.Add(Child->GetFName()); }
	}
	return Classes;
}

bool FAssetRegistryImpl::Matches(const FAssetData& Asset, const FARFilter& Filter, const TSet<FName>& Classes) const
{
	if (Filter.PackageNames.Num() > 0 && !Filter.PackageNames.Contains(Asset.PackageName)) { return false; }
	if (Filter.ObjectPaths.Num() > 0 && !Filter.ObjectPaths.Contains(Asset.ObjectPath)) { return false; }
	if (Filter.ClassNames.Num() > 0 && !Classes.Contains(Asset.AssetClass)) { return false; }
	if (Filter.PackagePaths.Num() > 0)
	{
		const FString Path = Asset.PackagePath.ToString();
		bool bInFolder = false;
		for (FName Folder : Filter.PackagePaths)
		{
			bInFolder |= Filter.bRecursivePaths ? IsUnderPath(Path, Folder.ToString()) : Asset.PackagePath == Folder;
		}
		if (!bInFolder) { return false; }
	}
	return true;
}

bool FAssetRegistryImpl::GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets) const
{
	FARFilter Filter;
	Filter.PackageNames.Add(PackageName);
	Filter.bIncludeOnlyOnDiskAssets = bIncludeOnlyOnDiskAssets;
	return GetAssets(Filter, OutAssetData);
}

bool FAssetRegistryImpl::GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive, bool bIncludeOnlyOnDiskAssets) const
{
	FARFilter Filter;
	Filter.PackagePaths.Add(PackagePath);
	Filter.bRecursivePaths = bRecursive;
	Filter.bIncludeOnlyOnDiskAssets = bIncludeOnlyOnDiskAssets;
	return GetAssets(Filter, OutAssetData);
}

bool FAssetRegistryImpl::GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses) const
{
	FARFilter Filter;
	Filter.ClassNames.Add(ClassName);
	Filter.bRecursiveClasses = bSearchSubClasses;
	return GetAssets(Filter, OutAssetData);
}

bool FAssetRegistryImpl::GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets) const
{
	FARFilter Filter;
	Filter.bIncludeOnlyOnDiskAssets = bIncludeOnlyOnDiskAssets;
	return GetAssets(Filter, OutAssetData);
}

FAssetData FAssetRegistryImpl::GetAssetByObjectPath(const FName ObjectPath, bool bIncludeOnlyOnDiskAssets) const
{
	if (const FAssetData* Found = Assets.Find(ObjectPath)) { return *Found; }
	FARFilter Filter;
	Filter.ObjectPaths.Add(ObjectPath);
	TArray<FAssetData> InMemory;
	if (!bIncludeOnlyOnDiskAssets) { AddInMemoryAssets(Filter, {}, InMemory); }
	return InMemory.Num() > 0 ? InMemory[0] : FAssetData();
}

bool FAssetRegistryImpl::GatherEdges(FDependencyGraph::FEdges Edges, TArray<FName>& Out, EDependencyCategory Category, const FDependencyQuery& Flags)
{
	if (Edges.empty() || !EnumHasAnyFlags(Category, EDependencyCategory::Package)) { return !Edges.empty(); }
	// A package's edges name each package once, so only names already in Out can repeat.
	const bool bMayRepeat = Out.Num() > 0;
	TSet<FName> Listed;
	if (bMayRepeat) { for (FName Package : Out) { Listed.Add(Package); } }
	for (const FDependencyGraph::FEdge& Edge : Edges)
	{
		const EDependencyProperty Properties = Edge.bHard ? EDependencyProperty::Hard : EDependencyProperty::None;
		if (!EnumHasAllFlags(Properties, Flags.Required) || EnumHasAnyFlags(Properties, Flags.Excluded)) { continue; }
		if (bMayRepeat && Listed.Contains(Edge.Package)) { continue; }
		if (bMayRepeat) { Listed.Add(Edge.Package); }
		Out.Add(Edge.Package);
	}
	return true;
}

bool FAssetRegistryImpl::GetDependencies(FName PackageName, TArray<FName>& OutDependencies, EDependencyCategory Category, const FDependencyQuery& Flags) const
{
	return GatherEdges(Graph.GetDependencies(PackageName), OutDependencies, Category, Flags) || AssetsByPackage.Contains(PackageName);
}

bool FAssetRegistryImpl::GetReferencers(FName PackageName, TArray<FName>& OutReferencers, EDependencyCategory Category, const FDependencyQuery& Flags) const
{
	return GatherEdges(Graph.GetReferencers(PackageName), OutReferencers, Category, Flags) || AssetsByPackage.Contains(PackageName);
}

void FAssetRegistryImpl::GetSubPaths(const FString& InBasePath, TArray<FString>& OutPathList, bool bInRecurse) const
{
	AssetsByPath.ForEachKey([&](FName Key)
	{
		// Every folder between the base and a folder with assets is a sub-path too.
		FString Path = Key.ToString();
		while (IsUnderPath(Path, InBasePath) && Path.Len() > InBasePath.Len())
		{
			const FString Parent = FPackageName::GetLongPackagePath(Path);
			if (bInRecurse || Parent == InBasePath) { if (!OutPathList.Contains(Path)) { OutPathList.Add(Path); } }
			Path = Parent;
		}
	});
}

void FAssetRegistryImpl::AddAsset(const FAssetData& Asset)
{
	RemoveAsset(Asset.ObjectPath);
	Assets.Add(Asset.ObjectPath, Asset);
	AssetsByPackage.Add(Asset.PackageName, Asset);
	AssetsByPath.Add(Asset.PackagePath, Asset);
	AssetsByClass.Add(Asset.AssetClass, Asset);
}

void FAssetRegistryImpl::RemoveAsset(FName ObjectPath)
{
	const FAssetData* Found = Assets.Find(ObjectPath);
	if (!Found) { return; }
	const FAssetData Asset = *Found;
	AssetsByPackage.Remove(Asset.PackageName, ObjectPath);
	AssetsByPath.Remove(Asset.PackagePath, ObjectPath);
	AssetsByClass.Remove(Asset.AssetClass, ObjectPath);
	Assets.Remove(ObjectPath);
}

void FAssetRegistryImpl::UpdatePackage(const FPackageFileContents& Contents)
{
	const FName PackageName(*Contents.PackageName);
	PackageDeleted(PackageName);
	const FName PackagePath(*FPackageName::GetLongPackagePath(Contents.PackageName));
	for (const FPackageFileObject& Object : Contents.Objects)
	{
		if (Object.OuterPath == Contents.PackageName)
		{
			AddAsset(FAssetData(PackageName, PackagePath, FName(*Object.Name), ShortClassName(Object.ClassPath)));
		}
	}
	// Each package once, hard where any reference to it is hard.
	TArray<FDependencyGraph::FEdge> NewDependencies;
	TSet<FName> Named;
	const auto AddDependency = [&NewDependencies, &Named](const FString& Import, bool bHard)
	{
		const FName Package(*Import);
		if (Named.Contains(Package)) { return; }
		Named.Add(Package);
		NewDependencies.Add({ Package, bHard });
	};
	for (const FString& Import : Contents.Imports) { AddDependency(Import, true); }
	for (const FString& Import : Contents.SoftImports) { AddDependency(Import, false); }
	Graph.SetDependencies(PackageName, NewDependencies);
}

void FAssetRegistryImpl::PackageDeleted(FName PackageName)
{
	TArray<FName> ObjectPaths;
	AssetsByPackage.ForEachRun(PackageName, [&ObjectPaths](const FAssetData* Rows, int32 Count)
	{
		for (const FAssetData* Row = Rows; Row < Rows + Count; ++Row) { ObjectPaths.Add(Row->ObjectPath); }
	});
	for (FName ObjectPath : ObjectPaths) { RemoveAsset(ObjectPath); }
	Graph.SetDependencies(PackageName, {});
}

void FAssetRegistryImpl::ReadPackageFile(const FString& Filename)
{
	FString PackageName;
	FString Text;
	FPackageFileContents Contents;
	FString Error;
	if (!FPackageName::TryConvertFilenameToLongPackageName(Filename, PackageName))
	{
		UE_LOG(LogAssetRegistry, Warning, TEXT("%s is left out: its name is not a valid package name"), *Filename);
		return;
	}
	TArray<FString> Warnings;
	if (!FFileHelper::LoadFileToString(Text, *Filename) || !PackageFile::Parse(Text, Contents, Error, &Warnings) || !(Contents.PackageName == PackageName))
	{
		UE_LOG(LogAssetRegistry, Warning, TEXT("%s is left out: %s"), *Filename, Error.IsEmpty() ? TEXT("it does not hold its package") : *Error);
		return;
	}
	for (const FString& Problem : Warnings) { UE_LOG(LogAssetRegistry, Warning, TEXT("%s: %s"), *Filename, *Problem); }
	UpdatePackage(Contents);
}

void FAssetRegistryImpl::ScanFolder(const FString& Folder)
{
	TArray<FString> Files;
	IFileManager::Get().FindFilesRecursive(Files, *Folder, TEXT("*"), true, false);
	Files.Sort();
	for (const FString& File : Files)
	{
		if (IsPackageFile(File)) { ReadPackageFile(File); }
	}
}

void FAssetRegistryImpl::SearchAllAssets(bool bSynchronousSearch)
{
	Assets.Empty();
	AssetsByPackage.Empty();
	AssetsByPath.Empty();
	AssetsByClass.Empty();
	Graph.Empty();
	ScanFolder(FPaths::ProjectContentDir());
}

void FAssetRegistryImpl::ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan)
{
	for (const FString& Path : InPaths)
	{
		FString Folder;
		if (!FPackageName::TryConvertLongPackageNameToFilename(Path, Folder)) { continue; }
		TArray<FName> Known;
		AssetsByPackage.GetKeys(Known);
		for (FName PackageName : Known)
		{
			if (IsUnderPath(PackageName.ToString(), Path)) { PackageDeleted(PackageName); }
		}
		ScanFolder(Folder);
	}
}

void FAssetRegistryImpl::AssetCreated(UObject* NewAsset)
{
	const FAssetData Asset(NewAsset);
	if (Asset.IsValid()) { AddAsset(Asset); }
}

void FAssetRegistryImpl::AssetDeleted(UObject* DeletedAsset)
{
	const FAssetData Asset(DeletedAsset);
	RemoveAsset(Asset.ObjectPath);
	if (!AssetsByPackage.Contains(Asset.PackageName)) { Graph.SetDependencies(Asset.PackageName, {}); }
}

void FAssetRegistryImpl::AssetRenamed(const UObject* RenamedAsset, const FString& OldObjectPath)
{
	const FName OldPath(*OldObjectPath);
	const FAssetData* Former = Assets.Find(OldPath);
	const FName OldPackage = Former ? Former->PackageName : NAME_None;
	RemoveAsset(OldPath);
	const FAssetData Asset(RenamedAsset);
	if (Asset.IsValid()) { AddAsset(Asset); }
	if (!OldPackage.IsNone() && !AssetsByPackage.Contains(OldPackage)) { Graph.MoveDependencies(OldPackage, Asset.PackageName); }
}
