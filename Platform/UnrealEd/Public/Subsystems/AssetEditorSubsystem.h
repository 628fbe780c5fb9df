#pragma once
#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "Templates/Function.h"
#include "AssetEditorSubsystem.generated.h"

// An open editor of one or more assets.
class IAssetEditorInstance
{
public:
	virtual ~IAssetEditorInstance() = default;
	virtual FName GetEditorName() const = 0;
	// Brings the editor to the front.
	virtual void FocusWindow(UObject* ObjectToFocusOn = nullptr) {}
	// Closes the editor's window.
	virtual void CloseWindow() {}
};

// Makes the editor of an asset; null when it cannot edit that asset.
using FAssetEditorFactory = TFunction<TSharedPtr<IAssetEditorInstance>(UObject*)>;

class UAssetEditorSubsystem;
DECLARE_EVENT_TwoParams(UAssetEditorSubsystem, FOnAssetOpenedInEditorEvent, UObject*, IAssetEditorInstance*);
DECLARE_EVENT_TwoParams(UAssetEditorSubsystem, FOnAssetClosedInEditorEvent, UObject*, IAssetEditorInstance*);

/** Keeps track of the asset editors and tells when an asset opens in one or closes. */
UCLASS()
class UNREALED_API UAssetEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	FOnAssetOpenedInEditorEvent& OnAssetOpenedInEditor() { return AssetOpenedInEditorEvent; }
	FOnAssetClosedInEditorEvent& OnAssetClosedInEditor() { return AssetClosedInEditorEvent; }

	// Called by the asset editors when they open an asset and when they close it.
	void NotifyAssetOpened(UObject* Asset, IAssetEditorInstance* Instance);
	void NotifyAssetClosed(UObject* Asset, IAssetEditorInstance* Instance);

	// Opens the editor of the asset's class, or brings the one open on it to the front; false when
	// no editor edits assets of that class.
	bool OpenEditorForAsset(UObject* Asset);
	// The editor open on the asset, brought to the front when asked; null when none is.
	IAssetEditorInstance* FindEditorForAsset(UObject* Asset, bool bFocusIfOpen);
	void CloseAllEditorsForAsset(UObject* Asset);
	void CloseAllAssetEditors();
	TArray<UObject*> GetAllEditedAssets() const;

	// Stand-in: how the editor of assets of a class (and its subclasses) is made, as the asset type
	// actions of the asset tools tell in the engine; editor modules register theirs at start-up.
	static void RegisterEditorFactory(UClass* AssetClass, FAssetEditorFactory Factory);
	static void UnregisterEditorFactory(UClass* AssetClass);

	// The editors close with the editor.
	virtual void Deinitialize() override { CloseAllAssetEditors(); }

private:
	TArray<TPair<UObject*, TSharedPtr<IAssetEditorInstance>>> OpenEditors;
	FOnAssetOpenedInEditorEvent AssetOpenedInEditorEvent;
	FOnAssetClosedInEditorEvent AssetClosedInEditorEvent;
};
