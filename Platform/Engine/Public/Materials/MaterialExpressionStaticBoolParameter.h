/*
 * Declares a boolean parameter that is fixed when shaders are made and that instances may
 * override; its output carries a static bool.
 */
#pragma once
#include "CoreMinimal.h"
#include "Materials/MaterialExpressionParameter.h"
#include "MaterialExpressionStaticBoolParameter.generated.h"

/** A static boolean parameter. */
UCLASS()
class ENGINE_API UMaterialExpressionStaticBoolParameter : public UMaterialExpressionParameter
{
	GENERATED_BODY()

public:
	/** The value when no instance overrides it. */
	UPROPERTY(EditAnywhere, Category = "MaterialExpressionStaticBoolParameter")
	bool DefaultValue = false;

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
	/* Any output index yields MCT_StaticBool; the static switch subclass overrides this with
	   MCT_Float. */
	virtual uint32 GetOutputType(int32 OutputIndex) override { return MCT_StaticBool; }
};
