#pragma once
#include "CoreMinimal.h"

// Which assets a registry query wants. Within one list any entry matches; the lists that are not
// empty must all match. An empty filter matches every asset.
struct FARFilter
{
	TArray<FName> PackageNames;
	TArray<FName> PackagePaths;
	TArray<FName> ObjectPaths;
	// Short class names ("StaticMesh").
	TArray<FName> ClassNames;
	// Package paths match their sub-folders too.
	bool bRecursivePaths = false;
	// Class names match the classes derived from them too.
	bool bRecursiveClasses = false;
	bool bIncludeOnlyOnDiskAssets = false;

	bool IsEmpty() const { return PackageNames.Num() + PackagePaths.Num() + ObjectPaths.Num() + ClassNames.Num() == 0; }
};
