/*
 * Registers a factory that opens materials and material functions in FMaterialEditor on startup,
 * and unregisters both classes on shutdown. Each factory call builds the editor with a menu made
 * for that one asset. That menu is the main frame's main menu, bound to a new command list and
 * extended by the extenders the menu extensibility manager returns for the edited objects.
 */
#include "MaterialEditorModule.h"
#include "MaterialEditor.h"
#include "Framework/Commands/UICommandList.h"
#include "Interfaces/IMainFrameModule.h"
#include "Modules/ModuleManager.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "Subsystems/AssetEditorSubsystem.h"

namespace
{
	class FMaterialEditorModule : public IMaterialEditorModule
	{
	public:
		virtual void StartupModule() override
		{
			// Materials and material functions open in the material editor.
			for (UClass* AssetClass : { UMaterial::StaticClass(), UMaterialFunction::StaticClass() })
			{
				// The lambda captures this, so ShutdownModule must unregister both factories
				// before the module is destroyed.
				UAssetEditorSubsystem::RegisterEditorFactory(AssetClass, [this](UObject* Asset)
				{
					return TSharedPtr<IAssetEditorInstance>(MakeShared<FMaterialEditor>(Asset, MakeMaterialEditorMenu({ Asset })));
				});
			}
		}

		virtual void ShutdownModule() override
		{
			UAssetEditorSubsystem::UnregisterEditorFactory(UMaterial::StaticClass());
			UAssetEditorSubsystem::UnregisterEditorFactory(UMaterialFunction::StaticClass());
		}

		virtual TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() override { return MenuExtensibilityManager; }
		virtual TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() override { return ToolBarExtensibilityManager; }

		virtual FMenuBuilder MakeMaterialEditorMenu(const TArray<UObject*>& EditedObjects) override
		{
			// Each opened editor has commands of its own.
			const TSharedRef<FUICommandList> EditorCommands = MakeShared<FUICommandList>();
			// The same command list goes to both the menu and GetAllExtenders, so extensions bind
			// their actions to the commands of this editor only.
			return IMainFrameModule::Get().MakeMainMenu(EditorCommands, MenuExtensibilityManager->GetAllExtenders(EditorCommands, EditedObjects));
		}

	private:
		TSharedPtr<FExtensibilityManager> MenuExtensibilityManager = MakeShared<FExtensibilityManager>();
		TSharedPtr<FExtensibilityManager> ToolBarExtensibilityManager = MakeShared<FExtensibilityManager>();
	};
}

IMPLEMENT_MODULE(FMaterialEditorModule, MaterialEditor)
