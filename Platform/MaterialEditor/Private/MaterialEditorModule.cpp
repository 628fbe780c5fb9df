#include "MaterialEditorModule.h"
#include "Framework/Commands/UICommandList.h"
#include "Interfaces/IMainFrameModule.h"
#include "Modules/ModuleManager.h"

namespace
{
	class FMaterialEditorModule : public IMaterialEditorModule
	{
	public:
		virtual TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() override { return MenuExtensibilityManager; }
		virtual TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() override { return ToolBarExtensibilityManager; }

		virtual FMenuBuilder MakeMaterialEditorMenu(const TArray<UObject*>& EditedObjects) override
		{
			// Each opened editor has commands of its own.
			const TSharedRef<FUICommandList> EditorCommands = MakeShared<FUICommandList>();
			return IMainFrameModule::Get().MakeMainMenu(EditorCommands, MenuExtensibilityManager->GetAllExtenders(EditorCommands, EditedObjects));
		}

	private:
		TSharedPtr<FExtensibilityManager> MenuExtensibilityManager = MakeShared<FExtensibilityManager>();
		TSharedPtr<FExtensibilityManager> ToolBarExtensibilityManager = MakeShared<FExtensibilityManager>();
	};
}

IMPLEMENT_MODULE(FMaterialEditorModule, MaterialEditor)
