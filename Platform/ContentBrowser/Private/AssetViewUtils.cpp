#include "AssetViewUtils.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Misc/MessageDialog.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Object.h"
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogContentBrowser, Log, All);

namespace
{
	const TCHAR* const PathColorSection = TEXT("PathColor");

	// The project's per-user editor settings, where the content browser keeps folder colours.
	FString EditorPerProjectIni()
	{
		return FPaths::ProjectSavedDir() + TEXT("Config/WindowsEditor/EditorPerProjectUserSettings.ini");
	}

	// "(R=0.5,G=0.25,B=1,A=1)", with as many digits as it takes to read each float back exactly.
	FString ColorToText(const FLinearColor& Color)
	{
		return FString::Printf(TEXT("(R=%.9g,G=%.9g,B=%.9g,A=%.9g)"), Color.R, Color.G, Color.B, Color.A);
	}

	bool ParseColorChannel(const FString& Text, const TCHAR* Key, float& OutChannel)
	{
		const int32 At = Text.Find(Key, ESearchCase::CaseSensitive);
		if (At == INDEX_NONE) { return false; }
		char* End = nullptr;
		OutChannel = std::strtof(*Text + At + FCString::Strlen(Key), &End);
		return *End == ',' || *End == ')';
	}

	bool ParseColor(const FString& Text, FLinearColor& OutColor)
	{
		return ParseColorChannel(Text, TEXT("(R="), OutColor.R) && ParseColorChannel(Text, TEXT(",G="), OutColor.G)
			&& ParseColorChannel(Text, TEXT(",B="), OutColor.B) && ParseColorChannel(Text, TEXT(",A="), OutColor.A);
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
	FString Text;
	FLinearColor Color;
	if (!GConfig->GetString(PathColorSection, *FolderPath, Text, EditorPerProjectIni())) { return TSharedPtr<FLinearColor>(); }
	if (!ParseColor(Text, Color))
	{
		UE_LOG(LogContentBrowser, Warning, TEXT("%s: the colour of %s cannot be read: %s"), *EditorPerProjectIni(), *FolderPath, *Text);
		return TSharedPtr<FLinearColor>();
	}
	return MakeShared<FLinearColor>(Color);
}

void AssetViewUtils::SaveColor(const FString& FolderPath, const TSharedPtr<FLinearColor>& FolderColor, bool bForceAdd)
{
	if (!FolderColor.IsValid() || (!bForceAdd && *FolderColor == GetDefaultColor()))
	{
		GConfig->RemoveKey(PathColorSection, *FolderPath, EditorPerProjectIni());
	}
	else
	{
		// The path goes whole, so that the settings refuse one holding a NUL rather than cut it there.
		GConfig->SetString(PathColorSection, FolderPath, ColorToText(*FolderColor), EditorPerProjectIni());
	}
	// Written at once, so the colour outlives a session that does not end cleanly.
	GConfig->Flush(false, EditorPerProjectIni());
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
