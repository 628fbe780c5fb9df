#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

class FUICommandList;
class SWindow;

// The module "MainFrame": the editor's main window, titled "<project name> - Unreal Editor", held by
// the Slate application and parent of the windows the global tab manager restores; its command list,
// which runs the editor-wide keyboard shortcuts; and the main menu that the level editor and the
// asset editors show.
class MAINFRAME_API IMainFrameModule : public IModuleInterface
{
public:
	static IMainFrameModule& Get() { return FModuleManager::LoadModuleChecked<IMainFrameModule>(TEXT("MainFrame")); }

	// Makes the main window, once; later calls do nothing.
	virtual void CreateDefaultMainFrame(const bool bStartImmersive, const bool bStartPIE) = 0;
	virtual bool IsWindowInitialized() const = 0;
	virtual TSharedPtr<SWindow> GetParentWindow() const = 0;

	virtual const TSharedRef<FUICommandList>& GetMainFrameCommandBindings() = 0;

	// The main menu: one pull-down each for File, Edit, Window, Tools and Help, filled when
	// opened, with the extender's extensions applied at the hooks of their sections. The hooks, in
	// order: "FileLoadAndSave"; "EditHistory"; "LevelEditor"; "Programming", "Instrumentation";
	// "HelpOnline". Headless: the entries of the engine's own are there to be shown and do nothing.
	virtual FMenuBuilder MakeMainMenu(const TSharedPtr<FUICommandList>& CommandList, const TSharedPtr<FExtender>& Extender) = 0;
};
