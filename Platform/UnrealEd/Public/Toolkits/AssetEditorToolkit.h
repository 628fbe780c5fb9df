#pragma once
#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBoxExtender.h"

class FUICommandList;
class UObject;

// Makes the extender of an editor's menu or toolbar for the objects it edits.
DECLARE_DELEGATE_RetVal_TwoParams(TSharedRef<FExtender>, FAssetEditorExtender, const TSharedRef<FUICommandList>, const TArray<UObject*>);

// The extenders an editor applies to one of its menus or toolbars: fixed extenders, and delegates
// that make one for the objects being edited each time the menu is built. Editors that keep a built
// menu listen to the changes of the fixed extenders to build it again.
class UNREALED_API FExtensibilityManager
{
public:
	DECLARE_MULTICAST_DELEGATE(FExtendersChangedDelegate);

	virtual ~FExtensibilityManager() = default;

	void AddExtender(TSharedPtr<FExtender> Extender);
	void RemoveExtender(TSharedPtr<FExtender> Extender);
	FExtendersChangedDelegate& GetExtendersChangedDelegate() { return ExtendersChangedDelegate; }
	// The fixed extenders, combined.
	TSharedPtr<FExtender> GetAllExtenders();
	// The fixed extenders and those the bound delegates make for the objects, combined in that order.
	TSharedPtr<FExtender> GetAllExtenders(const TSharedRef<FUICommandList>& CommandList, const TArray<UObject*>& ContextSensitiveObjects);
	TArray<FAssetEditorExtender>& GetExtenderDelegates() { return ExtenderDelegates; }

private:
	TArray<TSharedPtr<FExtender>> Extenders;
	TArray<FAssetEditorExtender> ExtenderDelegates;
	FExtendersChangedDelegate ExtendersChangedDelegate;
};

// An editor module whose menus others can extend.
class IHasMenuExtensibility
{
public:
	virtual ~IHasMenuExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() = 0;
};

// An editor module whose toolbars others can extend.
class IHasToolBarExtensibility
{
public:
	virtual ~IHasToolBarExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() = 0;
};
