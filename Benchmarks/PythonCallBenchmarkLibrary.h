#pragma once
// The reflected static function that the Python call benchmark calls through the generic
// exposure and, for comparison, bound directly with pybind11.
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonCallBenchmarkLibrary.generated.h"

UCLASS()
class UPyBenchLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 AddNumbers(int32 A, int32 B = 2);
};
