/*
 * Defines the material log category, two helpers that turn edit notifications into text records,
 * and the FExpressionInput methods that connect a pin and follow it through chains of reroute
 * nodes to the first expression that is not a reroute.
 */
#include "MaterialExpressionIO.h"
#include "MaterialLog.h"
#include "Materials/MaterialExpressionReroute.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogMaterial)

void RecordPreEditChange(TArray<FString>& Notifications, const FProperty* Property)
{
	// A null property is recorded as None.
	Notifications.Add(FString::Printf(TEXT("PreEditChange %s"), Property ? *Property->GetName() : TEXT("None")));
}

void RecordPostEditChange(TArray<FString>& Notifications, const FPropertyChangedEvent& Event)
{
	// The change type is written as an unsigned number.
	Notifications.Add(FString::Printf(TEXT("PostEditChangeProperty %s %u"), *Event.GetPropertyName().ToString(), Event.ChangeType));
}

void FExpressionInput::Connect(int32 InOutputIndex, UMaterialExpression* InExpression)
{
	// Both fields are overwritten without any check on the index or the expression.
	OutputIndex = InOutputIndex;
	Expression = InExpression;
}

FExpressionInput FExpressionInput::GetTracedInput() const
{
	// An input that is not fed by a reroute is returned as it is, without building the set.
	if (!Cast<UMaterialExpressionReroute>(Expression)) { return *this; }
	// Hashed, so that one trace costs what the chain is long.
	TSet<const UMaterialExpression*> Visited;
	FExpressionInput Current = *this;
	while (const UMaterialExpressionReroute* Reroute = Cast<UMaterialExpressionReroute>(Current.Expression))
	{
		bool bVisited = false;
		// Seeing a reroute twice means the chain loops. With R1 feeding R2 and R2 feeding R1, the
		// walk visits R1, then R2, then meets R1 again and returns an empty input.
		Visited.Add(Reroute, &bVisited);
		if (bVisited)
		{
			UE_LOG(LogMaterial, Warning, TEXT("Reroute %s feeds itself through a loop of reroutes; its input counts as unconnected"), *Reroute->GetPathName());
			return FExpressionInput();
		}
		// The reroute's own input replaces Current, output index included.
		Current = Reroute->Input;
	}
	// This is the first non-reroute expression reached. Its Expression is null when the chain ends
	// at an unconnected reroute.
	return Current;
}
