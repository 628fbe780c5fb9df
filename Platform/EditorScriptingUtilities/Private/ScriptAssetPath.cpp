#include "ScriptAssetPath.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Misc/PackageName.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Whether the object part of the path ("It's" of "/Game/A/B.It's") holds a quote. A quote in
	// the package part is refused by the package name's own rule.
	bool ObjectNameHoldsQuote(const FString& Path)
	{
		return Path.Mid(FPackageName::ObjectPathToPackageName(Path).Len()).Contains(TEXT("'"));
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
	const bool bReferenceToQuotedName = Path.Len() != AssetPath.Len() && ObjectNameHoldsQuote(Path);
	return !bReferenceToQuotedName || IsPathOfAnObject(Path) ? Path : AssetPath;
}
