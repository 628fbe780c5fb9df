/*
 * Holds the engine's fixed collision presets and the settings queries use to skip actors and
 * components. BuildDefaultProfiles fills Profiles through MakeProfile, and each preset starts from
 * one response to every channel and then overrides a few. Get creates the single profile object on
 * its first call and builds the list then. Lookups search the list by name, and the free function
 * falls back to a world-static, block-everything setup when a name is missing. Query parameters
 * keep actor and component ids in lists without duplicates.
 */
#include "Engine/CollisionProfile.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogCollisionProfile, Log, All)

const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::OverlapAll_ProfileName(TEXT("OverlapAll"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
// No preset in Profiles is named Custom, so a lookup of this name finds nothing; components take
// it when a channel response is changed by hand.
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));

// Shared defaults for callers that pass no query or response parameters.
FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
	// A null actor is ignored here, so a query can be built with no actor to skip.
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* Actor)
{
	// Ids rather than pointers are stored, and AddUnique keeps each id once however often the same
	// actor is added.
	if (Actor) { IgnoredActorIds.AddUnique((uint32)Actor->GetUniqueID()); }
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& Actors)
{
	for (const AActor* Actor : Actors) { AddIgnoredActor(Actor); }
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* Component)
{
	if (Component) { IgnoredComponentIds.AddUnique((uint32)Component->GetUniqueID()); }
}

bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
	// A component is skipped when its own id is listed or its owning actor's id is; the owner is
	// looked up only when some actor has been added.
	if (IgnoredComponentIds.Contains((uint32)Component->GetUniqueID())) { return true; }
	const AActor* Owner = IgnoredActorIds.Num() > 0 ? Component->GetOwner() : nullptr;
	return Owner && IgnoredActorIds.Contains((uint32)Owner->GetUniqueID());
}

namespace
{
	// A preset: its collision, object type, the response to every channel, then the exceptions.
	FCollisionResponseTemplate MakeProfile(const TCHAR* Name, ECollisionEnabled::Type Enabled, ECollisionChannel ObjectType, ECollisionResponse Default,
		std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Exceptions = {})
	{
		FCollisionResponseTemplate Template;
		Template.Name = FName(Name);
		Template.CollisionEnabled = Enabled;
		Template.ObjectType = ObjectType;
		Template.ResponseToChannels.SetAllChannels(Default);
		// Exceptions are applied in the order given, so a channel listed twice ends with its last
		// response.
		for (const auto& [Channel, Response] : Exceptions) { Template.ResponseToChannels.SetResponse(Channel, Response); }
		return Template;
	}
}

void UCollisionProfile::BuildDefaultProfiles()
{
	using namespace ECollisionEnabled;
	// Shared by the presets that block every channel except visibility, which they ignore.
	const std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> IgnoreSight = { { ECC_Visibility, ECR_Ignore } };
	// Each call replaces the whole list; the names here are all different, so each name finds
	// exactly one preset.
	Profiles = {
		MakeProfile(TEXT("NoCollision"), NoCollision, ECC_WorldStatic, ECR_Block, { { ECC_Visibility, ECR_Ignore }, { ECC_Camera, ECR_Ignore } }),
		MakeProfile(TEXT("BlockAll"), QueryAndPhysics, ECC_WorldStatic, ECR_Block),
		MakeProfile(TEXT("OverlapAll"), QueryOnly, ECC_WorldStatic, ECR_Overlap),
		MakeProfile(TEXT("BlockAllDynamic"), QueryAndPhysics, ECC_WorldDynamic, ECR_Block),
		MakeProfile(TEXT("OverlapAllDynamic"), QueryOnly, ECC_WorldDynamic, ECR_Overlap),
		MakeProfile(TEXT("IgnoreOnlyPawn"), QueryOnly, ECC_WorldDynamic, ECR_Block, { { ECC_Pawn, ECR_Ignore }, { ECC_Vehicle, ECR_Ignore } }),
		MakeProfile(TEXT("OverlapOnlyPawn"), QueryOnly, ECC_WorldDynamic, ECR_Block, { { ECC_Pawn, ECR_Overlap }, { ECC_Vehicle, ECR_Overlap }, { ECC_Camera, ECR_Ignore } }),
		MakeProfile(TEXT("Pawn"), QueryAndPhysics, ECC_Pawn, ECR_Block, IgnoreSight),
		MakeProfile(TEXT("Spectator"), QueryOnly, ECC_Pawn, ECR_Ignore, { { ECC_WorldStatic, ECR_Block } }),
		MakeProfile(TEXT("CharacterMesh"), QueryOnly, ECC_Pawn, ECR_Block, { { ECC_Pawn, ECR_Ignore }, { ECC_Vehicle, ECR_Ignore }, { ECC_Visibility, ECR_Ignore } }),
		MakeProfile(TEXT("PhysicsActor"), QueryAndPhysics, ECC_PhysicsBody, ECR_Block),
		MakeProfile(TEXT("Destructible"), QueryAndPhysics, ECC_Destructible, ECR_Block),
		MakeProfile(TEXT("InvisibleWall"), QueryAndPhysics, ECC_WorldStatic, ECR_Block, IgnoreSight),
		MakeProfile(TEXT("InvisibleWallDynamic"), QueryAndPhysics, ECC_WorldDynamic, ECR_Block, IgnoreSight),
		MakeProfile(TEXT("Trigger"), QueryOnly, ECC_WorldDynamic, ECR_Overlap, IgnoreSight),
		MakeProfile(TEXT("Ragdoll"), QueryAndPhysics, ECC_PhysicsBody, ECR_Block, { { ECC_Pawn, ECR_Ignore }, { ECC_Visibility, ECR_Ignore } }),
		MakeProfile(TEXT("Vehicle"), QueryAndPhysics, ECC_Vehicle, ECR_Block),
		MakeProfile(TEXT("UI"), QueryOnly, ECC_WorldDynamic, ECR_Overlap, { { ECC_Visibility, ECR_Block } }),
	};
}

UCollisionProfile* UCollisionProfile::Get()
{
	// The object is created on the first call and kept alive by the root-set flag, so every later
	// call returns this instance with its list already built.
	static UCollisionProfile* Instance = nullptr;
	if (!Instance)
	{
		Instance = NewObject<UCollisionProfile>(GetTransientPackage(), FName(TEXT("CollisionProfile")), RF_MarkAsRootSet);
		Instance->BuildDefaultProfiles();
	}
	return Instance;
}

bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& OutTemplate) const
{
	// Linear search: the first preset with the name is copied out whole, and OutTemplate is
	// untouched when none matches.
	for (const FCollisionResponseTemplate& Template : Profiles)
	{
		if (Template.Name == ProfileName)
		{
			OutTemplate = Template;
			return true;
		}
	}
	return false;
}

bool UCollisionProfile::GetChannelAndResponseParams(FName ProfileName, ECollisionChannel& OutChannel, FCollisionResponseParams& OutResponseParams) const
{
	for (const FCollisionResponseTemplate& Template : Profiles)
	{
		if (Template.Name == ProfileName)
		{
			OutChannel = Template.ObjectType;
			// Only the object type and channel responses are given out; the preset's
			// collision-enabled setting is not part of them.
			OutResponseParams.CollisionResponse = Template.ResponseToChannels;
			return true;
		}
	}
	return false;
}

void GetCollisionProfileChannelAndResponseParams(FName ProfileName, ECollisionChannel& OutChannel, FCollisionResponseParams& OutResponseParams)
{
	if (UCollisionProfile::Get()->GetChannelAndResponseParams(ProfileName, OutChannel, OutResponseParams)) { return; }
	// A missing name is logged, and the outputs become world static, blocking every channel, so
	// the caller always gets usable values.
	UE_LOG(LogCollisionProfile, Warning, TEXT("COLLISION PROFILE [%s] is not found"), *ProfileName.ToString());
	OutChannel = ECC_WorldStatic;
	OutResponseParams.CollisionResponse.SetAllChannels(ECR_Block);
}
