#pragma once
#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformMisc.h"
#include "Widgets/SWindow.h"

// The editor's modal picker of a new asset's path: a content folder and an asset name. Headless,
// but drivable as SDlgPickPath is, with a queue and a record of its own.
class UNREALED_API SDlgPickAssetPath : public SWindow
{
public:
	SLATE_BEGIN_ARGS(SDlgPickAssetPath)
		: _AllowReadOnlyFolders(true)
		{}
		SLATE_ARGUMENT(FText, Title)
		SLATE_ARGUMENT(FText, DefaultAssetPath)
		SLATE_ARGUMENT(bool, AllowReadOnlyFolders)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// Ok with the chosen asset path, or Cancel.
	EAppReturnType::Type ShowModal();
	// The chosen folder, the asset name, and both joined by "/".
	const FText& GetAssetPath() const { return AssetPath; }
	const FText& GetAssetName() const { return AssetName; }
	FText GetFullAssetPath() const;

	// Stand-in drivers: an answer is a full asset path ("/Game/Folder/Name") to choose, or unset
	// for Cancel.
	struct FShownPicker
	{
		FString Title;
		FString DefaultAssetPath;
		bool bAllowReadOnlyFolders;
		TOptional<FString> Answer;
	};
	static void QueueAnswer(const TOptional<FString>& Answer);
	static const TArray<FShownPicker>& GetShownPickers();
	// Forgets the shown pickers and the answers still queued.
	static void ResetStandIn();

private:
	// Splits a full asset path into its folder and its name.
	void SetFullAssetPath(const FString& FullAssetPath);

	FString DefaultAssetPath;
	FText AssetPath;
	FText AssetName;
	bool bAllowReadOnlyFolders = true;
};
