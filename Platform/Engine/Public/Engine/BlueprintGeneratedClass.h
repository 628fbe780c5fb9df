#pragma once
#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "BlueprintGeneratedClass.generated.h"

/** A class that a Blueprint asset generates, made at run time in the Blueprint's package. */
UCLASS()
class ENGINE_API UBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()

public:
	UBlueprintGeneratedClass() = default;

	// The class, when a Blueprint generated it, and then each super class up to the first one that
	// no Blueprint generated, nearest first. Whether none of their Blueprints has errors: the
	// stand-in compiles no Blueprint graphs, so none has.
	static bool GetGeneratedClassesHierarchy(const UClass* InClass, TArray<const UBlueprintGeneratedClass*>& OutBPGClasses);
};
