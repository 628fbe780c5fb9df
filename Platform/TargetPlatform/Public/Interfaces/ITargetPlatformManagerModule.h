#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class ITargetPlatform;

// Finds the target platforms by name.
class TARGETPLATFORM_API ITargetPlatformManagerModule : public IModuleInterface
{
public:
	// The platform of that name (letter case ignored); null when no such platform is installed.
	virtual ITargetPlatform* FindTargetPlatform(const FString& Name) = 0;
	virtual const TArray<ITargetPlatform*>& GetTargetPlatforms() = 0;
	// Stand-in: which platforms are installed, by name (all known ones at start); a test that
	// removes one sees what an editor without that platform's support does.
	virtual void SetInstalledPlatforms(const TArray<FString>& PlatformNames) = 0;
};

// The manager, loading its module on first use.
TARGETPLATFORM_API ITargetPlatformManagerModule* GetTargetPlatformManager(bool bFailOnInitErrors = true);
TARGETPLATFORM_API ITargetPlatformManagerModule& GetTargetPlatformManagerRef();
