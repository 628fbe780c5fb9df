#pragma once
#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

class FTabManager;

// The content of an asset editor's major tab: it holds the editor's own tabs, which the editor's
// tab manager keeps.
class UNREALED_API SStandaloneAssetEditorToolkitHost : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SStandaloneAssetEditorToolkitHost) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedPtr<FTabManager>& InTabManager, const FName InitAppName);

	// Shows the editor's tabs.
	void SetContent(const TSharedRef<SWidget>& NewContent) { ChildSlot[NewContent]; }
	TSharedPtr<FTabManager> GetTabManager() const { return MyTabManager; }

private:
	TSharedPtr<FTabManager> MyTabManager;
};
