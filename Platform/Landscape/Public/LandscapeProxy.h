#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "LandscapeProxy.generated.h"

class ALandscape;
class UHierarchicalInstancedStaticMeshComponent;
class ULandscapeComponent;
class ULandscapeInfo;
class UMaterialInterface;

// How imported paint layers combine.
enum class ELandscapeImportAlphamapType : uint8
{
	Additive,
	Layered,
};

// One paint layer handed to an import: its name and weights.
struct FLandscapeImportLayerInfo
{
	FName LayerName;
	TArray<uint8> LayerData;
};

/**
 * A part of a landscape: a grid of components, each holding the 16-bit heights of its square of
 * quads. Landscape coordinates are quads of the landscape; the proxy's section offset is the
 * landscape coordinate of its own origin. Every proxy of one landscape shares its GUID.
 */
UCLASS(Abstract)
class LANDSCAPE_API ALandscapeProxy : public AActor
{
	GENERATED_BODY()

public:
	ALandscapeProxy();

	/** The landscape coordinate of the proxy's origin, in quads. */
	UPROPERTY()
	FIntPoint LandscapeSectionOffset;

	/** Quads along one side of a component. */
	UPROPERTY()
	int32 ComponentSizeQuads = 0;

	/** Quads along one side of a section (subsection). */
	UPROPERTY()
	int32 SubsectionSizeQuads = 0;

	/** Sections along one side of a component (1 or 2). */
	UPROPERTY()
	int32 NumSubsections = 1;

	/** The level of detail the static lighting is built at. */
	UPROPERTY()
	int32 StaticLightingLOD = 0;

	/** Whether the components cast static shadows. */
	UPROPERTY()
	uint32 bCastStaticShadow : 1 = 1;

	/** The material the landscape is drawn with; None for the engine's default. Its grass outputs
	 * say what grass the landscape grows. */
	UPROPERTY(EditAnywhere, Category = Landscape)
	UMaterialInterface* LandscapeMaterial = nullptr;

	/** The components, in the order they were made. */
	UPROPERTY()
	TArray<ULandscapeComponent*> LandscapeComponents;

	/** The grass the landscape grows, one instanced component per grass variety; made again on demand, never saved. */
	UPROPERTY(Transient)
	TArray<UHierarchicalInstancedStaticMeshComponent*> FoliageComponents;

	const FGuid& GetLandscapeGuid() const { return LandscapeGuid; }
	void SetLandscapeGuid(const FGuid& Guid) { LandscapeGuid = Guid; }
	// The landscape actor the proxy belongs to (itself for a landscape); null when none is loaded.
	virtual ALandscape* GetLandscapeActor() { return nullptr; }
	// The shared information of the proxy's landscape in its world; null while it is not registered.
	ULandscapeInfo* GetLandscapeInfo() const;
	// Finds or makes the landscape information in the proxy's world and enters the proxy in it.
	ULandscapeInfo* CreateLandscapeInfo(bool bMapCheck = false);

	// The landscape material (the stand-in keeps no per-LOD override materials).
	UMaterialInterface* GetLandscapeMaterial(int8 InLODIndex = INDEX_NONE) const { return LandscapeMaterial; }
	FIntPoint GetSectionBase() const { return LandscapeSectionOffset; }
	// Moves the proxy's origin to this landscape coordinate; its components keep their place in the proxy.
	void SetAbsoluteSectionBase(FIntPoint InSectionBase);
	// The rectangle of quads the components cover, in the proxy's own coordinates (section offset taken off).
	FIntRect GetBoundingRect() const;
	// Takes the GUID, sizes, scale and (when it has none) material of another proxy of the landscape.
	void GetSharedProperties(ALandscapeProxy* Landscape);

	// Makes the components of the extent (landscape coordinates relative to the proxy's origin)
	// from the heights stored under the all-zero GUID. A bad extent, size or height count is
	// refused with an Error and makes nothing.
	void Import(const FGuid& InGuid, int32 InMinX, int32 InMinY, int32 InMaxX, int32 InMaxY, int32 InNumSubsections, int32 InSubsectionSizeQuads,
		const TMap<FGuid, TArray<uint16>>& InImportHeightData, const TCHAR* const InHeightmapFileName,
		const TMap<FGuid, TArray<FLandscapeImportLayerInfo>>& InImportMaterialLayerInfos, ELandscapeImportAlphamapType InImportMaterialLayerType);
	// Renews what the components draw and collide with from their heights.
	void RecreateComponentsState();

	// Removes the grass components (all of them; the grass maps too when asked).
	void FlushGrassComponents(const TSet<ULandscapeComponent*>* OnlyForComponents = nullptr, bool bFlushGrassMaps = true);
	// Grows the grass of the landscape material's grass outputs on the components near the cameras
	// (all of them for none), in place of the grass grown before.
	void UpdateGrass(const TArray<FVector>& Cameras, bool bForceSync = false);

	virtual void PostRegisterAllComponents() override;
	virtual void PostUnregisterAllComponents() override;
	// A proxy read from a file whose sizes, places or heights no landscape could have (a damaged
	// or changed file) keeps none of its components, with a Warning naming the file.
	virtual void PostLoad() override;

private:
	UPROPERTY()
	FGuid LandscapeGuid;
};
