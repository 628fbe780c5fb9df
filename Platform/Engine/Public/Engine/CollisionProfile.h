#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "CollisionQueryParams.h"
#include "CollisionProfile.generated.h"

// One named collision preset: whether it collides, the object type it makes a body, and its
// response to every channel.
struct ENGINE_API FCollisionResponseTemplate
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer ResponseToChannels;
};

/** The engine's collision presets ("BlockAll", "OverlapAll", "Pawn" ...), with the engine's default responses. */
UCLASS()
class ENGINE_API UCollisionProfile : public UObject
{
	GENERATED_BODY()

public:
	static UCollisionProfile* Get();

	// The preset of that name (compared without case), or false when there is none.
	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const;
	// The trace channel (the preset's object type) and the responses a query by profile uses.
	bool GetChannelAndResponseParams(FName ProfileName, ECollisionChannel& OutChannel, FCollisionResponseParams& OutResponseParams) const;
	const TArray<FCollisionResponseTemplate>& GetProfiles() const { return Profiles; }

	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName OverlapAll_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName CustomCollisionProfileName;

private:
	void BuildDefaultProfiles();

	TArray<FCollisionResponseTemplate> Profiles;
};

// The channel and responses of a trace by profile; an unknown profile logs a Warning and traces
// the world-static channel blocked by everything.
ENGINE_API void GetCollisionProfileChannelAndResponseParams(FName ProfileName, ECollisionChannel& OutChannel, FCollisionResponseParams& OutResponseParams);
