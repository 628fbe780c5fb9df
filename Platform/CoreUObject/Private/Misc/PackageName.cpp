#include "Misc/PackageName.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	const TCHAR* const GameRoot = TEXT("/Game/");
}

FString FPackageName::GetShortName(const FString& LongName)
{
	int32 Index = INDEX_NONE;
	for (int32 Position = LongName.Len() - 1; Position >= 0; --Position)
	{
		const TCHAR Character = LongName[Position];
		if (Character == '/' || Character == '.' || Character == ':')
		{
			Index = Position;
			break;
		}
	}
	return LongName.Mid(Index + 1);
}

bool FPackageName::TryConvertLongPackageNameToFilename(const FString& LongPackageName, FString& OutFilename, const FString& InExtension)
{
	if (!LongPackageName.StartsWith(GameRoot))
	{
		return false;
	}
	OutFilename = FPaths::ProjectContentDir() + LongPackageName.Mid(FString(GameRoot).Len()) + InExtension;
	return true;
}

bool FPackageName::DoesPackageExist(const FString& LongPackageName, FString* OutFilename)
{
	if (LongPackageName.IsEmpty())
	{
		return false;
	}
	if (FindPackage(nullptr, *LongPackageName))
	{
		return true;
	}
	for (const TCHAR* Extension : { TEXT(".uasset"), TEXT(".umap") })
	{
		FString Filename;
		if (TryConvertLongPackageNameToFilename(LongPackageName, Filename, Extension) && IFileManager::Get().FileExists(*Filename))
		{
			if (OutFilename)
			{
				*OutFilename = Filename;
			}
			return true;
		}
	}
	return false;
}
