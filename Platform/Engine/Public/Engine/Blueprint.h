#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Blueprint.generated.h"

/** A Blueprint asset: the class it generates and the class that one derives from. */
UCLASS()
class ENGINE_API UBlueprint : public UObject
{
	GENERATED_BODY()

public:
	/** The class that objects of this Blueprint are made of; null until the Blueprint is compiled. */
	UPROPERTY()
	TSubclassOf<UObject> GeneratedClass;

	/** The class the generated class derives from. */
	UPROPERTY()
	TSubclassOf<UObject> ParentClass;
};
