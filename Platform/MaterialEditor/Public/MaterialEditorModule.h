#pragma once
#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Toolkits/AssetEditorToolkit.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

class FUICommandList;
class UObject;

// The material editor module: the extensibility of the material editor's menus and toolbars.
class MATERIALEDITOR_API IMaterialEditorModule : public IModuleInterface, public IHasMenuExtensibility, public IHasToolBarExtensibility
{
public:
	// Stand-in: the menu of a material editor as it opens now on the edited objects: the editor's
	// main menu (the main frame's, with its hooks) with the extenders that the menu extensibility
	// manager has and makes for the objects.
	virtual FMenuBuilder MakeMaterialEditorMenu(const TArray<UObject*>& EditedObjects) = 0;
};
