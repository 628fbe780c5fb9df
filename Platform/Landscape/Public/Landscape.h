#pragma once
#include "CoreMinimal.h"
#include "LandscapeProxy.h"
#include "Landscape.generated.h"

/** The main actor of a landscape; streaming proxies add parts to it. */
UCLASS()
class LANDSCAPE_API ALandscape : public ALandscapeProxy
{
	GENERATED_BODY()

public:
	/** Whether the landscape edits through layers. */
	UPROPERTY()
	bool bCanHaveLayersContent = true;

	virtual ALandscape* GetLandscapeActor() override { return this; }
};
