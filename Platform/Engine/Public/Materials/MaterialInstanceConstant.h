#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceConstant.generated.h"

/** A material instance whose parameter values are set in the editor and saved with it. */
UCLASS()
class ENGINE_API UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()

public:
	void SetParentEditorOnly(UMaterialInterface* NewParent) { Parent = NewParent; }
};
