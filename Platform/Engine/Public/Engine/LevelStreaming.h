#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EngineDefines.h"
#include "LevelStreaming.generated.h"

class ULevel;
class UWorld;

/** A level that is streamed into a world: the package it comes from and the level once loaded. */
UCLASS(Abstract)
class ENGINE_API ULevelStreaming : public UObject
{
	GENERATED_BODY()

public:
	ULevel* GetLoadedLevel() const { return LoadedLevel; }
	void SetLoadedLevel(ULevel* Level) { LoadedLevel = Level; }
	FName GetWorldAssetPackageFName() const { return PackageNameToLoad; }
	void SetWorldAssetByPackageName(FName InPackageName) { PackageNameToLoad = InPackageName; }
	virtual UWorld* GetWorld() const override;

private:
	/** The long package name of the level, such as /Game/Maps/Forest. */
	UPROPERTY()
	FName PackageNameToLoad;

	UPROPERTY()
	ULevel* LoadedLevel = nullptr;
};

/** A streamed level that is always loaded with its world. */
UCLASS()
class ENGINE_API ULevelStreamingAlwaysLoaded : public ULevelStreaming
{
	GENERATED_BODY()
};
