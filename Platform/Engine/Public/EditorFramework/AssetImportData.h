#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetImportData.generated.h"

/** What an asset was imported from: the source file, kept with the asset for reimport. */
UCLASS(BlueprintType)
class ENGINE_API UAssetImportData : public UObject
{
	GENERATED_BODY()

public:
	/** The file the asset was imported from, absolute; empty when none. */
	UFUNCTION(BlueprintCallable, Category = "Asset Import Data")
	FString GetFirstFilename() const { return SourceFile; }

	void Update(const FString& AbsoluteFilename) { SourceFile = AbsoluteFilename; }

	UPROPERTY(VisibleAnywhere, Category = "File Path")
	FString SourceFile;
};
