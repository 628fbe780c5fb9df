#pragma once
#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "AssetEditorSubsystem.generated.h"

// An open editor of one or more assets.
class IAssetEditorInstance
{
public:
	virtual ~IAssetEditorInstance() = default;
	virtual FName GetEditorName() const = 0;
};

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

private:
	FOnAssetOpenedInEditorEvent AssetOpenedInEditorEvent;
	FOnAssetClosedInEditorEvent AssetClosedInEditorEvent;
};
