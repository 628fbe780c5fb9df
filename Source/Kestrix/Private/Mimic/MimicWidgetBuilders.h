#pragma once
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Widgets/SWidget.h"

class SMimicWidget;

// Calls the type builder that Key selects (widget type names compared ignoring case) with the
// widget object and the arguments of its row. Returns the new widget, or null when the row
// builds nothing (the caller then keeps the parent and visits none of the object's fields).
TSharedPtr<SWidget> BuildWidgetOfType(const FString& Key, const TSharedPtr<FJsonObject>& WidgetObject, const TSharedRef<SWidget>& Parent,
	int32 Depth, const FString& ParentPath, SMimicWidget* Host);
