#pragma once
#include "CoreMinimal.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace FuzzAssetPackages
{
	// Lets go of every "/Game/" package and what it holds, so each input starts from disk alone.
	inline void UnloadAssetPackages()
	{
		TArray<UObject*> Packages;
		GetObjectsOfClass(UPackage::StaticClass(), Packages);
		for (UObject* Package : Packages)
		{
			if (!Package->GetName().StartsWith(TEXT("/Game/"))) { continue; }
			ForEachObjectWithOuter(Package, [](UObject* Object) { Object->MarkAsGarbage(); });
			Package->MarkAsGarbage();
		}
		CollectGarbage();
	}
}
