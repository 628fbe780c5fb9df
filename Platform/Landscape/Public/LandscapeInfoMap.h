#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LandscapeInfoMap.generated.h"

class ULandscapeInfo;
class UWorld;

/** The landscape information of one world, one per landscape GUID; kept among the world's module data. */
UCLASS(Transient)
class LANDSCAPE_API ULandscapeInfoMap : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TArray<ULandscapeInfo*> Infos;

	ULandscapeInfo* FindInfo(const FGuid& Guid) const;
	// The map of the world; null before anything asked for it to be made.
	static ULandscapeInfoMap* FindLandscapeInfoMap(const UWorld* World);
	// The map of the world, made on first request.
	static ULandscapeInfoMap& GetLandscapeInfoMap(UWorld* World);
};
