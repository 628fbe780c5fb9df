#include "Engine/World.h"
#include "UObject/Package.h"

UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName)
{
	UPackage* Outer = GetTransientPackage();
	const FName Name = WorldName.IsNone() ? MakeUniqueObjectName(Outer, UWorld::StaticClass(), TEXT("Untitled")) : WorldName;
	UWorld* World = NewObject<UWorld>(Outer, UWorld::StaticClass(), Name);
	World->WorldType = InWorldType;
	return World;
}
