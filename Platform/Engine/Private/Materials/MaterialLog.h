#pragma once
#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogMaterial, Log, All)

class FProperty;
struct FPropertyChangedEvent;

// Notes an edit notification in a material object's record: "PreEditChange <Property>" or
// "PostEditChangeProperty <Property> <ChangeType>", "None" standing for no property.
void RecordPreEditChange(TArray<FString>& Notifications, const FProperty* Property);
void RecordPostEditChange(TArray<FString>& Notifications, const FPropertyChangedEvent& Event);
