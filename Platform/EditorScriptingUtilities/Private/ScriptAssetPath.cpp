#include "ScriptAssetPath.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Misc/PackageName.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Whether an object in memory, or an asset the registry lists, bears the path.
	bool IsPathOfAnObject(const FString& ObjectPath)
	{
		return StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath) != nullptr
			|| FAssetRegistryModule::GetRegistry().GetAssetByObjectPath(FName(*ObjectPath)).IsValid();
	}
}

FString ScriptAssetPathToObjectPath(const FString& AssetPath)
{
	const FString Path = FPackageName::ExportTextPathToObjectPath(AssetPath);
	const bool bReferenceHoldingQuotes = Path.Len() != AssetPath.Len() && Path.Contains(TEXT("'"));
	return !bReferenceHoldingQuotes || IsPathOfAnObject(Path) ? Path : AssetPath;
}
