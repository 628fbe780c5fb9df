#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistryImpl.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/PackageFile.h"

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry)

void FAssetRegistryModule::StartupModule()
{
	FAssetRegistryImpl* Impl = new FAssetRegistryImpl();
	Registry = Impl;
	Impl->SearchAllAssets(true);
	// A saved package is indexed from what was written, without reading the file back.
	PackageSavedHandle = UPackage::PackageSavedEvent.AddLambda([Impl](const FString& Filename, UObject* Outer)
	{
		if (const UPackage* Package = Cast<UPackage>(Outer)) { Impl->UpdatePackage(PackageFile::Gather(Package)); }
	});
}

void FAssetRegistryModule::ShutdownModule()
{
	UPackage::PackageSavedEvent.Remove(PackageSavedHandle);
	delete Registry;
	Registry = nullptr;
}

IAssetRegistry& FAssetRegistryModule::Get() const
{
	check(Registry);
	return *Registry;
}

IAssetRegistry& FAssetRegistryModule::GetRegistry()
{
	return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
}
