#include "LevelEditor.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FLevelEditorModule, LevelEditor)

void FLevelEditorModule::StartupModule()
{
	CreateDefaultViewports();
}

void FLevelEditorModule::ShutdownModule()
{
	RemoveViewports();
}
