#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BadReflection.generated.h"

UCLASS()
class UBadReflection : public UObject
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<TArray<int32>> Nested;
};
