#pragma once
#include "CoreMinimal.h"
#include "LandscapeProxy.h"
#include "LandscapeStreamingProxy.generated.h"

/** A part of a landscape that can live in a level of its own. */
UCLASS()
class LANDSCAPE_API ALandscapeStreamingProxy : public ALandscapeProxy
{
	GENERATED_BODY()

public:
	/** The landscape this proxy belongs to, when it is set; the GUID ties them either way. */
	UPROPERTY()
	ALandscape* LandscapeActor = nullptr;

	virtual ALandscape* GetLandscapeActor() override;
};
