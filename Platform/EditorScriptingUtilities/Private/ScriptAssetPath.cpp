#include "ScriptAssetPath.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Misc/PackageName.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Whether the object part of the path starts with the package's own name and a quote
	// ("/Game/A/B.B'junk", "/Game/A/B.b'"), the name compared as names compare, without case: the
	// path a reference gives when text follows its closing quote. An asset's own name holding
	// quotes is the package's name ("/Game/A/It's.It's"). A quote in the package part is refused by
	// the package name's own rule.
	bool ObjectNameRunsOnPastThePackageName(const FString& Path)
	{
		const FString PackageName = FPackageName::ObjectPathToPackageName(Path);
		const FString ObjectName = Path.Mid(PackageName.Len() + 1);
		return ObjectName.StartsWith(FPackageName::GetShortName(PackageName) + TEXT("'"), ESearchCase::IgnoreCase);
	}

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
	const bool bMayBeTextAfterTheQuote = Path.Len() != AssetPath.Len() && ObjectNameRunsOnPastThePackageName(Path);
	return !bMayBeTextAfterTheQuote || IsPathOfAnObject(Path) ? Path : AssetPath;
}
