/*
 * Stores one landscape component's square grid of heights and turns it into its bounds, its
 * collision profile and a cached, transient static mesh of two triangles per quad. Init sizes and
 * fills the grid; any change to heights must end in OnHeightsChanged, which marks the mesh for
 * rebuild, so the next GetHeightfieldMesh call builds it again. Registration adds the component to
 * its proxy's ULandscapeInfo map under the key from GetSectionKey. SetSectionBase re-keys that
 * entry when the component moves.
 */
#include "LandscapeComponent.h"
#include "LandscapeDataAccess.h"
#include "LandscapeInfo.h"
#include "LandscapeProxy.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "LandscapePrivate.h"

namespace
{
	// Rounds toward negative infinity rather than toward zero, so negative bases get their own
	// keys. For example, -1 / 63 gives 0 in C++, but the remainder is nonzero and the signs
	// differ, so the result is -1.
	int32 FloorDivide(int32 Value, int32 Divisor)
	{
		const int32 Quotient = Value / Divisor;
		return (Value % Divisor != 0 && (Value < 0) != (Divisor < 0)) ? Quotient - 1 : Quotient;
	}
}

ULandscapeComponent::ULandscapeComponent()
{
	SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

void ULandscapeComponent::Init(int32 InBaseX, int32 InBaseY, int32 InComponentSizeQuads, int32 InNumSubsections, int32 InSubsectionSizeQuads, uint16 Height)
{
	SectionBaseX = InBaseX;
	SectionBaseY = InBaseY;
	ComponentSizeQuads = InComponentSizeQuads;
	NumSubsections = InNumSubsections;
	SubsectionSizeQuads = InSubsectionSizeQuads;
	// Every vertex starts at Height; callers such as Import then overwrite rows.
	HeightData.Init(Height, GetVertexCountPerSide() * GetVertexCountPerSide());
	OnHeightsChanged();
}

void ULandscapeComponent::SetSectionBase(FIntPoint InSectionBase)
{
	// The map entry is keyed by the current base, and UnregisterActorComponent looks the key up
	// from that base too. Removing before the change and adding after keeps the entry findable;
	// otherwise a later unregister would miss it.
	ULandscapeInfo* Info = IsRegistered() ? GetLandscapeInfo() : nullptr;
	if (Info) { Info->UnregisterActorComponent(this); }
	SectionBaseX = InSectionBase.X;
	SectionBaseY = InSectionBase.Y;
	if (Info) { Info->RegisterActorComponent(this); }
}

FIntPoint ULandscapeComponent::GetSectionKey() const
{
	// Gives component grid coordinates. For example, base (-63, 126) with 63 quads gives (-1, 2).
	// A size of 0 falls back to the raw base so there is no division by zero.
	return ComponentSizeQuads > 0 ? FIntPoint(FloorDivide(SectionBaseX, ComponentSizeQuads), FloorDivide(SectionBaseY, ComponentSizeQuads)) : FIntPoint(SectionBaseX, SectionBaseY);
}

void ULandscapeComponent::GetComponentExtent(int32& MinX, int32& MinY, int32& MaxX, int32& MaxY) const
{
	// A base read from a file may lie at the end of the 32-bit range: the far edge stops there
	// rather than wrapping around.
	const auto FarEdge = [this](int32 Base) { return (int32)FMath::Min<int64>((int64)Base + ComponentSizeQuads, MAX_int32); };
	MinX = SectionBaseX;
	MinY = SectionBaseY;
	// The far edge is base plus size, so neighbours share an edge: base 63 of 63 quads spans
	// 63..126.
	MaxX = FarEdge(SectionBaseX);
	MaxY = FarEdge(SectionBaseY);
}

ALandscapeProxy* ULandscapeComponent::GetLandscapeProxy() const
{
	return Cast<ALandscapeProxy>(GetOwner());
}

ULandscapeInfo* ULandscapeComponent::GetLandscapeInfo() const
{
	const ALandscapeProxy* Proxy = GetLandscapeProxy();
	return Proxy ? Proxy->GetLandscapeInfo() : nullptr;
}

void ULandscapeComponent::OnHeightsChanged()
{
	// Only flags the mesh; it is rebuilt on demand by GetHeightfieldMesh.
	bHeightfieldMeshDirty = true;
	UpdateBounds();
	MarkGeometryDirty();
}

void ULandscapeComponent::OnRegister()
{
	Super::OnRegister();
	if (ALandscapeProxy* Proxy = GetLandscapeProxy())
	{
		// CreateLandscapeInfo also registers the proxy, so a component registering before its
		// actor still finds an info to join.
		if (ULandscapeInfo* Info = Proxy->CreateLandscapeInfo()) { Info->RegisterActorComponent(this); }
	}
}

void ULandscapeComponent::OnUnregister()
{
	// Removed before Super so the info never holds a component that is already unregistered.
	if (ULandscapeInfo* Info = GetLandscapeInfo()) { Info->UnregisterActorComponent(this); }
	Super::OnUnregister();
}

FBoxSphereBounds ULandscapeComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (HeightData.Num() == 0) { return Super::CalcBounds(LocalToWorld); }
	uint16 Lowest = MAX_uint16, Highest = 0;
	for (const uint16 Height : HeightData)
	{
		Lowest = FMath::Min(Lowest, Height);
		Highest = FMath::Max(Highest, Height);
	}
	// X and Y span the quads in component space, and Z spans the lowest and highest stored
	// heights. The transform then scales this box into the world.
	const FBox Local(FVector(0.0, 0.0, LandscapeDataAccess::GetLocalHeight(Lowest)),
		FVector(ComponentSizeQuads, ComponentSizeQuads, LandscapeDataAccess::GetLocalHeight(Highest)));
	return FBoxSphereBounds(Local).TransformBy(LocalToWorld);
}

void ULandscapeComponent::GetMeshInstances(TArray<FPrimitiveMeshInstance>& OutInstances) const
{
	if (UStaticMesh* Mesh = GetHeightfieldMesh()) { OutInstances.Add(FPrimitiveMeshInstance{ Mesh, GetComponentTransform(), INDEX_NONE }); }
}

UStaticMesh* ULandscapeComponent::GetHeightfieldMesh() const
{
	FString Problem;
	// Sizes that fail the shared check, or a grid of the wrong length, give no mesh rather than
	// indexing out of range.
	if (!LandscapeExtents::CheckComponentSize(ComponentSizeQuads, NumSubsections, SubsectionSizeQuads, Problem)) { return nullptr; }
	const int32 Side = GetVertexCountPerSide();
	if (HeightData.Num() != Side * Side) { return nullptr; }
	if (!bHeightfieldMeshDirty && HeightfieldMesh) { return HeightfieldMesh; }
	TArray<FVector3f> Positions;
	Positions.SetNumUninitialized(HeightData.Num());
	for (int32 Y = 0; Y < Side; ++Y)
	{
		for (int32 X = 0; X < Side; ++X)
		{
			Positions[Y * Side + X] = FVector3f((float)X, (float)Y, LandscapeDataAccess::GetLocalHeight(HeightData[Y * Side + X]));
		}
	}
	// Two triangles per quad, split from its first to its last corner, both facing up.
	TArray<uint32> Indices;
	Indices.Reserve(ComponentSizeQuads * ComponentSizeQuads * 6);
	for (int32 Y = 0; Y < ComponentSizeQuads; ++Y)
	{
		for (int32 X = 0; X < ComponentSizeQuads; ++X)
		{
			// With Side 64, quad (0,0) uses vertices 0, 1, 64 and 65, giving triangles (0,65,1)
			// and (0,64,65).
			const uint32 V00 = (uint32)(Y * Side + X), V10 = V00 + 1, V01 = V00 + (uint32)Side, V11 = V01 + 1;
			Indices.Append({ V00, V11, V10, V00, V01, V11 });
		}
	}
	// The mesh is created once, owned by this component and never saved. The const_cast is needed
	// because this const getter fills the cache.
	if (!HeightfieldMesh) { HeightfieldMesh = NewObject<UStaticMesh>(const_cast<ULandscapeComponent*>(this), NAME_None, RF_Transient); }
	HeightfieldMesh->SetLODGeometry(0, Positions, Indices, {});
	HeightfieldMesh->InitResources();
	bHeightfieldMeshDirty = false;
	return HeightfieldMesh;
}
