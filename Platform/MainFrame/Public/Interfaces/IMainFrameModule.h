#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class SWindow;

// The module "MainFrame": the editor's main window, titled "<project name> - Unreal Editor",
// held by the Slate application and parent of the windows the global tab manager restores.
class IMainFrameModule : public IModuleInterface
{
public:
	// Makes the main window, once; later calls do nothing.
	virtual void CreateDefaultMainFrame(const bool bStartImmersive, const bool bStartPIE) = 0;
	virtual bool IsWindowInitialized() const = 0;
	virtual TSharedPtr<SWindow> GetParentWindow() const = 0;
};
