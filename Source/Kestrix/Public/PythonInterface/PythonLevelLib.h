#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonLevelLib.generated.h"

class ULevel;
class UWorld;

// Script access to the levels of a world.
UCLASS()
class KESTRIX_API UPythonLevelLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The levels of the world, persistent level first; empty for None. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<ULevel*> GetLevels(UWorld* WorldIn);

	/** Removes the streamed level whose package has that short name (ignoring case) from the editor world; false when none does or it is the persistent level. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool RemoveLevelFromWorld(const FString& LevelShortName);
};
