/*
 * Script-side single line trace against a collision profile, with optional debug drawing. The
 * query ignores the listed actors and, when asked, the calling actor. The world comes from the
 * context object, and the debug draw runs whether or not a world was found.
 */
#include "Kismet/KismetSystemLibrary.h"
#include "GameFramework/Actor.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "CollisionQueryParams.h"
#include "DrawDebugHelpers.h"

namespace
{
	constexpr float KismetTraceDebugImpactPointSize = 16.f;

	// Draws a trace as the engine's script library does: up to the hit in the trace colour, the
	// rest in the hit colour, and a point at the hit.
	void DrawDebugLineTraceSingle(const UWorld* World, const FVector& Start, const FVector& End, EDrawDebugTrace::Type DrawDebugType, bool bHit,
		const FHitResult& OutHit, FLinearColor TraceColor, FLinearColor TraceHitColor, float DrawTime)
	{
		// Persistent lines never expire and ForDuration uses DrawTime; every other drawing type
		// passes a life time of zero.
		if (DrawDebugType == EDrawDebugTrace::None) { return; }
		const bool bPersistent = DrawDebugType == EDrawDebugTrace::Persistent;
		const float LifeTime = DrawDebugType == EDrawDebugTrace::ForDuration ? DrawTime : 0.f;
		// Only a blocking hit splits the line at the impact point; otherwise a single line runs
		// from start to end in the trace colour.
		if (bHit && OutHit.bBlockingHit)
		{
			DrawDebugLine(World, Start, OutHit.ImpactPoint, TraceColor.ToFColor(true), bPersistent, LifeTime);
			DrawDebugLine(World, OutHit.ImpactPoint, End, TraceHitColor.ToFColor(true), bPersistent, LifeTime);
			DrawDebugPoint(World, OutHit.ImpactPoint, KismetTraceDebugImpactPointSize, TraceColor.ToFColor(true), bPersistent, LifeTime);
		}
		else
		{
			DrawDebugLine(World, Start, End, TraceColor.ToFColor(true), bPersistent, LifeTime);
		}
	}
}

bool UKismetSystemLibrary::LineTraceSingleByProfile(const UObject* WorldContextObject, const FVector Start, const FVector End, FName ProfileName, bool bTraceComplex,
	const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf, FLinearColor TraceColor,
	FLinearColor TraceHitColor, float DrawTime)
{
	// Static, so the trace tag name is built once and shared by every call.
	static const FName LineTraceSingleName(TEXT("LineTraceSingle"));
	FCollisionQueryParams Params(LineTraceSingleName, bTraceComplex);
	Params.AddIgnoredActors(ActorsToIgnore);
	if (bIgnoreSelf)
	{
		const AActor* IgnoreActor = Cast<AActor>(WorldContextObject);
		// If the context object is not itself an actor, the nearest actor that owns it is ignored
		// instead.
		Params.AddIgnoredActor(IgnoreActor ? IgnoreActor : (WorldContextObject ? WorldContextObject->GetTypedOuter<AActor>() : nullptr));
	}
	const UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull) : nullptr;
	// Without a world the trace is skipped and reports no hit, but the drawing helper is still
	// called with a null world.
	const bool bHit = World && World->LineTraceSingleByProfile(OutHit, Start, End, ProfileName, Params);
	DrawDebugLineTraceSingle(World, Start, End, DrawDebugType, bHit, OutHit, TraceColor, TraceHitColor, DrawTime);
	return bHit;
}
