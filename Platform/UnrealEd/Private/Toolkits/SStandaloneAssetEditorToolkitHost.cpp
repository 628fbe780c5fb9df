#include "Toolkits/SStandaloneAssetEditorToolkitHost.h"

void SStandaloneAssetEditorToolkitHost::Construct(const FArguments& InArgs, const TSharedPtr<FTabManager>& InTabManager, const FName InitAppName)
{
	MyTabManager = InTabManager;
}
