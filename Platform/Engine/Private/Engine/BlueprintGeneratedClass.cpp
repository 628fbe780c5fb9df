/*
 * Collects the chain of blueprint-generated classes from InClass upward, most derived first,
 * stopping at the first class that is not one; it always returns true.
 */
#include "Engine/BlueprintGeneratedClass.h"

bool UBlueprintGeneratedClass::GetGeneratedClassesHierarchy(const UClass* InClass, TArray<const UBlueprintGeneratedClass*>& OutBPGClasses)
{
	OutBPGClasses.Empty();
	while (const UBlueprintGeneratedClass* Generated = Cast<const UBlueprintGeneratedClass>(InClass))
	{
		OutBPGClasses.Add(Generated);
		InClass = Generated->GetSuperClass();
	}
	return true;
}
