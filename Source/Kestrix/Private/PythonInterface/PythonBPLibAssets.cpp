// The asset functions of the library: registry queries and dependency walks.
#include "PythonInterface/PythonBPLib.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Kestrix.h"
#include "Modules/ModuleManager.h"

namespace
{
	IAssetRegistry& AssetRegistry()
	{
		return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
	}

	enum class EWalkDirection
	{
		Dependencies,
		Referencers,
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
		TMap<FName, int32> OutputIndexOf;
		TSet<FName> Queued{ TArray<FName>{ PackagePath } };
		TArray<TPair<FName, int32>> Queue{ { PackagePath, INDEX_NONE } };
		for (int32 Position = 0; Position < Queue.Num(); ++Position)
		{
			const TPair<FName, int32> Expanding = Queue[Position];
			TArray<FName> Found;
			if (Direction == EWalkDirection::Dependencies) { AssetRegistry().GetDependencies(Expanding.Key, Found, Category, Query); }
			else { AssetRegistry().GetReferencers(Expanding.Key, Found, Category, Query); }
			for (FName Name : Found)
			{
				if (!OutputIndexOf.Contains(Name))
				{
					OutputIndexOf.Add(Name, OutNames.Num());
					OutNames.Add(Name.ToString());
					OutParentIndices.Add(Expanding.Value);
				}
				if (bRecursive && !Queued.Contains(Name))
				{
					Queued.Add(Name);
					Queue.Add({ Name, OutputIndexOf[Name] });
				}
			}
		}
	}
}

void UPythonBPLib::ListAssetsByClass(const TArray<FString>& PathsFolders, const TArray<FName>& ClassNames, TArray<FName>& OutObjectPath)
{
	FARFilter Filter;
	for (const FString& Folder : PathsFolders) { Filter.PackagePaths.Add(FName(*Folder)); }
	Filter.ClassNames.Append(ClassNames);
	Filter.bRecursivePaths = true;
	Filter.bRecursiveClasses = true;
	TArray<FAssetData> Found;
	AssetRegistry().GetAssets(Filter, Found);
	OutObjectPath.Reset();
	for (const FAssetData& Asset : Found) { OutObjectPath.Add(Asset.ObjectPath); }
}

void UPythonBPLib::GetAllDeps(FName PackagePath, bool bRecursive, TArray<FString>& OutDpsWF, TArray<int32>& ParentIndexs, int32 DependencyType)
{
	WalkDependencies(PackagePath, bRecursive, DependencyType, EWalkDirection::Dependencies, OutDpsWF, ParentIndexs);
}

void UPythonBPLib::GetAllRefs(FName PackagePath, bool bRecursive, TArray<FString>& OutRefsWF, TArray<int32>& ParentIndex, int32 DependencyType)
{
	WalkDependencies(PackagePath, bRecursive, DependencyType, EWalkDirection::Referencers, OutRefsWF, ParentIndex);
}
