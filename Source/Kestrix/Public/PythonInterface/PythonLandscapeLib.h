#pragma once
#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonLandscapeLib.generated.h"

class ALandscape;
class ALandscapeProxy;
class ALandscapeStreamingProxy;
class UHierarchicalInstancedStaticMeshComponent;
class ULandscapeComponent;
class UWorld;

// Script access to landscapes: creating landscapes and streaming proxies, heightmaps, components and grass.
UCLASS()
class KESTRIX_API UPythonLandscapeLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The vertex counts per side of a landscape: SectionSize * SectionsPerComponent * ComponentCount + 1. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void CalLandscapeSize(int32 SectionSize, int32 SectionsPerComponent, int32 ComponentCountX, int32 ComponentCountY, int32& OutSizeX, int32& OutSizeY);

	/** Creates a flat landscape (heights 32768) in the editor world; None for sizes the landscape cannot have. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static ALandscape* CreateLandscape(const FTransform& LandscapeTransform, const int32& SectionSize, const int32& SectionsPerComponent, const int32& ComponentCountX, const int32& ComponentCountY);

	/** Creates a flat streaming proxy of the landscape in the editor world, placed by the transform's location. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static ALandscapeStreamingProxy* CreateLandscapeProxy(const FTransform& LandscapeTransform, const int32& SectionSize, const int32& SectionsPerComponent, const int32& ComponentCountX, const int32& ComponentCountY, ALandscape* SharedLandscapeActor);

	/** Creates a flat streaming proxy tied to a landscape by its GUID, at the quad offset given (or worked out from the transform for -1, -1). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static ALandscapeStreamingProxy* CreateLandscapeProxyWithGuid(const FTransform& LandscapeTransform, const int32& SectionSize, const int32& SectionsPerComponent, const int32& ComponentCountX, const int32& ComponentCountY, FGuid Guid, int32 QuadsSpaceOffsetX = -1, int32 QuadsSpaceOffsetY = -1);

	/** Adds a flat proxy of the source's size next to it: 0 east (+X), 1 south (+Y), 2 west, 3 north, else on top of it. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static ALandscapeStreamingProxy* AddAdjacentLandscapeProxy(UWorld* WorldIn, ALandscapeProxy* SourceLandscape, int32 Direction);

	/** The heights of the whole landscape the actor belongs to, row after row, X fastest. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetHeightmapData(ALandscapeProxy* Landscape, TArray<int32>& HeightData);

	/** Writes the heights of the proxy's own rectangle (values clamped to 0..65535); false when the count does not fit. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool SetHeightmapData(ALandscapeProxy* Landscape, const TArray<int32>& HeightData);

	/** The landscape components of the proxy, in order. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<ULandscapeComponent*> GetLandscapeComponents(ALandscapeProxy* LandscapeProxy);

	/** The GUID of the proxy's landscape; the zero GUID for None. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GetLandscapeGuid(ALandscapeProxy* LandscapeProxy);

	/** Removes the proxy's grass components. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LandscapeFlushGrassComponents(ALandscapeProxy* LandscapeProxy, bool bFlushGrassMaps = true);

	/** The proxy's grass components. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LandscapeGetGrassComponents(ALandscapeProxy* LandscapeProxy, TArray<UHierarchicalInstancedStaticMeshComponent*>& OutGrasses);

	/** Grows the proxy's grass near the cameras (everywhere for none). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LandscapeUpdateGrass(ALandscapeProxy* LandscapeProxy, const TArray<FVector>& Cameras, bool bForceSync);
};
