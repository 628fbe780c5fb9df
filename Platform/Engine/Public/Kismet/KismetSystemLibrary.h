#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Engine/HitResult.h"
#include "KismetSystemLibrary.generated.h"

class AActor;

// How a trace of the script library is drawn.
namespace EDrawDebugTrace
{
	enum Type : uint8
	{
		None,
		ForOneFrame,
		ForDuration,
		Persistent,
	};
}

/** The engine's system library, here without functions for scripts: its line trace is called from
 * C++ only. Scripts trace with unreal.PythonBPLib.multi_line_trace_at_once_by_profile. */
UCLASS(meta = (ScriptName = "SystemLibrary"))
class ENGINE_API UKismetSystemLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Traces against the world of the context object with a collision profile's channel and
	// responses; true with OutHit filled when a blocking hit was found. The trace is drawn as
	// DrawDebugType asks: red up to the hit, green after it, a red point at the hit.
	static bool LineTraceSingleByProfile(const UObject* WorldContextObject, const FVector Start, const FVector End, FName ProfileName, bool bTraceComplex,
		const TArray<AActor*>& ActorsToIgnore, EDrawDebugTrace::Type DrawDebugType, FHitResult& OutHit, bool bIgnoreSelf,
		FLinearColor TraceColor = FLinearColor::Red, FLinearColor TraceHitColor = FLinearColor::Green, float DrawTime = 5.0f);
};
