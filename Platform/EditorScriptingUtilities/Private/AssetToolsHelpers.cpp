/*
 * Thin wrappers that let scripts reach the asset tools module and asset import. GetAssetTools
 * makes one transient instance on first use and returns that same instance afterwards.
 */
#include "AssetToolsHelpers.h"
#include "AssetImportTask.h"
#include "Factories/AssetImport.h"
#include "AssetToolsModule.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetToolsHelpers, Log, All);

UObject* UAssetToolsImpl::CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass, UObject* Factory)
{
	if (Factory)
	{
		// Any factory is refused, so an asset is made only from its class.
		UE_LOG(LogAssetToolsHelpers, Error, TEXT("CreateAsset: factories are not implemented; pass None to make the asset from its class"));
		return nullptr;
	}
	return FAssetToolsModule::GetModule().CreateAsset(AssetName, PackagePath, AssetClass);
}

UObject* UAssetToolsImpl::DuplicateAsset(const FString& AssetName, const FString& PackagePath, UObject* OriginalObject)
{
	return FAssetToolsModule::GetModule().DuplicateAsset(AssetName, PackagePath, OriginalObject);
}

void UAssetToolsImpl::ImportAssetTasks(const TArray<UAssetImportTask*>& ImportTasks)
{
	AssetImport::ImportAssetTasks(ImportTasks);
}

UAssetToolsImpl* UAssetToolsHelpers::GetAssetTools()
{
	static UAssetToolsImpl* Tools = nullptr;
	// Rooted so that garbage collection never frees the single instance this static pointer keeps.
	if (!Tools) { Tools = NewObject<UAssetToolsImpl>(GetTransientPackage(), UAssetToolsImpl::StaticClass(), TEXT("AssetTools"), RF_MarkAsRootSet); }
	return Tools;
}
