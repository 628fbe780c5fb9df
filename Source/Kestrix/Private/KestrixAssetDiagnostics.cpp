/*
 * Logs diagnostics about assets. When an asset editor opens or closes, it logs the asset's name
 * and, on opening, the editor's name. For a list of asset data, it logs each Texture2D's maximum
 * texture size under a progress dialog. The overload for a list of paths logs only its own header
 * line.
 */
#include "Kestrix.h"
#include "AssetRegistry/AssetData.h"
#include "Engine/Texture2D.h"
#include "Misc/ScopedSlowTask.h"
#include "Subsystems/AssetEditorSubsystem.h"

void FKestrixModule::HandleAssetEditorOpened(UObject* Asset, IAssetEditorInstance* AssetEditor)
{
	UE_LOG(VadadiDO, Log, TEXT("On Asset Open %s for %s"), Asset ? *Asset->GetName() : TEXT(""),
		AssetEditor ? *AssetEditor->GetEditorName().ToString() : TEXT(""));
}

void FKestrixModule::HandleAssetEditorClosed(UObject* Asset, IAssetEditorInstance* AssetEditor)
{
	// With an asset, two lines are logged: the one with its name, then the plain one.
	if (Asset)
	{
		UE_LOG(VadadiDO, Log, TEXT("On Asset Close %s"), *Asset->GetName());
	}
	UE_LOG(VadadiDO, Log, TEXT("On Asset Close"));
}

void FKestrixModule::LogAssetInfo(const TArray<FAssetData>& Assets)
{
	UE_LOG(LogTemp, Log, TEXT(" FKestrixModule::LogAssetInfo TArray<FAssetData>"));
	// The task spans one unit per asset and each loop pass enters one frame before any skip, so
	// the dialog reaches its end after the last asset, skipped ones included.
	FScopedSlowTask SlowTask((float)Assets.Num(), NSLOCTEXT("FKestrixModule", "Running", "Running"));
	SlowTask.MakeDialog();
	for (const FAssetData& Asset : Assets)
	{
		SlowTask.EnterProgressFrame(1.0f);
		// The class is compared by name, so only assets whose class is exactly Texture2D pass and
		// subclasses of it are skipped.
		if (Asset.AssetClass != FName(TEXT("Texture2D")))
		{
			continue;
		}
		// GetAsset finds the texture when it is in memory and loads it otherwise.
		if (const UTexture2D* Texture = Cast<UTexture2D>(Asset.GetAsset()))
		{
			UE_LOG(LogTemp, Log, TEXT("MaxSize: %d"), Texture->MaxTextureSize);
		}
	}
}

void FKestrixModule::LogAssetInfo(const TArray<FString>& Paths)
{
	UE_LOG(LogTemp, Log, TEXT(" FKestrixModule::LogAssetInfo TArray<FString>"));
}
