#pragma once
#include "AssetRegistry/IAssetRegistry.h"
#include "Modules/ModuleInterface.h"

// The module "AssetRegistry": owns the registry, scans the content folders at start-up and
// follows the packages the editor saves.
class ASSETREGISTRY_API FAssetRegistryModule : public IModuleInterface
{
public:
	void StartupModule() override;
	void ShutdownModule() override;

	IAssetRegistry& Get() const;
	// The registry of the loaded module, loading it when needed.
	static IAssetRegistry& GetRegistry();

private:
	IAssetRegistry* Registry = nullptr;
	FDelegateHandle PackageSavedHandle;
};
