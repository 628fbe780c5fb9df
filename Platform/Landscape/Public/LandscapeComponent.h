#pragma once
#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "LandscapeComponent.generated.h"

class ALandscapeProxy;
class ULandscapeInfo;
class UStaticMesh;

/**
 * A square of a landscape: (ComponentSizeQuads + 1) squared heights, row after row, at its
 * section base. It is drawn and traced as the height field of those heights: two triangles per
 * quad, in the proxy's space one unit per quad.
 */
UCLASS()
class LANDSCAPE_API ULandscapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	ULandscapeComponent();

	/** The landscape coordinate of the component's first vertex, in quads. */
	UPROPERTY()
	int32 SectionBaseX = 0;

	UPROPERTY()
	int32 SectionBaseY = 0;

	UPROPERTY()
	int32 ComponentSizeQuads = 0;

	UPROPERTY()
	int32 SubsectionSizeQuads = 0;

	UPROPERTY()
	int32 NumSubsections = 1;

	/** The heights, X fastest, (ComponentSizeQuads + 1) squared of them. */
	UPROPERTY()
	TArray<uint16> HeightData;

	// Sets the placement and sizes and fills every height with Height.
	void Init(int32 InBaseX, int32 InBaseY, int32 InComponentSizeQuads, int32 InNumSubsections, int32 InSubsectionSizeQuads, uint16 Height);
	FIntPoint GetSectionBase() const { return FIntPoint(SectionBaseX, SectionBaseY); }
	void SetSectionBase(FIntPoint InSectionBase);
	// The key of the component in its landscape: its section base in components.
	FIntPoint GetSectionKey() const;
	// The landscape coordinates of its first and last vertex.
	void GetComponentExtent(int32& MinX, int32& MinY, int32& MaxX, int32& MaxY) const;
	ALandscapeProxy* GetLandscapeProxy() const;
	ULandscapeInfo* GetLandscapeInfo() const;
	int32 GetVertexCountPerSide() const { return ComponentSizeQuads + 1; }
	// Tells drawing, traces and bounds that the heights changed.
	void OnHeightsChanged();

	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	virtual void GetMeshInstances(TArray<FPrimitiveMeshInstance>& OutInstances) const override;

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;

private:
	// The triangles of the heights, made when first drawn or traced after a change.
	UStaticMesh* GetHeightfieldMesh() const;

	UPROPERTY(Transient)
	mutable UStaticMesh* HeightfieldMesh = nullptr;

	mutable bool bHeightfieldMeshDirty = true;
};
