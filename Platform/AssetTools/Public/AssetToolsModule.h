#pragma once
#include "IAssetTools.h"
#include "Modules/ModuleInterface.h"

// The module "AssetTools", owner of the editor's asset operations.
class ASSETTOOLS_API FAssetToolsModule : public IModuleInterface
{
public:
	void StartupModule() override;
	void ShutdownModule() override;

	IAssetTools& Get() const;
	// The operations of the loaded module, loading it when needed.
	static IAssetTools& GetModule();

private:
	TUniquePtr<IAssetTools> AssetTools;
};
