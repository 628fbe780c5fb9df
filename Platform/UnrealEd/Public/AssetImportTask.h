#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetImportTask.generated.h"

/** One file to import as an asset, and what the import made of it. */
UCLASS(BlueprintType)
class UNREALED_API UAssetImportTask : public UObject
{
	GENERATED_BODY()

public:
	/** The file to import. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Import Task")
	FString Filename;

	/** The folder the asset goes to, such as /Game/Meshes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Import Task")
	FString DestinationPath;

	/** The asset's name; the file's base name when empty. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Import Task")
	FString DestinationName;

	/** Whether an existing asset of that name is replaced; otherwise the import is refused. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Import Task")
	bool bReplaceExisting = true;

	/** No dialogs (the stand-in never shows one). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Import Task")
	bool bAutomated = false;

	/** Whether the new asset's package is saved. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Asset Import Task")
	bool bSave = false;

	/** The object paths of what the import made. */
	UPROPERTY(BlueprintReadOnly, Category = "Asset Import Task")
	TArray<FString> ImportedObjectPaths;

	/** What the import made. */
	UFUNCTION(BlueprintCallable, Category = "Asset Import Task")
	TArray<UObject*> GetObjects() const;

	TArray<UObject*> Result;
};
