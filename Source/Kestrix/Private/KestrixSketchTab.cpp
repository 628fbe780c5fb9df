// The sketch tool window's tab. Only its tab is here so far: the tab opens empty and says that
// the sketch itself (its tool file, data object and file watcher) is not built yet.
#include "Kestrix.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"

TSharedRef<SDockTab> FKestrixModule::SpawnSketchTab(const FSpawnTabArgs& Args)
{
	UE_LOG(VadadiDO, Error, TEXT("The sketch tool window is not built yet"));
	return SNew(SDockTab).TabRole(ETabRole::NomadTab);
}

void FKestrixModule::OpenSketchAndWatch()
{
	FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("PythonMimicTab")));
}
