#include "AssetViewUtils.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Misc/MessageDialog.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Object.h"

namespace
{
	TMap<FString, FLinearColor>& FolderColors()
	{
		static TMap<FString, FLinearColor> Colors;
		return Colors;
	}

	bool IsRedirectorPath(const FString& ObjectPath)
	{
		return FAssetRegistryModule::GetRegistry().GetAssetByObjectPath(FName(*ObjectPath)).IsRedirector();
	}

	bool UserAgreesToLoad(int32 NumToLoad)
	{
		const FText Message = FText::FromString(FString::Printf(TEXT("About to load %d assets. This may take a while. Continue?"), NumToLoad));
		return FMessageDialog::Open(EAppMsgType::YesNo, Message) == EAppReturnType::Yes;
	}
}

TSharedPtr<FLinearColor> AssetViewUtils::LoadColor(const FString& FolderPath)
{
	const FLinearColor* Found = FolderColors().Find(FolderPath);
	return Found ? TSharedPtr<FLinearColor>(MakeShared<FLinearColor>(*Found)) : TSharedPtr<FLinearColor>();
}

void AssetViewUtils::SaveColor(const FString& FolderPath, const TSharedPtr<FLinearColor>& FolderColor, bool bForceAdd)
{
	if (!FolderColor.IsValid() || (!bForceAdd && *FolderColor == GetDefaultColor()))
	{
		FolderColors().Remove(FolderPath);
		return;
	}
	FolderColors().Add(FolderPath, *FolderColor);
}

FLinearColor AssetViewUtils::GetDefaultColor()
{
	// The browser's folder tan.
	return FLinearColor(FColor(182, 143, 85));
}

bool AssetViewUtils::LoadAssetsIfNeeded(const TArray<FString>& ObjectPaths, TArray<UObject*>& LoadedObjects, bool bAllowedToPromptToLoadAssets, bool bLoadRedirects)
{
	TArray<FString> ToLoad;
	for (const FString& ObjectPath : ObjectPaths)
	{
		if (UObject* Found = StaticFindObject(nullptr, nullptr, *ObjectPath)) { LoadedObjects.Add(Found); }
		else if (bLoadRedirects || !IsRedirectorPath(ObjectPath)) { ToLoad.Add(ObjectPath); }
	}
	if (bAllowedToPromptToLoadAssets && ToLoad.Num() > NumObjectsToLoadBeforeWarning && !UserAgreesToLoad(ToLoad.Num())) { return false; }
	for (const FString& ObjectPath : ToLoad)
	{
		if (UObject* Loaded = StaticLoadObject(UObject::StaticClass(), nullptr, *ObjectPath)) { LoadedObjects.Add(Loaded); }
	}
	return true;
}
