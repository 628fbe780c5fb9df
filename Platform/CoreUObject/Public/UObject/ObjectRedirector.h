#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ObjectRedirector.generated.h"

/** What stays at an asset's former path after the asset was renamed or moved: it points to the
 * asset at its new path, so that packages which still name the former path find the asset. */
UCLASS()
class COREUOBJECT_API UObjectRedirector : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UObject* DestinationObject = nullptr;
};
